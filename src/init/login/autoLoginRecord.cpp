/*
 * Keeps the one record of how the player last logged in, stored as a table by dataManager; each
 * write passes a complete new record rather than changing single fields.
 */
#include "src/init/login/autoLoginRecord.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"

namespace autologin {

namespace {
constexpr const char* kTable = "autologin";

// A failed write is only logged: the callers get no result, and the login under way goes on.
void store(const nlohmann::json& record) {
    if (!dataManager->storeTable(kTable, record)) {
        engine::log::warn("the auto-login record could not be stored; the next start may need a new login");
    }
}
}  // namespace

nlohmann::json read() {
    nlohmann::json record = dataManager->getAutoLoginData();
    // Anything but an object counts as no record, so callers need to test only for null.
    return record.is_object() ? record : nlohmann::json();
}

std::string type() { return engine::json::getString(read(), "lastLoginType"); }

void writeWithPassword(const std::string& loginType, const std::string& email, const std::string& password) {
    store({{"lastLoginType", loginType}, {"email", email}, {"password", password}});
}

void writeWithToken(const std::string& loginType, const std::string& token) {
    store({{"lastLoginType", loginType}, {"token", token}});
}

void writeType(const std::string& loginType) { store({{"lastLoginType", loginType}}); }

void remove() { dataManager->deleteTable(kTable); }

}  // namespace autologin
