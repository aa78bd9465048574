#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr const char* kMainTag = "starwallet";

std::string freeTag() {
    const auto* calendar = runningCalendar();
    if (!calendar || !calendar->hasDataUpdateListener(kMainTag)) return kMainTag;
    static int serial = 0;
    return std::string(kMainTag) + "." + std::to_string(++serial);
}

}  // namespace

StarWallet::StarWallet(std::weak_ptr<CalendarHost> parent) : tag_(freeTag()) {
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage("bg_present_counter"));
    auto icon = kit::_newImg(content, themeImage("ico_currency"));
    icon->setScale(1.2, 1.2);
    kit::TextOption text;
    text.text = "000";
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = 15;
    text.maxWidth = 30;
    label_ = kit::Utils::createTextOption(content.get(), text);
    // The button swallows the touches, so taps do not reach what lies below.
    auto button = kit::Interface::createTouchButton(nullptr, content, [parent] {
        if (auto host = parent.lock()) host->showOverlay("jokertoelixir", {{"day", 1}});
    });
    view_ = button.view;
    touch_ = button.button;
    refresh();
    if (auto* running = runningCalendar()) {
        running->addDataUpdateListener(tag_, [this] { refresh(); });
        listening_ = true;
    }
    view_->addFinalizeListener([this] { stopListening(); });
}

StarWallet::~StarWallet() {
    stopListening();
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

void StarWallet::refresh() {
    if (const auto* calendar = runningCalendar()) {
        label_->setText(std::to_string(static_cast<long long>(std::floor(calendar->getStarCount()))));
    }
}

void StarWallet::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(tag_);
}

}  // namespace dbc
