/*
 * Turns atlas text into pages and named regions, and gives each page that has regions an image
 * sheet cut along them. load() looks for a live shared atlas first, then reads the file, passes it
 * to parse() and builds the sheets. A region finds its picture by page index and frame number, so
 * sheets_ must stay parallel to pages_ and frames must keep the order of the regions.
 */
#include "engine/skeletal/Atlas.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <map>

#include <fmt/format.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/ImageSheet.h"
#include "engine/json/JsonRead.h"

namespace engine::skeletal {
namespace {

// Carriage returns go too, because parse() splits at the line feed and files may end lines with
// both.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "12, 34" or "1,2,3,4": the numbers of a field, as many as parse.
std::vector<double> numbers(std::string_view value) {
    std::vector<double> out;
    while (!value.empty()) {
        auto comma = value.find(',');
        std::string_view part = trim(value.substr(0, comma));
        double v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // A part must parse to its last character: "10, 4px, 7" yields just 10. Callers check the
        // count, so a field cut short is ignored.
        if (ec != std::errc() || ptr != part.data() + part.size()) break;
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        value.remove_prefix(comma + 1);
    }
    return out;
}

// Weak pointers let an atlas go with its last user; a reset forgets the entries as well.
std::map<std::string, std::weak_ptr<const Atlas>>& cache() {
    static std::map<std::string, std::weak_ptr<const Atlas>> atlases;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        runtime().addResetHook([] { atlases.clear(); });
    }
    return atlases;
}

void setRegionField(AtlasRegion& r, std::string_view key, std::string_view value) {
    auto n = numbers(value);
    if (key == "xy" && n.size() >= 2) {
        r.x = n[0];
        r.y = n[1];
    } else if (key == "size" && n.size() >= 2) {
        r.width = n[0];
        r.height = n[1];
    } else if (key == "bounds" && n.size() >= 4) {
        r.x = n[0];
        r.y = n[1];
        r.width = n[2];
        r.height = n[3];
    } else if (key == "rotate") {
        // "true" and "90" mean turned; "false" holds no number and "0" is zero, so neither does.
        r.rotated = value == "true" || (!n.empty() && n[0] != 0);
    } else if (key == "index" && !n.empty()) {
        // An index beyond any int (a broken atlas) reads as no index.
        const std::int64_t index = json::wholeNumber(n[0], -1);
        r.index = index >= INT_MIN && index <= INT_MAX ? static_cast<int>(index) : -1;
    }
}

}  // namespace

// Indentation is ignored; state decides what a line means. The first line after a blank one names
// a page, a line without a colon opens a region, and other fields belong to the open region, or to
// the page before any region.
std::shared_ptr<Atlas> Atlas::parse(std::string_view text, std::string_view what) {
    auto atlas = std::make_shared<Atlas>();
    bool expectPage = true;
    AtlasRegion* region = nullptr;
    std::vector<int> framesOnPage;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        std::string_view line = trim(raw);
        if (line.empty()) {
            expectPage = true;
            continue;
        }
        auto colon = line.find(':');
        if (expectPage) {
            atlas->pages_.push_back({std::string(line)});
            framesOnPage.push_back(0);
            region = nullptr;
            expectPage = false;
        } else if (colon == std::string_view::npos) {
            AtlasRegion r;
            r.name = std::string(line);
            r.page = atlas->pages_.size() - 1;
            r.frameNumber = ++framesOnPage.back();
            atlas->regions_.push_back(std::move(r));
            // Taken again after each push_back, since growing the vector may move the regions.
            region = &atlas->regions_.back();
        } else {
            std::string_view key = trim(line.substr(0, colon));
            std::string_view value = trim(line.substr(colon + 1));
            if (region) {
                setRegionField(*region, key, value);
            } else if (key == "size") {
                auto n = numbers(value);
                if (n.size() >= 2) {
                    atlas->pages_.back().width = n[0];
                    atlas->pages_.back().height = n[1];
                }
            }
        }
    }
    if (atlas->pages_.empty()) {
        log::warn(fmt::format("skeletal: atlas {} holds no page", what));
        return nullptr;
    }
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::load(std::string_view folder, std::string_view file, BaseDir base) {
    std::string name = std::string(folder) + std::string(file);
    std::string key = std::string(baseDirName(base)) + ":" + name;
    auto& atlases = cache();
    // A new key gets an empty pointer here, which locks to null. Failed loads store nothing in it,
    // so the next call tries again.
    if (auto shared = atlases[key].lock()) return shared;

    auto text = files().read(name, base);
    if (!text) {
        content::reportFault(content::FaultKind::Atlas, name, "cannot be read");
        return nullptr;
    }
    auto atlas = parse(*text, name);
    if (!atlas) {
        content::reportFault(content::FaultKind::Atlas, name, "not an atlas");
        return nullptr;
    }
    for (std::size_t p = 0; p < atlas->pages_.size(); ++p) {
        std::vector<SheetFrame> frames;
        for (const auto& r : atlas->regions_) {
            // Pushed in region order, so a region's frameNumber is its place in this list, counted
            // from 1. A turned region swaps its sides: 20 by 50 takes up 50 by 20 on the page.
            if (r.page == p) frames.push_back({r.x, r.y, r.rotated ? r.height : r.width, r.rotated ? r.width : r.height});
        }
        std::shared_ptr<ImageSheet> sheet;
        if (!frames.empty()) {
            sheet = ImageSheet::create(std::string(folder) + atlas->pages_[p].file, base, std::move(frames));
        }
        // Pages without regions still add a null, which keeps the indexes in step with pages_.
        atlas->sheets_.push_back(std::move(sheet));
    }
    atlases[key] = atlas;
    return atlas;
}

// With duplicate names the first wins. The pointer is valid while the atlas lives.
const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    for (const auto& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// Gives null for every page of an atlas that came from parse() alone, as load() makes the sheets.
std::shared_ptr<ImageSheet> Atlas::sheet(std::size_t page) const {
    return page < sheets_.size() ? sheets_[page] : nullptr;
}

}  // namespace engine::skeletal
