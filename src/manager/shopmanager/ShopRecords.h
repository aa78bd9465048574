#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The records of the shop data. Packages stay open records: the cards read
// many of their fields, this subsystem only a few.
struct ShopData {
    nlohmann::json chips = nlohmann::json::array();
    nlohmann::json customShopItems = nlohmann::json::array();
    nlohmann::json extras = nlohmann::json::array();  // the reply's "others"
    nlohmann::json multipliers;
    double multiplier = 0;
};

// The free shop bonus of "shop/initData": seconds until collectable, chips.
struct ShopBonus {
    // The wait a record without nextBook stands for.
    static constexpr std::int64_t kUnknownWait = 99999999;
    std::int64_t nextBook = 0;
    std::int64_t amount = 0;
};

struct EventShopExtra {
    std::string type;
    double amount = 0;
    std::string amountText;
    std::string title;
    nlohmann::json meta = nlohmann::json::object();
};

// An event offer that live-event teasers sell, looked up by slug.
struct EventShopItemVo {
    std::string slug;
    std::string shoppingCartId;
    double amount = 0;
    double wasAmount = 0;
    std::string mobilepriceid;
    std::vector<EventShopExtra> extras;
};
