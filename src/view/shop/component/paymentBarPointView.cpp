/*
 * Shows one goal from its threshold record: a reward icon above, and at the point itself either
 * the price or a check mark. Both are created, and the constructor decides once from the progress
 * which of them is visible. Price texts are made on request from the record and the price format,
 * so the label and the missing amount share one path through priceOf() and formatPrice(). The icon
 * answers the questions about the reward's text and width until destroy() drops it.
 */
#include "src/view/shop/component/paymentBarPointView.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localization/TextParams.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kPointViewContext = "paymentBarThreshold";
constexpr double kIconAbove = 25;

// The small icon above a goal: values short, no ones, no times, no description.
json pointIconStyle() {
    // Starts from the shared default style and overrides single keys, so whatever isn't named here
    // follows that default.
    json style = rewardIcon::getDefaultStyle();
    style["iconScale"] = 0.28;
    style["valueSize"] = 9;
    style["descVisible"] = false;
    style["valueChipShort"] = true;
    style["valueHideOneValues"] = true;
    style["valueHideTimeValues"] = true;
    style["valueBgColor"] = "A33300";
    return style;
}

}  // namespace

json PaymentBarPointView::createDataVo(const json& threshold, const std::string& priceFormat) {
    return {{"paymentBarThreshold", threshold}, {"priceFormat", priceFormat}};
}

std::string PaymentBarPointView::formatPrice(const json& amount, const std::string& currencySymbol,
                                             const std::string& priceFormat) {
    if (currencySymbol.empty() || priceFormat.empty()) return "";
    std::string price;
    // A number gets its text form through TextParam, while a string is taken as the server wrote
    // it. Other types leave price empty and so give no text. With the format "{{price}}
    // {{currency}}", the string "4.99" and the symbol "EUR" become "4.99 EUR".
    if (amount.is_number()) {
        price = kit::TextParam("price", amount.get<double>()).value;
    } else if (amount.is_string()) {
        price = amount.get<std::string>();
    }
    if (price.empty()) return "";
    return kit::fillPlaceholders(priceFormat, {{"price", price}, {"currency", currencySymbol}});
}

PaymentBarPointView::PaymentBarPointView(const json& dataVo)
    : threshold_(engine::json::getObject(dataVo, "paymentBarThreshold", kPointViewContext)),
      priceFormat_(engine::json::getString(dataVo, "priceFormat", "", kPointViewContext)) {
    view_ = kit::_newGrp();
    view_->setName("paymentbar.point");
    // The price lies behind the other parts.
    kit::TextOption price;
    // priceOf() reads threshold_ and priceFormat_, which the initialiser list has already set.
    price.text = priceOf("amount");
    price.size = 8;
    price.font = FNT->bold();
    price.color = "FFFFFF";
    price.shadowColor = "3C3D8F";
    price_ = kit::Utils::createTextOption(view_.get(), price);
    price_->group()->setName("paymentbar.point.price");
    checkmark_ = kit::_newImg(view_, "shop/paymentbar/checkmark_btn");
    checkmark_->setName("paymentbar.point.check");
    const json style = pointIconStyle();
    icon_ = rewardIcon::createItem(getRewardData(), false, &style);
    icon_->getView()->setY(-kIconAbove);
    view_->insert(icon_->getView());
    // Only exactly 100 counts as reached. The price and the check mark use the same place, so one
    // is always hidden when the other shows.
    const bool reached = getProgress() == 100;
    checkmark_->setVisible(reached);
    price_->group()->setVisible(!reached);
}

PaymentBarPointView::~PaymentBarPointView() { destroy(); }

// The key picks the amount field, "amount" for the goal's price or "diff" for what is missing;
// symbol and format are the same for both.
std::string PaymentBarPointView::priceOf(const char* key) const {
    return formatPrice(engine::json::field(*threshold_, key),
                       engine::json::getString(*threshold_, "currencySymbol", "", kPointViewContext), priceFormat_);
}

// Returns a reference and not a copy, so it should not be kept longer than this point.
const json& PaymentBarPointView::getRewardData() const { return engine::json::getObject(*threshold_, "reward", kPointViewContext); }

std::string PaymentBarPointView::getDiffAmount() const { return priceOf("diff"); }

std::string PaymentBarPointView::getRewardDescText() const { return icon_ ? icon_->getDescText() : ""; }

std::string PaymentBarPointView::getRewardAmountText() const { return icon_ ? icon_->getAmountText() : ""; }

// The bar takes a quarter of this width as its icon border; after destroy() it is 0.
double PaymentBarPointView::getIconWidth() const { return icon_ ? icon_->getWidth() : 0; }

double PaymentBarPointView::getProgress() const { return engine::json::getNumber(*threshold_, "progress", 0, kPointViewContext); }

// Can run twice, as it does when the bar destroys its points and then clears the list, which calls
// the destructor. The icon is taken down while its parent view still exists.
void PaymentBarPointView::destroy() {
    if (icon_) icon_->destroy();
    icon_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}
