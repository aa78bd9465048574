#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

// The view modules that no registry holds because their parents build them
// directly (the bars and their entries, a feature's panels, rows and
// layers), each with the kind of view it builds. The list of screens names
// them as "KIND NAME"; a picture counts one as shown when an object standing
// on the screen carries its name ("NAME" or "NAME:SUFFIX") or its tag.
struct ViewModule {
    std::string_view name;
    std::string_view kind;
};

const std::vector<ViewModule>& viewModules();

// The tag kind a view module's code puts on a view it cannot name after
// itself (its name is what scripts find it by), with the module as the name:
//   engine::screenkinds::tag(view, "view-module", kModule);
inline constexpr std::string_view kViewModuleTag = "view-module";

// The module an object's name says it is ("NAME" or "NAME:SUFFIX"); null
// for any other name.
const ViewModule* viewModuleNamed(std::string_view objectName);

// The kinds of view a module builds, the calendar's modules among them: a
// picture must show such a view itself, never "with the screen it is part of".
inline constexpr std::array<std::string_view, 16> kViewModuleKinds = {
    "badge", "bar", "bar-entry", "button", "calendar-module", "card", "display", "frame",
    "icon", "label", "layer", "panel", "row", "screen", "tab", "window"};

inline bool isViewModuleKind(std::string_view kind) {
    return std::find(kViewModuleKinds.begin(), kViewModuleKinds.end(), kind) != kViewModuleKinds.end();
}
