#pragma once

#include <string>

#include "src/view/events-v2/bank-vault/bankVaultManager.h"

namespace bankvault {
// A file's path in the running vault theme's folder.
inline std::string theme(const std::string& name) { return BankVaultManager::getThemePath() + name; }
}  // namespace bankvault
