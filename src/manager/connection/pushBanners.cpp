// Pushed messages that become in-game banner records.
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"

namespace {

constexpr double kBannerDurationMs = 4000;
// Context label passed to the JSON readers for each field read here.
constexpr const char* kPushBannerContext = "PushMessage";

// Missing text becomes an empty string, so callers test for empty rather than null.
std::string bannerText(const nlohmann::json& record, const char* key) {
    return engine::json::getString(record, key, "", kPushBannerContext);
}

// User ids arrive as numbers or as text; either way the same player.
std::string bannerUserId(const nlohmann::json& id) {
    // The number 42 and the text "42" both give "42", so ids can be compared as strings. Null
    // gives an empty string.
    if (id.is_string()) return id.get<std::string>();
    if (id.is_null()) return {};
    return socketQueryValue(id);
}

// Sets what both kinds of record share; type, text and slug are left to the caller.
notificationDataVO::Fields baseFields(const nlohmann::json& message) {
    notificationDataVO::Fields fields;
    fields.target = bannerText(message, "target");
    fields.duration = kBannerDurationMs;
    fields.param = nlohmann::json::object();
    return fields;
}

// A player's name is text: a number or anything else in its place is logged
// and left empty, so that a banner never spells out a raw value.
nlohmann::json nameParam(const char* key, const nlohmann::json& holder) { return {{key, bannerText(holder, "name")}}; }

}  // namespace

void CasinoSocket::setupNotification(const nlohmann::json& message) {
    // Everything that is not exactly "broadcast", a missing target included, is treated as a
    // personal message.
    if (bannerText(message, "target") == "broadcast") {
        makeBroadcastRecord(message);
    } else {
        makeUserRecord(message);
    }
}

void CasinoSocket::makeBroadcastRecord(const nlohmann::json& message) {
    const auto& payload = engine::json::getObject(message, "payload", kPushBannerContext);
    std::string appName = neighbours_.appName ? neighbours_.appName() : dataManager->getAppName();
    // In the edition named here every broadcast qualifies. Elsewhere it must be about chips,
    // either by rewardType or by a slug containing the word, such as "daily-chips".
    bool forThisEdition = appName == "Glimmora" || bannerText(payload, "rewardType") == "chips" ||
                          bannerText(payload, "slug").find("chips") != std::string::npos;
    const auto& sender = engine::json::field(payload, "userId");
    // Players get no banner about their own win. If neither id is known both are empty, which
    // counts as the same player.
    bool aboutSomeoneElse = bannerUserId(sender) != bannerUserId(dataManager->userField("userId"));
    std::string type = bannerText(payload, "type");
    // Leaves without saving a record and without asking the banner queue, unlike makeUserRecord,
    // which asks it every time.
    if (!forThisEdition || !aboutSomeoneElse || type.empty()) return;

    auto fields = baseFields(message);
    fields.target = "broadcast";
    // The message and its payload each have a type. The message's becomes the record's type, the
    // payload's picks text and slug: a payload type "bigwin" gives the text "notification.bigwin"
    // and the slug "bigwin".
    fields.type = bannerText(message, "type");
    fields.text = "notification." + type;
    fields.slug = type;
    // The whole payload replaces the empty object from baseFields, so the banner can fill its text
    // from any payload field.
    fields.param = payload;
    fields.offerSlug = bannerText(payload, "offerSlug");
    fields.offerUrl = bannerText(payload, "offerUrl");
    fields.progress = engine::json::field(payload, "progress");
    dataManager->savePushedNotification(fields);
    if (neighbours_.showNotificationsDelayed) neighbours_.showNotificationsDelayed();
}

// Each branch fills `fields` for one message type, and `make` decides at the end whether they are
// saved. A branch may therefore fill them even when nothing will be shown.
void CasinoSocket::makeUserRecord(const nlohmann::json& message) {
    const auto& payload = engine::json::getObject(message, "payload", kPushBannerContext);
    std::string type = bannerText(message, "type");
    auto fields = baseFields(message);
    bool make = true;
    if (type == "friendRequest") {
        // Here the record's type comes from the payload; the other social messages use the fixed
        // "textparam".
        fields.type = bannerText(payload, "type");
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
        // The name sits one level down in `sender`; for "messaging" it is two levels down, in
        // item.user.
        fields.textParams = nameParam("name", engine::json::getObject(payload, "sender", kPushBannerContext));
    } else if (type == "messaging") {
        const auto& item = engine::json::getObject(payload, "item", kPushBannerContext);
        fields.type = "textparam";
        fields.text = "notification.n_privatemessage";
        fields.slug = "notification";
        fields.textParams = nameParam("name", engine::json::getObject(item, "user", kPushBannerContext));
    } else if (type == "notification") {
        fields.type = bannerText(payload, "type");
        // The server picks the text: a textSlug "n_gift" gives "notification.n_gift".
        fields.text = "notification." + bannerText(payload, "textSlug");
        fields.slug = bannerText(payload, "slug");
        fields.param = engine::json::field(payload, "param");
        fields.offerSlug = bannerText(payload, "offerSlug");
        fields.offerUrl = bannerText(payload, "offerUrl");
        fields.progress = engine::json::field(payload, "progress");
    } else if (type == "challenge" || type == "journey") {
        const auto& progress = engine::json::getObject(payload, "progress", kPushBannerContext);
        const auto& challenge = engine::json::getObject(progress, "challenge", kPushBannerContext);
        // Only the JSON boolean true counts. A missing field, 1 or "true" makes no record.
        make = engine::json::field(challenge, "newStar") == true;
        // With the journey off a new star makes no banner record; the star bar is shown instead if
        // the road to vegas is enabled.
        if (make && !dataManager->isJourneyEnabled()) {
            make = false;
            if (neighbours_.isRoadToVegasEnabled && neighbours_.isRoadToVegasEnabled() &&
                neighbours_.showGetStarNotificationBar) {
                neighbours_.showGetStarNotificationBar();
            }
        }
        // Replaces the pushed target, so the record is filed under "journey" whatever the message
        // said.
        fields.target = "journey";
        fields.type = type;
        fields.text = "notification.n_newStar";
        fields.slug = "notification";
        fields.param = progress;
    } else {
        // Unknown types save nothing but still reach the queue call below.
        make = false;
    }
    if (make) dataManager->savePushedNotification(fields);
    // Asked even when no record was made.
    if (neighbours_.showNotificationsDelayed) neighbours_.showNotificationsDelayed();
}
