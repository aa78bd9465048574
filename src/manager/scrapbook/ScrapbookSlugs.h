#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scrapbook {

// The active slug of a collection slug (and, where the collection's id is
// known, of that id): the first rule that matches wins. Screens, texts and
// packs are chosen by the active slug. Without an id only the slug rules
// apply (an event's theme version).
std::string activeSlugFor(const std::string& collectionSlug, std::optional<std::int64_t> collectionId = {});
// Every active slug the table gives, each once, in table order.
std::vector<std::string> activeSlugs();

}  // namespace scrapbook
