/*
 * Draws one of two panels over the stage's top layer, chosen by the flag given at construction.
 * Both share the darkener, background, title art, close button and OK button. After these, init()
 * either adds the single update line and stops, or goes on to the lock, the heading and the four
 * starred lines. Both buttons lead to close(), which hides the overlay and, for the update panel,
 * then shows the update prompt.
 */
#include "src/view/league/locked.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/components/darkener.h"
#include "src/view/updatereminder/updateReminder.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

// Ends in a slash because the art names are appended to it directly.
constexpr const char* kFolder = "leaguev2/infolayer_liga/";
constexpr const char* kOkColour = "3aa02c";
// The lines stand right of the lock, which takes the panel's left end.
constexpr double kTextX = -60, kHeadingY = -60, kLineY = -25, kLineGap = 22, kButtonY = 90, kTextWidth = 300;
// The update layer's one line stands in the middle of the room between the
// panel's title and its button.
constexpr double kUpdateTextY = 0;

// A missing or non-text design value becomes an empty string, which titleText() takes as "not
// given" for the glow and the flat colour.
std::string design(const char* id) {
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// Themes may hold a number as text: "0.5" is read as 0.5. Text that does not start with a number
// makes std::stod throw, and the fallback is used, as it is for other types.
double designNumber(const char* id, double fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        try {
            return std::stod(value.get<std::string>());
        } catch (...) {
        }
    }
    return fallback;
}

// The lock screens' title look of the edition: a glowing gradient when the
// theme gives a glow colour, else a flat copy one unit lower under the
// gradient. The update layer always takes the second.
void titleText(engine::Group& parent, const std::string& text, double x, double y, double width, bool allowGlow) {
    const auto gradient = kit::Utils::gradient(design("roadtovegas_lockscreen_title_gradient_top_text_color"),
                                               design("roadtovegas_lockscreen_title_gradient_down_text_color"));
    kit::TextOption option{.text = text, .size = 16, .font = uiManager->getBoldFont(), .color = gradient, .x = x,
                           .y = y, .maxWidth = width};
    // The glow needs both the caller's consent and a theme colour. With either missing, the title
    // is drawn twice below.
    const std::string glow = design("roadtovegas_title_text_glow_color");
    if (allowGlow && !glow.empty()) {
        option.glowColor = glow;
        kit::Utils::createTextOption(&parent, option)->group()->setName("league.locked.heading");
        return;
    }
    // The copy shares the text, size, width and x of the gradient title, so the two overlap
    // exactly but for the one unit in y.
    kit::TextOption flat = option;
    const std::string flatHex = design("roadtovegas_lockscreen_title_bg_text_color");
    // Black stands in when the theme names no colour for the flat copy.
    flat.color = kit::ColorSpec(flatHex.empty() ? "000000" : flatHex.c_str());
    flat.y = y + 1;
    // Created before the gradient title so that it lies beneath it. Only the gradient text gets
    // the heading's name, so a search by that name finds the upper one.
    auto back = kit::Utils::createTextOption(&parent, flat);
    back->setAlpha(designNumber("roadtovegas_lockscreen_title_bg_text_alpha", 1));
    kit::Utils::createTextOption(&parent, option)->group()->setName("league.locked.heading");
}

}  // namespace

// Takes the view off the stage when the layer goes without destroy() having run. After destroy()
// the pointer is empty and nothing is left to do.
LeagueLockedLayer::~LeagueLockedLayer() {
    if (view_) view_->removeSelf();
}

void LeagueLockedLayer::init(const OverlayParams&) {
    // A second init() removes the earlier panel first, otherwise both would stay on the stage.
    if (view_) destroy();
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName(noData_ ? "league.lockednodata" : "league.locked");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    // Added before the panel's art, so the darkener lies behind it.
    leaguescreen::darkener(*view_);

    auto background = kit::_newImg(view_, std::string(kFolder) + "infolayer_bg");
    // The title is a picture with its words drawn in, so there is one for each language, picked by
    // the short locale name.
    auto title = kit::_newImg(view_, std::string(kFolder) + "infolayer_" + localizationManager->getLocaleShort());
    // The view's origin is the panel's middle, so minus half the height is its top edge. The title
    // is centred on that edge and the close button on the top right corner.
    title->setY(-background->height() / 2);
    auto closeButton = kit::Interface::createCloseButton(view_.get(), [this] { close(); });
    closeButton.view->setName("league.locked.close");
    closeButton.view->setPosition(background->width() / 2, -background->height() / 2);
    auto ok = kit::Utils::getGenericButton(kit::Utils::toUpper(kit::S_("league.locked_okbutton")), 140,
                                           [this] { close(); }, kOkColour, 45, 10);
    ok.view->setName("league.locked.ok");
    ok.view->setY(kButtonY);
    view_->insert(ok.view);

    if (noData_) {
        titleText(*view_, kit::Utils::toUpper(kit::S_("league.updateapp")), 0, kUpdateTextY, kTextWidth, false);
        // Clears what an earlier init() may have stored, so heading() stays empty here.
        heading_.clear();
        return;
    }
    auto lock = kit::_newImg(view_, std::string(kFolder) + "info_lock");
    // Puts the lock's left edge 10 units inside the panel's: with a panel 400 wide and a lock 60
    // wide, x is -200 + 30 + 10 = -160, and the lock starts at -190.
    lock->setX(-background->width() / 2 + lock->width() / 2 + 10);
    const auto level = dataManager->getLeagueMinLevel();
    // The heading is kept as a member, already upper-cased, so heading() returns the very text
    // that is drawn.
    heading_ = kit::Utils::toUpper(
        kit::S_("league.locked_title", {{"level", static_cast<long long>(level)}}));
    titleText(*view_, heading_, kTextX + 60, kHeadingY, kTextWidth - 60, true);
    const char* lines[] = {"league.locked_line1_text", "league.locked_line2_text", "league.locked_line3_text",
                           "league.locked_line4_text"};
    for (int i = 0; i < 4; ++i) {
        // The four lines stand at -25, -3, 19 and 41, which leaves room above the button at 90.
        const double y = kLineY + kLineGap * i;
        auto star = kit::_newImg(view_, std::string(kFolder) + "info_star");
        star->setPosition(kTextX - 20, y);
        // Only the second line has an amount to fill in. The others are looked up without
        // parameters.
        const std::string text = i == 1 ? kit::S_(lines[i], {{"amount", "20"}}) : kit::S_(lines[i]);
        auto line = kit::Utils::createTextOption(
            view_.get(), {.text = kit::Utils::toUpper(text), .size = 10, .font = uiManager->getBoldFont(),
                          .x = kTextX, .y = y, .maxWidth = kTextWidth - 60, .align = "left", .anchorX = 0});
        line->group()->setName("league.locked.line" + std::to_string(i + 1));
    }
}

void LeagueLockedLayer::close() {
    // The flag is copied first, so that nothing of this layer is read once hideOverlay() has been
    // called.
    const bool noData = noData_;
    uiManager->hideOverlay();
    if (!noData) return;
    // A prompt the player may pass, with no reward, whose continue does nothing.
    // The heartbeat registers the prompt only once an update is due, so the
    // layer may be the first to ask for it.
    auto& registry = uiManager->overlays();
    if (!registry.contains(UpdateReminder::kName)) registerUpdateReminderOverlay(registry);
    uiManager->showOverlay(UpdateReminder::kName,
                           OverlayParams(nlohmann::json{{"force", false}, {"reward", nullptr}})
                               .with("continue", std::function<void()>([] {})));
}

void LeagueLockedLayer::destroy() {
    // Removing the view takes it off the stage, and the reset makes a repeated call, or the
    // destructor after it, do nothing.
    if (view_) view_->removeSelf();
    view_.reset();
}
