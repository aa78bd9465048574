#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine::platform {

// A plug-in answer delivered through a handler instead of a result (vkLogin).
using NativeResponder = std::function<void(const nlohmann::json& answer)>;

struct LocalNotification {
    int nativeId = 0;  // 0..999
    int type = 0;
    std::string title;
    std::string description;
    int timeType = 0;
    std::int64_t time = 0;  // type 2 with timeType 2: seconds from now
    std::string imgSlug;
    std::string imgLocal;
    std::string rewardId;
    std::string rewardCode;
};

struct AppsFlyerEvent {
    std::string eventType;
    std::string userId;
    std::int64_t level = 0;
    std::int64_t wallet = 0;
    std::string version;
    std::string premium;  // "true" or "false"
    std::optional<std::string> param;
    std::string paymentUser;
};

struct AppsFlyerPayment {
    double revenue = 0;
    AppsFlyerEvent base;  // eventType unused
    std::string currency;
    std::string productId;
    std::string category;  // "Shop" or "Offer"
};

struct AppsFlyerData {
    std::optional<std::string> mediaSource, campaign, agency, adSet, siteId;
    std::optional<std::string> firstlaunch;  // "true" on the first launch; nothing until the data arrived
};

struct IntercomUser {
    std::string id, name, email;
    double paymentsSum = 0;
    std::string created, language, bundleId;
};

struct InstantAppCookie {
    std::optional<std::int64_t> level;
    std::optional<std::int64_t> chips;
};

// The VK sign-in's answer to one vkLogin call.
struct VkAnswer {
    bool isError = false;
    std::string accessToken;
    std::string accessUserId;
    std::string accessEmail;
};

struct NewAppStart {
    std::string appPackage;
    std::string directlink;  // a transfer token
    std::string appURLWithParams;
    std::string iTunesURL;
    std::string rewardId;
};

}  // namespace engine::platform
