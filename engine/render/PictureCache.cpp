/*
 * Keeps decoded pictures, scaled copies and masks in one least-recently-used list, with a hash
 * index from text keys to list nodes. A request looks for its own key first; on a miss, scaled and
 * mask build from the decoded picture, which goes through the same list. Removing an entry raises
 * the generation, which tells holders of a picture to ask again. Pictures are handed out as shared
 * pointers, so eviction does not pull pixels from under a user.
 */
#include "engine/render/PictureCache.h"

#include <cstring>
#include <list>
#include <string>
#include <unordered_map>

#include <cairo.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// These stand in the width slot of a key, where scaled copies have at least 1, so the three sorts
// cannot collide: "a.png|0|0", "a.png|-1|0" and "a.png|64|64".
enum class Variant : int { Decoded = 0, Mask = -1 };

struct FileStamp {
    fs::file_time_type time{};
    std::uintmax_t size = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A missing file gives the same stamp each time, so a remembered failure stays valid until the
// file appears.
FileStamp stampOf(const fs::path& path) {
    std::error_code ec;
    FileStamp stamp;
    stamp.time = fs::last_write_time(path, ec);
    stamp.size = fs::file_size(path, ec);
    if (ec) stamp.size = 0;
    return stamp;
}

// Pixels of a premultiplied ARGB word.
inline std::uint32_t load(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

std::shared_ptr<Picture> scalePicture(const Picture& source, int w, int h) {
    auto out = Picture::create(w, h);
    if (!out) return nullptr;
    cairo_t* cr = cairo_create(out->surface());
    // The scale comes before the source is set, since cairo fixes a source to the matrix in force
    // at that moment. A picture 200 wide asked for at 50 gets a factor of 0.25.
    cairo_scale(cr, static_cast<double>(w) / source.width(), static_cast<double>(h) / source.height());
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Without padding, the filter would mix transparent pixels from outside into the borders and
    // leave faint edges.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

// The list owns the entries and the index points into it; list iterators survive splicing, so
// moving an entry to the front needs no index update. Every change must keep list, index and byte
// count in step.
struct PictureCache::Impl {
    struct Entry {
        std::string key;
        std::string path;
        std::shared_ptr<Picture> picture;  // null: the file could not be decoded
        FileStamp stamp;
        std::int64_t checkedUs = 0;
    };
    std::list<Entry> lru;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    std::size_t budget;
    PictureCacheStats stats;
    std::uint64_t generation = 0;

    static std::string keyFor(const std::string& path, int w, int h) { return fmt::format("{}|{}|{}", path, w, h); }

    // The entry when present and still current; stale entries are dropped.
    Entry* find(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        Entry& e = *it->second;
        std::int64_t now = runtime().nowUs();
        // A clock that went backwards, as after a reset, also forces a check; otherwise the entry
        // could go unchecked until the clock caught up.
        if (now - e.checkedUs >= 1'000'000 || now < e.checkedUs) {
            e.checkedUs = now;
            // A changed file spoils its scaled copies and mask too, so everything under the path
            // goes, not just this key.
            if (stampOf(e.path) != e.stamp) {
                dropPath(e.path);
                return nullptr;
            }
        }
        lru.splice(lru.begin(), lru, it->second);
        return &*it->second;
    }

    void add(std::string key, const std::string& path, std::shared_ptr<Picture> picture, FileStamp stamp) {
        // An old entry under this key leaves through erase, so its bytes are taken off before the
        // new ones are added.
        if (auto it = index.find(key); it != index.end()) erase(it->second);
        if (picture) stats.bytes += picture->byteSize();
        lru.push_front({key, path, std::move(picture), stamp, runtime().nowUs()});
        index[std::move(key)] = lru.begin();
        stats.entries = lru.size();
        trim();
    }

    // Entries are dropped one by one through here; clear() alone empties the list wholesale and
    // keeps the same accounts itself.
    void erase(std::list<Entry>::iterator it) {
        ++generation;
        if (it->picture) stats.bytes -= it->picture->byteSize();
        index.erase(it->key);
        lru.erase(it);
        stats.entries = lru.size();
    }

    void dropPath(const std::string& path) {
        for (auto it = lru.begin(); it != lru.end();) {
            // Taken before the erase, which invalidates `it`.
            auto next = std::next(it);
            if (it->path == path) erase(it);
            it = next;
        }
    }

    // Evicts from the back of the list. Failed files hold no bytes, so removing one does not by
    // itself bring the total down.
    void trim() {
        // The newest entry always stays, even when it alone passes the budget.
        while (stats.bytes > budget && lru.size() > 1) erase(std::prev(lru.end()));
    }

    std::shared_ptr<Picture> decoded(const fs::path& file) {
        std::string path = file.string();
        std::string key = keyFor(path, static_cast<int>(Variant::Decoded), 0);
        if (Entry* e = find(key)) {
            if (e->picture) ++stats.decodedHits;
            return e->picture;
        }
        // Stamped before reading: if the file is replaced during the decode, the older stamp no
        // longer matches and a later check decodes it again.
        FileStamp stamp = stampOf(file);
        auto picture = loadPicture(file);
        if (picture) {
            ++stats.decodes;
        } else {
            ++stats.failures;
        }
        // A null picture is stored as well, which keeps a broken file from being read and logged
        // on each request.
        add(key, path, picture, stamp);
        return picture;
    }
};

PictureCache::PictureCache(std::size_t byteBudget) : impl_(std::make_unique<Impl>()) { impl_->budget = byteBudget; }
PictureCache::~PictureCache() = default;

std::shared_ptr<Picture> PictureCache::decoded(const fs::path& path) { return impl_->decoded(path); }

std::shared_ptr<Picture> PictureCache::scaled(const fs::path& file, int w, int h) {
    if (w < 1 || h < 1) return nullptr;
    std::string path = file.string();
    std::string key = Impl::keyFor(path, w, h);
    // A hit refreshes the scaled copy alone, so an original that is no longer asked for drifts to
    // the back and is evicted before the copies in use.
    if (Impl::Entry* e = impl_->find(key)) {
        ++impl_->stats.scaledHits;
        return e->picture;
    }
    auto source = impl_->decoded(file);
    if (!source) return nullptr;
    // Returned without a second entry, which would count the same pixels twice.
    if (source->width() == w && source->height() == h) return source;
    auto picture = scalePicture(*source, w, h);
    if (!picture) return nullptr;
    ++impl_->stats.scales;
    impl_->add(key, path, picture, stampOf(file));
    return picture;
}

std::shared_ptr<Picture> PictureCache::mask(const fs::path& file) {
    std::string path = file.string();
    std::string key = Impl::keyFor(path, static_cast<int>(Variant::Mask), 0);
    if (Impl::Entry* e = impl_->find(key)) return e->picture;
    auto source = impl_->decoded(file);
    if (!source) return nullptr;
    auto out = Picture::createAlpha(source->width(), source->height());
    if (!out) return nullptr;
    // Decided for the whole picture: a single pixel that is not opaque switches the mask to alpha.
    bool useLuminance = source->isOpaque();
    const std::uint8_t* src = source->data();
    std::uint8_t* dst = out->data();
    for (int y = 0; y < source->height(); ++y) {
        const std::uint8_t* s = src + static_cast<std::ptrdiff_t>(y) * source->stride();
        std::uint8_t* d = dst + static_cast<std::ptrdiff_t>(y) * out->stride();
        for (int x = 0; x < source->width(); ++x) {
            std::uint32_t p = load(s + 4 * x);
            std::uint32_t cover = p >> 24;
            // The weights add up to 256 and 128 rounds, so white gives 255 and pure red 54. The
            // pixels are opaque here, so premultiplied colour equals plain colour.
            if (useLuminance)
                cover = (((p >> 16) & 0xff) * 54 + ((p >> 8) & 0xff) * 183 + (p & 0xff) * 19 + 128) >> 8;
            d[x] = static_cast<std::uint8_t>(cover);
        }
    }
    out->markDirty();
    impl_->add(key, path, out, stampOf(file));
    return out;
}

// Paths are compared as text, so the spelling must be the one used when the picture was requested.
void PictureCache::forget(const fs::path& path) { impl_->dropPath(path.string()); }

std::uint64_t PictureCache::generation() const { return impl_->generation; }

void PictureCache::clear() {
    // One step is enough for the whole sweep, as holders compare for equality.
    ++impl_->generation;
    impl_->lru.clear();
    impl_->index.clear();
    impl_->stats.bytes = 0;
    impl_->stats.entries = 0;
}

void PictureCache::setByteBudget(std::size_t bytes) {
    impl_->budget = bytes;
    impl_->trim();
}

const PictureCacheStats& PictureCache::stats() const { return impl_->stats; }

void PictureCache::resetCounters() {
    auto& s = impl_->stats;
    // bytes and entries stay, because they describe what is held now and trim() relies on bytes.
    s.decodes = s.decodedHits = s.scales = s.scaledHits = s.failures = 0;
}

// Made on first use and kept for the life of the process, since the runtime's hooks hold its
// pointer. A reset also zeroes the counters; a memory trim keeps them.
PictureCache& pictureCache() {
    static PictureCache* cache = [] {
        auto* c = new PictureCache();
        runtime().addResetHook([c] {
            c->clear();
            c->resetCounters();
        });
        runtime().addMemoryTrimHook([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

}  // namespace engine
