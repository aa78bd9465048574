/*
 * Forwards achievement payloads to the linked Work object, or calls unlinked() with the method's
 * name when none is linked.
 */
#include "src/view/derby/derbyManager.h"

#include <nlohmann/json.hpp>

engine::Global<DerbyManager> derby;

void DerbyManager::showAchievementWon(const nlohmann::json& payload) {
    if (!work()) return unlinked("showAchievementWon");
    work()->showAchievementWon(payload);
}

void DerbyManager::showMetaAchievementWon(const nlohmann::json& payload) {
    if (!work()) return unlinked("showMetaAchievementWon");
    work()->showMetaAchievementWon(payload);
}

std::string DerbyManager::packPicture(const std::string& name) const {
    // Without a Work the theme part is empty, giving "derbyevent/" and the name.
    return std::string("derbyevent") + (work() ? work()->getTheme() : std::string()) + "/" + name;
}
