#pragma once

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

// The module an object's name says it is ("NAME" or "NAME:SUFFIX"); null
// for any other name.
const ViewModule* viewModuleNamed(std::string_view objectName);
