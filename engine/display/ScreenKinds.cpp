#include "engine/display/ScreenKinds.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/display/DisplayObject.h"

namespace engine::screenkinds {

namespace {

struct TagEntry {
    std::weak_ptr<DisplayObject> object;
    std::vector<Tag> tags;
};

// Keyed by address: an entry whose object went (and whose address a new
// object may have taken) is told by its weak pointer and dropped.
std::unordered_map<const DisplayObject*, TagEntry>& tagTable() {
    static std::unordered_map<const DisplayObject*, TagEntry> table;
    return table;
}

std::set<Tag>& usedKinds() {
    static std::set<Tag> noted;
    return noted;
}

bool isLiveEntry(const TagEntry& entry, const DisplayObject* address) {
    auto object = entry.object.lock();
    return object && object.get() == address;
}

// Now and then, so that a list that makes and drops many cells does not grow
// the table for ever.
void pruneTagTable(std::size_t calls) {
    static std::size_t count = 0;
    if (++count % calls != 0) return;
    auto& table = tagTable();
    std::erase_if(table, [](const auto& item) { return !isLiveEntry(item.second, item.first); });
}

}  // namespace

void tag(const std::shared_ptr<DisplayObject>& view, std::string kind, std::string name) {
    if (!view) return;
    pruneTagTable(512);
    auto& entry = tagTable()[view.get()];
    if (!isLiveEntry(entry, view.get())) entry = TagEntry{view, {}};
    Tag t{std::move(kind), std::move(name)};
    if (std::find(entry.tags.begin(), entry.tags.end(), t) == entry.tags.end()) entry.tags.push_back(std::move(t));
}

std::vector<Tag> tagsOf(const DisplayObject& object) {
    auto& table = tagTable();
    auto it = table.find(&object);
    if (it == table.end()) return {};
    if (!isLiveEntry(it->second, &object)) {
        table.erase(it);
        return {};
    }
    return it->second.tags;
}

void noteUsed(std::string kind, std::string name) { usedKinds().insert(Tag{std::move(kind), std::move(name)}); }

std::vector<Tag> takeUsed() {
    std::vector<Tag> out(usedKinds().begin(), usedKinds().end());
    usedKinds().clear();
    return out;
}

}  // namespace engine::screenkinds
