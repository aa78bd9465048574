#include "src/view/shop/component/price.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>


#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/json/ShownText.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/shop/component/cardBuy.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"

using namespace kit;

namespace {
constexpr double kTextRaise = -2;

// Labels still without a price. The store runs one load at a time and puts
// every other ask off by a second, so a shop of many cards would fill its
// prices in one by one; when one label's load ends, the labels still waiting
// go to the store together.
std::vector<std::weak_ptr<PriceLabel>>& waiting() {
    static std::vector<std::weak_ptr<PriceLabel>> labels;
    return labels;
}
}

std::shared_ptr<BorderTextField> createButtonText(engine::Group& parent, double maxWidth) {
    BorderTextField::Options o;
    o.text.font = FNT->bold();
    o.text.size = 15;
    o.text.text = "-";
    o.textHex = "ffffff";
    o.borderGradient = GradientPaint{themeManager->getDesignText("v2_positive_button_color1").value_or("5e8e04"),
                                     themeManager->getDesignText("v2_positive_button_color2").value_or("123000")};
    o.borderAlpha = 0.9;
    o.scale = 1.5;
    auto text = createTextField(o);
    parent.insert(text->view());
    text->view()->setY(kTextRaise);
    text->scaleText(maxWidth);
    return text;
}

std::string alternativeShopPrice(const nlohmann::json& entry) {
    namespace jr = engine::json;
    // The server sends the price as text or as a number (4.99); a number
    // outside a price's range or a text no screen shows leaves the button
    // without a price.
    const auto& priceValue = jr::field(entry, "price");
    std::string price;
    if (priceValue.is_number()) {
        if (jr::numberInRange(priceValue.get<double>(), jr::range::kAmount, "shop entry:price")) price = priceValue.dump();
    } else {
        price = jr::shownText(priceValue, "shop entry:price");
    }
    const std::string currency = jr::shownText(jr::field(entry, "currency"), "shop entry:currency");
    if (price.empty() || currency.empty()) return {};
    const std::string format = jr::getString(entry, "priceFormat", PriceLabel::kDefaultFormat, "shop entry");
    std::string shown = _(format, {{"price", price}, {"currency", currency}});
    if (jr::shownTextFault(shown)) return {};
    return shown;
}

std::shared_ptr<PriceLabel> PriceLabel::createComponent(const std::string& storeProductId,
                                                        const nlohmann::json& entry) {
    auto label = std::make_shared<PriceLabel>(Key{}, storeProductId);
    if (dataManager->isZentrixApp() && deviceConfig->isAndroidDevice()) {
        label->text_->text(alternativeShopPrice(entry));
    } else {
        label->updatePrice();
    }
    return label;
}

PriceLabel::PriceLabel(Key, std::string storeProductId)
    : storeProductId_(std::move(storeProductId)), view_(_newGrp()), tween_(TWEEN->createTweenGroup()) {
    view_->setName(kModule);
    auto button = _newImg(view_, kButtonImage);
    text_ = createButtonText(*view_, button->width() - 16);
    text_->view()->setName("price.text");
}

const std::string& PriceLabel::priceLabelText() const { return text_->getText(); }

bool PriceLabel::showPrice() {
    std::string price = storeManager->getProductPrice(storeProductId_);
    if (price == shopcards::kPriceNotLoaded) price.clear();
    text_->text(price);
    return !price.empty();
}

void PriceLabel::loadWaiting() {
    auto labels = std::move(waiting());
    waiting().clear();
    std::vector<std::string> ids;
    for (const auto& weak : labels) {
        auto label = weak.lock();
        if (!label || label->destroyed_ || label->showPrice()) continue;
        if (std::find(ids.begin(), ids.end(), label->storeProductId_) == ids.end())
            ids.push_back(label->storeProductId_);
    }
    if (ids.empty()) return;
    // The price shows as soon as the store's answer is in; the retries only
    // cover a load that brought nothing.
    storeManager->loadAdditionalProducts(ids, [labels] {
        for (const auto& weak : labels)
            if (auto label = weak.lock(); label && !label->destroyed_) label->showPrice();
    });
}

void PriceLabel::updatePrice() {
    if (destroyed_ || showPrice()) return;
    std::weak_ptr<PriceLabel> self = weak_from_this();
    auto& list = waiting();
    std::erase_if(list, [this](const std::weak_ptr<PriceLabel>& weak) {
        auto label = weak.lock();
        return !label || label.get() == this;
    });
    list.push_back(self);
    // The price shows as soon as the store's answer is in; the retries only
    // cover a load that brought nothing.
    storeManager->loadAdditionalProducts({storeProductId_}, [self] {
        auto label = self.lock();
        if (!label || label->destroyed_) return;
        label->showPrice();
        std::erase_if(waiting(), [&label](const std::weak_ptr<PriceLabel>& weak) {
            auto other = weak.lock();
            return !other || other == label;
        });
        loadWaiting();
    });
    if (retries_ >= kMaxRetries) return;
    ++retries_;
    tween_->timer(kRetryMs, [self] {
        if (auto label = self.lock()) label->updatePrice();
    });
}

void PriceLabel::destroy() {
    destroyed_ = true;
    tween_->cancelAll();
}
