/*
 * Keeps a text object in step with the store's price for one product. Creation runs the first
 * update; an update writes the price it finds, and while that is still the unknown mark it asks
 * the store to load the product and sets a timer for the next update. Both callbacks hold the
 * label weakly, and destroy ends the cycle.
 */
#include "src/view/shop/component/price2.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/storeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/shop/component/cardBuy.h"
#include "src/view/shop/component/price.h"

using namespace kit;

PriceLabel2::Options PriceLabel2::createComponentOptions(const std::string& storeProductId,
                                                         const TextOption* textOptions) {
    Options options{storeProductId, {}};
    if (textOptions) {
        options.textOptions = *textOptions;
    } else {
        options.textOptions.text = kUnknown;
        options.textOptions.size = 12;
        options.textOptions.font = FNT->regular();
    }
    return options;
}

std::shared_ptr<PriceLabel2> PriceLabel2::createComponent(const Options& options) {
    auto label = std::make_shared<PriceLabel2>(Key{}, options);
    // Runs here and not in the constructor: weak_from_this yields an empty pointer until
    // make_shared has finished, so the callbacks would find no label.
    label->updatePrice();
    return label;
}

PriceLabel2::PriceLabel2(Key, const Options& options)
    : storeProductId_(options.storeProductId),
      text_(Utils::createTextOption(nullptr, options.textOptions)),
      tween_(TWEEN->createTweenGroup()) {
    text_->group()->setName(kModule);
}

const std::shared_ptr<engine::Group>& PriceLabel2::view() const { return text_->group(); }
const std::string& PriceLabel2::text() const { return text_->text(); }

void PriceLabel2::showStorePrice() {
    std::string price = storeManager->getProductPrice(storeProductId_);
    // One mark stands for both cases, as updatePrice compares the shown text with it to decide
    // whether to ask again.
    if (price.empty() || price == shopcards::kPriceNotLoaded) price = kUnknown;
    text_->setText(price);
}

void PriceLabel2::updatePrice() {
    showStorePrice();
    if (text() != kUnknown) return;
    std::weak_ptr<PriceLabel2> self = weak_from_this();
    // The load's answer may come after the label is gone or after the next
    // retry has started: it only sets the text again, and only while the
    // label lives.
    storeManager->loadAdditionalProducts({storeProductId_}, [self] {
        if (auto label = self.lock(); label && !label->destroyed_) label->showStorePrice();
    });
    // Checked after the load, so the last retry still asks: the first update and its ten retries
    // make eleven loads if no price turns up.
    if (retries_ >= PriceLabel::kMaxRetries) return;
    ++retries_;
    tween_->timer(PriceLabel::kRetryMs, [self] {
        if (auto label = self.lock()) label->updatePrice();
    });
}

void PriceLabel2::destroy() {
    destroyed_ = true;
    tween_->cancelAll();
}
