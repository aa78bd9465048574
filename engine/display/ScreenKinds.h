#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

// Which registered kind of screen part a display object stands for. The
// registries that build teasers, banners, list cells and displays tag the
// view of what they build here, in one place instead of in each class, so
// that a picture of the screen can say afterwards which kinds it showed.
// The tags sit beside the tree and hold their objects weakly: few objects
// carry one, and a tag never keeps an object alive.
namespace engine::screenkinds {

struct Tag {
    std::string kind;  // the registry's word: "teaser", "banner", "lobby-item", ...
    std::string name;  // the module path or name it is registered under

    bool operator==(const Tag&) const = default;
    auto operator<=>(const Tag&) const = default;
};

// A null view is ignored; the same tag twice is kept once.
void tag(const std::shared_ptr<DisplayObject>& view, std::string kind, std::string name);
// The tags of an object; empty for most.
std::vector<Tag> tagsOf(const DisplayObject& object);

// A kind that builds no view the registry can see (a calendar module that
// was asked for): noted when it is used.
void noteUsed(std::string kind, std::string name);
// The uses noted since the previous call, each once.
std::vector<Tag> takeUsed();

}  // namespace engine::screenkinds
