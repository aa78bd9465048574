#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;

// One coin package of the real-money cashier: its picture, the coins as a
// plain number and the price; a tap reports the package id, then the card
// pops.
namespace RealShopCard {

struct Record {
    std::string id = "-1";
    double price = 0;
    std::string currency = "€";
    double chipAmount = 0;
    std::string image = "imagePriceImage/blah.png";  // below "realshop/"
    std::string textFormat = "{{price}} {{currency}}";
    std::string url;  // the coins extra's icon address; kept, not shown
};

// Missing (null) values take the defaults; numbers may come as text.
Record createDataVo(const nlohmann::json& id, const nlohmann::json& price, const nlohmann::json& currency,
                    const nlohmann::json& chipAmount, const nlohmann::json& image, const nlohmann::json& textFormat,
                    const nlohmann::json& url);
// The price text: textFormat with the price to two decimals and the currency.
std::string priceText(const Record& record);

// The cashier's tap answer: the object grows to `scale` in 100 ms and back.
void pop(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double scale);

using Tap = std::function<void(const std::string& id)>;
// Draws the card into parent at (x, y); its animations run in tweens.
std::shared_ptr<engine::Group> create(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                      const Record& record, Tap callBack, double x, double y);

}  // namespace RealShopCard
