// Pushed messages that become in-game banner records.
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"

namespace {

constexpr double kBannerDurationMs = 4000;
constexpr const char* kContext = "PushMessage";

std::string text(const nlohmann::json& record, const char* key) {
    return engine::json::getString(record, key, "", kContext);
}

// User ids arrive as numbers or as text; either way the same player.
std::string idText(const nlohmann::json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_null()) return {};
    return socketQueryValue(id);
}

notificationDataVO::Fields baseFields(const nlohmann::json& message) {
    notificationDataVO::Fields fields;
    fields.target = text(message, "target");
    fields.duration = kBannerDurationMs;
    fields.param = nlohmann::json::object();
    return fields;
}

nlohmann::json nameParam(const char* key, const nlohmann::json& holder) {
    return {{key, engine::json::field(holder, "name")}};
}

}  // namespace

void CasinoSocket::setupNotification(const nlohmann::json& message) {
    if (text(message, "target") == "broadcast") {
        makeBroadcastRecord(message);
    } else {
        makeUserRecord(message);
    }
}

void CasinoSocket::makeBroadcastRecord(const nlohmann::json& message) {
    const auto& payload = engine::json::getObject(message, "payload", kContext);
    std::string appName = neighbours_.appName ? neighbours_.appName() : dataManager->getAppName();
    bool forThisEdition = appName == "Glimmora" || text(payload, "rewardType") == "chips" ||
                          text(payload, "slug").find("chips") != std::string::npos;
    const auto& sender = engine::json::field(payload, "userId");
    bool aboutSomeoneElse = idText(sender) != idText(dataManager->userField("userId"));
    std::string type = text(payload, "type");
    if (!forThisEdition || !aboutSomeoneElse || type.empty()) return;

    auto fields = baseFields(message);
    fields.target = "broadcast";
    fields.type = text(message, "type");
    fields.text = "notification." + type;
    fields.slug = type;
    fields.param = payload;
    fields.offerSlug = text(payload, "offerSlug");
    fields.offerUrl = text(payload, "offerUrl");
    fields.progress = engine::json::field(payload, "progress");
    dataManager->saveNotification(fields);
    if (neighbours_.showNotificationsDelayed) neighbours_.showNotificationsDelayed();
}

void CasinoSocket::makeUserRecord(const nlohmann::json& message) {
    const auto& payload = engine::json::getObject(message, "payload", kContext);
    std::string type = text(message, "type");
    auto fields = baseFields(message);
    bool make = true;
    if (type == "friendRequest") {
        fields.type = text(payload, "type");
        fields.text = "notification.n_friendrequest";
        fields.slug = "notification";
        fields.textParams = nameParam("friendName", payload);
    } else if (type == "friendAccept") {
        fields.type = "textparam";
        fields.text = "notification.n_friendaccepted";
        fields.slug = "notification";
        fields.textParams = nameParam("friendName", payload);
    } else if (type == "userLike" || type == "gifting") {
        fields.type = "textparam";
        fields.text = type == "userLike" ? "notification.n_newlike" : "notification.n_newgift";
        fields.slug = type == "userLike" ? "notification" : "gift";
        fields.textParams = nameParam("name", engine::json::getObject(payload, "sender", kContext));
    } else if (type == "messaging") {
        const auto& item = engine::json::getObject(payload, "item", kContext);
        fields.type = "textparam";
        fields.text = "notification.n_privatemessage";
        fields.slug = "notification";
        fields.textParams = nameParam("name", engine::json::getObject(item, "user", kContext));
    } else if (type == "notification") {
        fields.type = text(payload, "type");
        fields.text = "notification." + text(payload, "textSlug");
        fields.slug = text(payload, "slug");
        fields.param = engine::json::field(payload, "param");
        fields.offerSlug = text(payload, "offerSlug");
        fields.offerUrl = text(payload, "offerUrl");
        fields.progress = engine::json::field(payload, "progress");
    } else if (type == "challenge" || type == "journey") {
        const auto& progress = engine::json::getObject(payload, "progress", kContext);
        const auto& challenge = engine::json::getObject(progress, "challenge", kContext);
        make = engine::json::field(challenge, "newStar") == true;
        if (make && !dataManager->isJourneyEnabled()) {
            make = false;
            if (neighbours_.isRoadToVegasEnabled && neighbours_.isRoadToVegasEnabled() &&
                neighbours_.showGetStarNotificationBar) {
                neighbours_.showGetStarNotificationBar();
            }
        }
        fields.target = "journey";
        fields.type = type;
        fields.text = "notification.n_newStar";
        fields.slug = "notification";
        fields.param = progress;
    } else {
        make = false;
    }
    if (make) dataManager->saveNotification(fields);
    if (neighbours_.showNotificationsDelayed) neighbours_.showNotificationsDelayed();
}
