/*
 * Runs one photo pick at a time against a replaceable backend and turns the bytes that come back
 * into an image. A pick appends a record and gives the backend a callback; that leads to
 * answered(), which checks the bytes, writes them to a temporary file, loads the image, closes the
 * record and then calls the listener. The open flag, the records and the liveness token tie these
 * steps together: swapping the backend or resetting renews the token, so late answers to earlier
 * picks are dropped.
 */
#include "engine/platform/photos/PhotoLibrary.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/ImageHeader.h"
#include "engine/files/FileSystem.h"

namespace engine::platform {
namespace {

class AbsentPhotos : public PhotoBackend {
public:
    // Returning false makes selectPhoto() turn callers away, so the empty pick() below leaves no
    // listener waiting.
    bool present() const override { return false; }
    void pick(const PhotoPickOptions&, PhotoAnswer) override {}
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test;
// shorter input gives false.
bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }
bool isJpeg(const std::string& bytes) { return bytes.size() > 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0; }

nlohmann::json anchorJson(const Bounds& b) { return {b.xMin, b.yMin, b.xMax, b.yMax}; }

}  // namespace

const char* popoverArrowName(PopoverArrow arrow) {
    switch (arrow) {
        case PopoverArrow::Any: return "any";
        case PopoverArrow::Up: return "up";
        case PopoverArrow::Down: return "down";
        case PopoverArrow::Left: return "left";
        case PopoverArrow::Right: return "right";
    }
    return "any";
}

PhotoLibrary::PhotoLibrary() {
    // Gives backend_ and alive_ their first objects; hasPhotoLibrary() dereferences backend_
    // without a null check.
    reset();
    runtime().addResetHook([this] { reset(); });
}

bool PhotoLibrary::hasPhotoLibrary() const { return backend_->present(); }

bool PhotoLibrary::selectPhoto(const PhotoPickOptions& options, PhotoListener listener) {
    if (!hasPhotoLibrary()) {
        log::info("no photo library: the picker does not open");
        return false;
    }
    if (open_) {
        log::warn("a photo picker is open already");
        return false;
    }
    // The flag and the record are set before the backend is called, because answered() ignores an
    // answer unless both say the pick is open. The record is remembered by index, as picks_ may
    // move its elements when it grows.
    open_ = true;
    std::size_t record = picks_.size();
    picks_.push_back({options});
    trace::emit("photos", {{"phase", "open"}, {"anchor", anchorJson(options.anchor)},
                           {"arrow", popoverArrowName(options.arrow)}});
    std::weak_ptr<int> alive = alive_;
    // A copy of the backend: picking may replace it.
    auto backend = backend_;
    backend->pick(options, [this, alive, record, listener = std::move(listener)](std::optional<std::string> bytes) {
        // setBackend() replaces alive_, so the token captured by an older pick expires, and this
        // returns before touching the object.
        if (alive.expired()) return;
        answered(record, std::move(bytes), listener);
    });
    return true;
}

void PhotoLibrary::answered(std::size_t record, std::optional<std::string> bytes, const PhotoListener& listener) {
    // A second answer to the same pick stops here, since its record no longer reads "open".
    if (!open_ || record >= picks_.size() || picks_[record].outcome != "open") return;
    open_ = false;
    PhotoEvent event;
    std::string outcome = "cancelled";
    if (bytes) {
        // Assumed until the last branch succeeds, so any failure below, including a null image,
        // ends as "unreadable" with completed still false.
        outcome = "unreadable";
        const char* name = isPng(*bytes) ? "__picked_photo.png" : isJpeg(*bytes) ? "__picked_photo.jpg" : nullptr;
        // Exactly 67,108,864 bytes (64 << 20) still pass; one more is refused.
        if (bytes->size() > kMaxPhotoBytes) {
            log::warn(fmt::format("picked photo of {} bytes is too large", bytes->size()));
        } else if (!name || !imageSizeFromHeader(*bytes)) {
            log::warn("picked file is no PNG or JPEG picture");
        } else if (!files().write(name, *bytes, BaseDir::Temporary)) {
            log::warn("cannot keep the picked photo in the temporary folder");
        } else if ((event.photo = Image::create(nullptr, name, BaseDir::Temporary))) {
            event.completed = true;
            outcome = "completed";
        }
    }
    // The record and trace are finished before the listener runs, because the listener may start
    // another pick or reset the library.
    picks_[record].outcome = outcome;
    nlohmann::json line{{"phase", outcome}};
    if (event.photo) line["size"] = {event.photo->width(), event.photo->height()};
    trace::emit("photos", line);
    if (listener) listener(event);
}

void PhotoLibrary::setBackend(std::shared_ptr<PhotoBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_shared<AbsentPhotos>();
    // A pick open on the old backend can no longer be answered.
    if (open_) {
        open_ = false;
        // The open pick is the last record, as no other can be added while it is open. Its
        // listener is not told.
        picks_.back().outcome = "cancelled";
    }
    alive_ = std::make_shared<int>(0);
}

void PhotoLibrary::reset() {
    // Cleared first, so setBackend() does not mark a record that is about to be removed.
    open_ = false;
    setBackend(nullptr);
    picks_.clear();
}

PhotoLibrary& photos() {
    static PhotoLibrary instance;
    return instance;
}

std::shared_ptr<ScriptedPhotoLibrary> ScriptedPhotoLibrary::install(bool present) {
    auto scripted = std::make_shared<ScriptedPhotoLibrary>();
    scripted->present_ = present;
    photos().setBackend(scripted);
    return scripted;
}

void ScriptedPhotoLibrary::chooseNext(std::string bytes, Timing timing) {
    script_.push_back({std::move(bytes), timing});
}

void ScriptedPhotoLibrary::cancelNext(Timing timing) { script_.push_back({std::nullopt, timing}); }

void ScriptedPhotoLibrary::pick(const PhotoPickOptions& options, PhotoAnswer answer) {
    // The request is kept even when no answer is scripted; the pick then stays open until the
    // backend is replaced or the library reset.
    requests_.push_back(options);
    if (script_.empty()) return;
    Scripted next = std::move(script_.front());
    script_.erase(script_.begin());
    deliver(next.timing, alive_, "scripted photo picker",
            [answer = std::move(answer), bytes = std::move(next.bytes)] { answer(bytes); });
}

}  // namespace engine::platform
