#pragma once

#include <string>

#include "engine/core/Global.h"

// Edition themes and design values. Until the themes are built this answers
// only the big logo key, with the default group's empty key.
class ThemeManager {
public:
    std::string getLogoTheme2(const std::string& country) const;
};

extern engine::Global<ThemeManager> themeManager;
