#include "src/manager/themeManager.h"

engine::Global<ThemeManager> themeManager;

std::string ThemeManager::getLogoTheme2(const std::string&) const { return {}; }
