/*
 * Shows the player's star count on a touch button and keeps it current. Both constructors build a
 * label and a button, one through makeWalletCounter and one from a Look, then hand over to listen,
 * which fills the label and subscribes to calendar updates. The tag is chosen before anything else
 * and stays the same, since it is also the key for unsubscribing.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/WalletCounter.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

constexpr const char* kMainTag = "starwallet";

// The second wallet alive at once gets "starwallet.1", the next "starwallet.2". The serial is
// never reused, but the plain tag is free again once its wallet has stopped listening.
std::string freeTag() {
    const auto* calendar = runningCalendar();
    if (!calendar || !calendar->hasDataUpdateListener(kMainTag)) return kMainTag;
    static int serial = 0;
    return std::string(kMainTag) + "." + std::to_string(++serial);
}

}  // namespace

StarWallet::StarWallet(std::weak_ptr<CalendarHost> parent) : tag_(freeTag()) {
    auto counter = makeWalletCounter("bg_present_counter", "ico_currency", 1.2, 30, [parent] {
        if (auto host = parent.lock()) host->showOverlay("jokertoelixir", {{"day", 1}});
    });
    view_ = counter.view;
    view_->setName("calendar.starwallet");
    label_ = counter.label;
    touch_ = counter.touch;
    listen();
}

StarWallet::StarWallet(std::weak_ptr<CalendarHost> parent, const Look& look) : tag_(freeTag()) {
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage(look.background))->setY(look.textY);
    kit::TextOption text;
    text.text = "000";
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = look.size;
    text.maxWidth = look.maxWidth;
    text.x = look.textX;
    text.y = look.textY;
    text.color = look.color;
    text.glowColor = look.color;
    label_ = kit::Utils::createTextOption(content.get(), text);
    // The flag is copied into the tap handler because look is a reference that may be gone by the
    // time of a tap. When it is false the button is still made, but a tap opens nothing.
    auto button = kit::Interface::createTouchButton(nullptr, content, [parent, opens = look.opensExchange] {
        if (auto host = parent.lock(); host && opens) host->showOverlay("jokertoelixir", {{"day", 1}});
    });
    view_ = button.view;
    view_->setName("calendar.starwallet");
    touch_ = button.button;
    listen();
}

void StarWallet::listen() {
    // Filled before subscribing, so the placeholder "000" gives way to the count without waiting
    // for the first update. With no running calendar the placeholder stays.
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
        const auto stars =
            engine::json::wholeNumber(calendar->getStarCount(), 0, engine::json::range::kAmount, "dbc:stars");
        label_->setText(kit::Utils::formatNumber(static_cast<double>(stars)));
    }
}

void StarWallet::stopListening() {
    // Reached from both the destructor and the view's finalize listener; the flag lets just the
    // first call unsubscribe.
    if (!listening_) return;
    listening_ = false;
    if (auto* calendar = runningCalendar()) calendar->removeDataUpdateListener(tag_);
}

}  // namespace dbc
