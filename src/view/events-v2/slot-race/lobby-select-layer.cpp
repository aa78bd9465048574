/*
 * Builds the lobby choice from the offers in the layer's parameters and reports the answer. init()
 * draws the frame, calls addBox() for three offer keys and adds the grey button, while addBox()
 * checks an offer before it draws anything of it. The start buttons, the grey button and an init()
 * that ends without a box go through choose(), which runs onSelect and closes the layer, at most
 * once per init(). The close button calls close() directly, so it runs no onSelect. The function
 * that registers the slot race layers stands at the end.
 */
#include "src/view/events-v2/slot-race/lobby-select-layer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/slot-race/resume-game-layer.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "src/view/events-v2/slot-race/status-layer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace jr = engine::json;
using nlohmann::json;

namespace channelrace::slot {

namespace {

constexpr const char* kContext = "slot race lobby choice";
// Below the boxes (down to 100): the grey button, then the jackpot line
// clear of the background's bottom rim (at 155).
constexpr double kBoxGap = 150, kBoxY = 10, kHeaderY = -125, kTitleY = -100, kGreyY = 122, kJackpotY = 143;
constexpr double kArrowsY = -89, kCloseX = 225, kCloseY = -125;
const char* const kPlaces[] = {"slotrace_event.first_place", "slotrace_event.second_place",
                               "slotrace_event.third_place"};

std::shared_ptr<engine::DisplayObject> packImage(engine::Group& parent, const std::string& name) {
    return kit::_newImg(&parent, slotrace::asset(packSetup(), name));
}

// The button picture with its caption; a tap runs onTap.
std::shared_ptr<engine::Group> captionButton(engine::Group& parent, const std::string& picture, const char* slug,
                                            std::function<void()> onTap, const std::string& name) {
    // The picture is made in a group of its own and handed to the button. The caption joins the
    // button's view afterwards, so it is drawn over the picture.
    auto button = kit::TouchGroupButton::create(packImage(*kit::_newGrp(), picture), std::move(onTap));
    kit::Utils::createTextOption(button->view().get(), {.text = kit::S_(slug), .size = 10,
                                                        .font = UiBlockers::getBoldFont(),
                                                        .color = std::string("ffffff"),
                                                        .shadowColor = std::string("000000"), .maxWidth = 110});
    button->view()->setName(name);
    parent.insert(button->view());
    return button->view();
}

}  // namespace

void LobbySelectLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    const auto* onSelect = params.get<OnSelect>("onSelect");
    // A missing parameter leaves an empty function, which choose() tests before the call, so the
    // layer still closes on a choice.
    onSelect_ = onSelect ? *onSelect : OnSelect{};
    // choose() and the empty check at the end of init() rely on both values starting fresh.
    boxes_.clear();
    chosen_ = false;
    present();
    auto& content = *this->content();
    packImage(content, "lobby_layer/bg");
    auto arrows = packImage(content, "lobby_layer/arrows");
    arrows->setY(kArrowsY);
    slotrace::pulseBrightness(tweenGroup(), arrows, {.peak = 1, .riseMs = 500, .holdMs = 500, .fallMs = 1000});
    auto header = packImage(content, "lobby_layer/header_" + localizationManager->getLocaleShort());
    header->setPosition(0, kHeaderY);
    tweenGroup()->to(header, {.x = 0, .alpha = 1, .timeMs = 400, .easing = engine::easing::inQuad});
    header->setX(-100);
    header->setAlpha(0);
    auto closeButton = kit::TouchGroupButton::create(packImage(*kit::_newGrp(), "lobby_layer/close_btn"),
                                                     [this] { close(); });
    closeButton->view()->setName("slot-race.lobby.close");
    closeButton->view()->setPosition(kCloseX, kCloseY);
    content.insert(closeButton->view());
    kit::Utils::createTextOption(&content, {.text = kit::S_("slotrace_event.choose_race"), .size = 14,
                                            .font = UiBlockers::getItalicFont(), .y = kTitleY,
                                            .shadowColor = std::string("000000")});
    const char* const keys[] = {"slot-race-min", "slot-race-mid", "slot-race-max"};
    // The boxes stand at x -150, 0 and 150 with styles 1 to 3. Position and style follow the key,
    // not the number of boxes shown, so an offer that is left out leaves its place empty and the
    // others do not move up.
    for (int i = 0; i < 3; ++i) addBox(content, keys[i], i + 1, (i - 1) * kBoxGap);
    auto grey = captionButton(content, "lobby_layer/btn_grey", "slotrace_event.noracecontinue",
                              [this] { choose(std::nullopt); }, "slot-race.lobby.norace");
    // The grey button starts a screen height down and slides up to kGreyY after 300 ms, so it
    // arrives 800 ms after opening.
    grey->setY(kit::_screenHeight());
    tweenGroup()->to(grey, {.y = kGreyY, .timeMs = 500, .delayMs = 300, .easing = engine::easing::outQuad});
    auto jackpots = kit::_newGrp(&content);
    jackpots->setY(kJackpotY);
    auto diamond = packImage(*jackpots, "lobby_layer/ico_diamond");
    auto line = kit::Utils::createTextOption(jackpots.get(), {.text = kit::S_("slotrace_event.jackpots"), .size = 9,
                                                              .font = UiBlockers::getBoldFont(), .x = 10});
    // The icon stands just before the line, however long the text is.
    diamond->setX(10 - line->getWidth() / 2 - diamond->width() / 2 - 4);
    // No box to choose from: the same as playing without a race.
    if (boxes_.empty()) {
        // Here onSelect runs inside init(), so whoever opens the layer must be ready for the
        // answer before init() has returned.
        engine::log::warn("slot race: no lobby offer could be shown");
        choose(std::nullopt);
    }
}

// Draws one offer, or nothing at all: the checks come before the first group is made, so a
// rejected offer leaves no half-built box behind. style must be 1 to 3, since it picks the box
// picture and indexes the growth times.
void LobbySelectLayer::addBox(engine::Group& content, const std::string& key, int style, double x) {
    const json& offer = jr::field(params().data(), key);
    const json& rewards = jr::field(offer, "rewards");
    const json& flags = jr::field(offer, "flags");
    if (!offer.is_object() || !rewards.is_object() || !flags.is_object()) {
        engine::log::warn("slot race: the lobby offer \"" + key + "\" is incomplete and was left out");
        return;
    }
    // Prizes and bets are amounts, flags a count: an offer holding a number
    // outside its range (a prize below zero, a bet of an integer's minimum) is
    // left out like an incomplete one, rather than shown.
    struct Number {
        // Refers to the parsed value without copying it, so an entry must not outlive the data it
        // was read from.
        const json& value;
        jr::Range range;
    };
    // The list ends up with eight numbers: two bets, then a prize and a flag count for each of the
    // three places.
    std::vector<Number> numbers = {{jr::field(offer, "minbet"), jr::range::kAmount},
                                   {jr::field(offer, "maxbet"), jr::range::kAmount}};
    for (const char* slot : {"1", "2", "3"}) {
        numbers.push_back({jr::field(jr::field(rewards, slot), "amount"), jr::range::kAmount});
        numbers.push_back({jr::field(flags, slot), jr::range::kCount});
    }
    for (const auto& [value, range] : numbers) {
        // A number that is missing or null does not reject the offer; it is shown as 0 further
        // down. A value that is present but cannot be read as a number does reject it.
        if (value.is_null()) continue;
        const auto number = jsonvalues::toNumber(value);
        if (!number || !jr::numberInRange(*number, range, "slot race:lobby offer " + key)) {
            // The key is part of the log tag, so each lobby gets a warning of its own.
            engine::log::once(engine::log::Level::Warn, "slot race:lobby offer numbers " + key,
                              "slot race: the lobby offer \"" + key + "\" holds a number outside its range and was left out");
            return;
        }
    }
    // Recorded only once the checks have passed, because init() takes an empty list to mean that
    // there is nothing to choose from.
    boxes_.push_back(key);
    auto box = kit::_newGrp(&content);
    box->setName("slot-race.lobby.box." + key);
    box->setPosition(x, kBoxY);
    packImage(*box, "lobby_layer/box" + std::to_string(style));
    // The flag describes the text, not the box: style 3 gets white ink, styles 1 and 2 get dark
    // ink.
    const bool light = style == 3;
    // Light text on the dark box, dark text on the light ones.
    const std::string ink = light ? "ffffff" : "2b2b2b";
    kit::Utils::createTextOption(box.get(), {.text = kit::Utils::toUpper(jr::getString(offer, "title", "", kContext)),
                                             .size = 13, .font = UiBlockers::getBoldFont(),
                                             .color = std::string(light ? "ffffff" : "2b2b2b"), .y = -78,
                                             .shadowColor = std::string(light ? "8fd3ff" : "ffffff"),
                                             .maxWidth = 110});
    for (int place = 1; place <= 3; ++place) {
        const std::string slot = std::to_string(place);
        // The rows are 26 apart, at y -50, -24 and 2, which puts the bet heading at 28 in step
        // with them.
        const double y = -50 + (place - 1) * 26;
        // The fallback to 0 serves the null values that the range check let through.
        const double amount = jsonvalues::toNumber(jr::field(jr::field(rewards, slot), "amount")).value_or(0);
        const double count = jsonvalues::toNumber(jr::field(flags, slot)).value_or(0);
        kit::Utils::createTextOption(box.get(), {.text = kit::S_(kPlaces[place - 1]), .size = 7,
                                                 .font = UiBlockers::getBoldFont(), .y = y - 8,
                                                 .glowColor = std::string("000000"), .glowSize = 2});
        // The chip and its gold amount stand on a dark plate of their own, so
        // the amount reads on the silver and orange boxes as on the blue one.
        auto plate = engine::RoundedRect::create(box.get(), -15, y + 4, 66, 15, 7.5);
        plate->setFillColor(0, 0, 0, 0.55);
        auto chip = kit::_newImg(box, "common-v2/ico_chip");
        chip->setScale(0.7, 0.7);
        chip->setPosition(-45, y + 4);
        // The gradient takes its two colours from the theme and falls back to white and ffd200 for
        // a colour the theme does not give. The width limit of 60 keeps a long amount within the
        // plate, which is 66 wide.
        kit::Utils::createTextOption(box.get(), {.text = kit::Utils::formatNumber(amount), .size = 9,
                                                 .font = UiBlockers::getBoldFont(),
                                                 .color = kit::Utils::gradient(themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff"),
                                                                        themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200")),
                                                 // A hard dark copy under the glow, so the gold reads on the light boxes.
                                                 .x = -12, .y = y + 4, .shadowColor = std::string("3a2300"),
                                                 .glowColor = std::string("3a2300"), .glowSize = 3, .maxWidth = 60});
        packImage(*box, "lobby_layer/ico_flag")->setPosition(30, y + 4);
        kit::Utils::createTextOption(box.get(), {.text = kit::Utils::formatNumber(count) + "x", .size = 9,
                                                 .font = UiBlockers::getBoldFont(), .color = ink, .x = 46, .y = y + 4});
    }
    kit::Utils::createTextOption(box.get(), {.text = kit::S_("slotrace_event.bet"), .size = 8,
                                             .font = UiBlockers::getBoldFont(), .color = ink, .y = 28});
    // Captures by reference, which holds because it is called only within addBox().
    const auto bet = [&](const char* slug, const char* field, double bx) {
        const double value = jsonvalues::toNumber(jr::field(offer, field)).value_or(0);
        kit::Utils::createTextOption(box.get(), {.text = kit::S_(slug) + " " + kit::Utils::formatNumber(value),
                                                 .size = 8, .color = ink, .x = bx, .y = 42, .maxWidth = 60});
    };
    bet("slotrace_event.min", "minbet", -30);
    bet("slotrace_event.max", "maxbet", 30);
    // The key is captured by copy, since the tap comes after addBox() has returned.
    auto start = captionButton(*box, "lobby_layer/btn_green", "slotrace_event.startrace", [this, key] { choose(key); },
                               "slot-race.lobby.start." + key);
    start->setY(72);
    // Indexed by style - 1, so the right box is full size first at 400 ms, then the left at 500
    // and the middle at 600.
    const std::int64_t growMs[] = {500, 600, 400};
    // The small scale is set before the tween, which brings the box to full size; outBack
    // overshoots a little before it settles.
    box->setScale(0.1, 0.1);
    tweenGroup()->to(box, {.xScale = 1, .yScale = 1, .timeMs = growMs[style - 1], .easing = engine::easing::outBack});
}

// Reports a lobby key, or nothing for playing without a race. The flag is set before the callback
// runs, so a second tap, or a call from within the callback, has no effect.
void LobbySelectLayer::choose(std::optional<std::string> lobby) {
    if (chosen_) return;
    chosen_ = true;
    // Calls a copy, so that the running function stays alive even if the callback leads to
    // destroy(), which empties onSelect_.
    auto onSelect = onSelect_;
    if (onSelect) onSelect(std::move(lobby));
    close();
}

// Dropping the callback also releases whatever it captured, even if the layer object itself is
// held for longer.
void LobbySelectLayer::destroy() {
    onSelect_ = {};
    BaseOverlay::destroy();
}

// Registers factories, not layers: each call of one makes a new object, so no state passes from
// one opening to the next.
void registerSlotRaceLayers(OverlayRegistry& registry) {
    registry.add(LobbySelectLayer::kModule, [] { return std::make_shared<LobbySelectLayer>(); });
    registry.add(ResumeGameLayer::kModule, [] { return std::make_shared<ResumeGameLayer>(); });
    registerSlotRaceStatusLayer(registry);
}

}  // namespace channelrace::slot
