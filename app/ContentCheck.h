#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
}

// The key inside the first "|key|" of `text`: the form the text lookup shows
// for a key no catalogue holds. Nothing for ordinary texts ("A | B").
std::optional<std::string> rawTextKeyIn(std::string_view text);

// Reports each raw text key a person sees under `root` now or on scrolling or
// once it fades in (a text that is, with every group above it, not hidden:
// rows off the screen and texts at alpha 0 count) to the content-fault sink,
// saying `where` it was seen.
void reportShownRawTextKeys(const engine::DisplayObject& root, std::string_view where);
