#include "src/view/ui/mainbar-v2/components/SpinsFillBar.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

SpinsFillBar::SpinsFillBar() {
    view_ = kit::_newGrp();
    view_->setName("mainbar.spins1500");
    auto back = engine::Rect::create(view_.get(), 0, 0, kWidth, kHeight);
    back->setFillColor(0.1, 0.05, 0.2, 0.9);
    fill_ = engine::Rect::create(view_.get(), -kWidth / 2, 0, kWidth, kHeight);
    fill_->setAnchor(0, 0.5);
    fill_->setFillColor(250 / 255.0, 200 / 255.0, 60 / 255.0, 1);
    fill_->setXScale(0);
    // The counter stands on the bar itself: above it, it would touch the
    // wallet's amount.
    label_ = kit::Utils::createTextOption(
        view_.get(), {.text = "", .size = 7, .font = UiManager::getBoldFont(), .y = 0, .shadowColor = "000000"});
    // The counter is grouped by the app's language, like the wallet beside it.
    languageListener_ = localizationManager->addLanguageChangeListener([this] {
        if (shown_) showLabel();
    });
}

void SpinsFillBar::init(double /*timeLeft*/) { view_->setVisible(true); }

void SpinsFillBar::updateFillbar(double amount, std::optional<double> timeLeft, double max) {
    share_ = max > 0 ? std::clamp(amount / max, 0.0, 1.0) : 0;
    fill_->setXScale(share_);
    amount_ = amount;
    max_ = max;
    timeLeft_ = timeLeft;
    shown_ = true;
    showLabel();
}

void SpinsFillBar::showLabel() {
    // Without a target there is nothing to count towards: "0/0" would read as
    // a broken counter, so the bar stays empty and unlabelled until one comes.
    if (max_ <= 0) {
        label_->setText("");
        return;
    }
    std::string text = kit::Utils::formatNumber(amount_) + "/" + kit::Utils::formatNumber(max_);
    if (timeLeft_) {
        const auto seconds = std::max(0.0, *timeLeft_);
        text += "  " + kit::Utils::timeToClock(
                           engine::json::wholeNumber(seconds, 0, engine::json::range::kSeconds, "spin points:timeLeft"));
    }
    label_->setText(text);
}

SpinsFillBar::~SpinsFillBar() {
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
}

void SpinsFillBar::destroy() {
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    languageListener_ = {};
    if (view_) view_->removeSelf();
}
