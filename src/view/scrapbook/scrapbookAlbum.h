#pragma once

#include <memory>
#include <string>

namespace engine {
class Group;
}

// The collection overlay's album: an open book whose left page shows the
// running stage (its medal, name, parts and the raffle tickets won) and
// whose right page holds a card per group with its sticker, name and parts.
// Built from scrapbookEventManager's collection; textGroup is the edition's
// text group ("carnival2019-sb"), which names the groups.
namespace scrapbookalbum {

constexpr double kPageWidth = 240, kPageHeight = 236, kPageY = 18;

std::shared_ptr<engine::Group> build(const std::string& textGroup);

}  // namespace scrapbookalbum
