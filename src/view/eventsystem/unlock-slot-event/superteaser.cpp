/*
 * Builds the large card for a slot game that opens at a certain level and switches it between a
 * locked and an unlocked look. requestExtras asks for the preview and chain pictures, then
 * addTeaserText creates the texts and the play button and starts updateTeaserText, which repeats
 * on a timer. Pictures may arrive before or after the texts, so the callbacks and the update both
 * set alpha and stacking from locked_ and whatever exists by then. The loop ends when the view is
 * gone or onDestroy has cleared the texts.
 */
#include "src/view/eventsystem/unlock-slot-event/superteaser.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/unlock-slot-event/smallteaser.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kUnlockSuperTeaserContext = "unlock-slot superteaser";
// The card is shown shrunk into a lobby column about 120 wide: its texts
// take two lines where one line would need a size too small to read there.
// The subtitles start below the info button's corner and end above the chain.
constexpr double kTitleX = -86, kTitleY = -138, kSubTop = -103, kSubGap = 2, kSubWidth = 176, kPreviewY = 18;
// The level lines end above the countdowns a record lays at 130 and below.
// The level lines a little apart from the preview above and the countdowns
// below; the taller play button, in the first line's place, sits a little
// lower so that it stays clear of the preview.
constexpr double kDesc1Y = 78, kDesc2Y = 99, kDesc1Width = 190, kDesc2Width = 160, kPlayBelowDesc1 = 4;
constexpr double kTitleSize = 17, kSubSize = 14, kDesc1Size = 15, kDesc2Size = 12;

// The base class takes its options in its constructor, so they are put together here, before any
// member of the card exists.
SuperTeaserOptions unlockSlotOptions() {
    SuperTeaserOptions options;
    options.alwaysTranslated = true;
    options.infoButtonSizeFromConfig = false;
    options.closeTimerTap = true;
    options.roundCountdown = true;
    return options;
}

std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double x,
                                          double y, const char* name, bool leftAligned = false,
                                          std::optional<double> wrapWidth = std::nullopt) {
    kit::TextOption option{.text = text, .size = size, .font = UiManager::getBoldFont(), .x = x, .y = y,
                           .maxAreaWidth = wrapWidth};
    // With the anchor at 0, x is the left edge of the text: the title starts at -86 however long
    // its translation is.
    if (leftAligned) {
        option.align = "left";
        option.anchorX = 0;
    }
    auto field = kit::Utils::createBorderTextOption(option, kit::ColorSpec("ffffff"), "000000", 1, 1);
    field->group()->setName(name);
    // Unlike createTextOption, the border variant is given no parent, so the field has to be
    // inserted by hand.
    parent.insert(field->group());
    return field;
}

}  // namespace

UnlockSlotSuperTeaser::UnlockSlotSuperTeaser() : SuperTeaserBase(unlockSlotOptions()) {}

std::string UnlockSlotSuperTeaser::gameSlug() const {
    return jr::getString(jr::getObject(event(), "outputData", kUnlockSuperTeaserContext), "unlock-slot-slug", {}, kUnlockSuperTeaserContext);
}

void UnlockSlotSuperTeaser::requestExtras() {
    // Handles from an earlier build are dropped first. Until the new pictures arrive they are
    // null, which updateTeaserText allows for.
    preview_.reset();
    chain_.reset();
    pressButton_.reset();
    if (event().is_object()) {
        // The game's slug names a folder: only a plain name reaches the path.
        const std::string slug = gameSlug();
        const std::string preview = "games-live/" + slug + "/super_preview" + assetManager->getImageSuffix() + ".png";
        // A slug with a slash would lead into another folder, so it is refused along with an empty
        // one and a path the asset check rejects. The card is then built without a preview path,
        // and the log names the slug.
        const bool usable = !slug.empty() && slug.find('/') == std::string::npos && kit::isSafeAssetPath(preview);
        if (!usable) engine::log::info("unlock-slot superteaser: no preview for the game \"" + slug + "\"");
        requestImage(usable ? preview : std::string(), std::nullopt, std::nullopt,
                     [this](const std::shared_ptr<engine::Group>& picture) {
                         preview_ = picture;
                         preview_->setPosition(0, kPreviewY);
                         backgroundLayer()->insert(preview_);
                         // Either picture may come first. A preview arriving second would cover
                         // the chain, so the chain is raised again.
                         if (chain_) chain_->toFront();
                     });
        // The flag is changed on a copy, so the chain's path is built as for a record that is not
        // multilingual while the card's own record stays as it is.
        json plain = record();
        plain["multilanguage"] = false;
        requestImage(legacyteaser::imagePath(plain, "super_chain"), std::nullopt, std::nullopt,
                     [this](const std::shared_ptr<engine::Group>& picture) {
                         chain_ = picture;
                         chain_->setPosition(0, kPreviewY);
                         // Uses the state of the last update. Should the picture arrive before the
                         // first one, updateTeaserText corrects the alpha at the end of this
                         // build.
                         chain_->setAlpha(locked_ ? 1 : 0);
                         backgroundLayer()->insert(chain_);
                     });
    }
    addTeaserText();
}

void UnlockSlotSuperTeaser::addTeaserText() {
    auto& card = *view();
    textTitle_ =
        outlined(card, kit::S_("slotnado.teaser_title"), kTitleSize, kTitleX, kTitleY, "unlockslot.title", true);
    // One under the other from kSubTop, however many lines each takes.
    double top = kSubTop;
    // Places a subtitle below the previous one by measuring it: the field is made at y 0, then
    // moved so that its upper edge meets top. With bounds from -8 to 8 the first lands at -103 + 8
    // = -95, and the next starts at -103 + 16 + 2 = -85.
    const auto stacked = [&](const char* key, const char* name) {
        auto field = outlined(card, kit::S_(key), kSubSize, 0, 0, name, false, kSubWidth);
        const auto box = field->group()->contentBounds();
        // A text without any extent counts as one line of the font size, so the next subtitle
        // still moves down.
        const double height = box.yMax > box.yMin ? box.yMax - box.yMin : kSubSize;
        field->group()->setY(top - box.yMin);
        top += height + kSubGap;
        return field;
    };
    subTitle1_ = stacked("slotnado.teaser_subtitle1", "unlockslot.subtitle1");
    subTitle2_ = stacked("slotnado.teaser_subtitle2", "unlockslot.subtitle2");
    // Left empty here; updateTeaserText at the end fills it in for the current level.
    desc1_ = outlined(card, "", kDesc1Size, 0, kDesc1Y, "unlockslot.desc1");
    desc2_ = kit::Utils::createBorderTextOption(
        {.text = kit::S_("slotnado.level_long"), .size = kDesc2Size, .font = UiManager::getBoldFont(), .y = kDesc2Y,
         .maxAreaWidth = kDesc2Width},
        kit::ColorSpec("ffffff"), "000000", 1, 1);
    desc2_->group()->setName("unlockslot.desc2");
    card.insert(desc2_->group());
    const std::string play = kit::S_("slotnado.play_now");
    // An empty translation means no button, and then the unlocked line stays visible in its place.
    if (!play.empty()) {
        // The card holds the button and the button holds this callback, so a strong reference
        // would close a circle and neither would be freed.
        std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
        auto button = kit::Utils::getGenericButton(
            play, 100,
            [weak] {
                if (auto self = std::static_pointer_cast<UnlockSlotSuperTeaser>(weak.lock())) self->tapPlay();
            },
            themeManager->getDefaultBuyButtonHexColor(), 38, 13);
        pressButton_ = button.view;
        pressButton_->setName("unlockteaser.play");
        pressButton_->setPosition(0, kDesc1Y + kPlayBelowDesc1);
        // Starts hidden; the update below shows it if the level is already reached.
        pressButton_->setAlpha(0);
        card.insert(pressButton_);
    }
    updateTeaserText();
}

void UnlockSlotSuperTeaser::updateTeaserText() {
    // No timer is booked after this return, so a removed view or a cleared desc1_ ends the loop.
    if (!view() || view()->isRemoved() || !desc1_) return;
    // Level and game are looked up on each run, so a level gained while the card is showing
    // unlocks it within one refresh interval.
    const double missing = UnlockSlotSmallTeaser::getLevelDifference(event());
    locked_ = missing > 0;
    desc1_->setText(locked_ ? kit::S_("slotnado.level_short", {{"amount", missing}}) : kit::S_("slotnado.unlocked"));
    // The text changes length with the amount and the state, so it is fitted to its width after
    // every change.
    kit::Utils::scaleText(*desc1_, kDesc1Width);
    desc2_->setAlpha(locked_ ? 1 : 0);
    if (chain_) chain_->setAlpha(locked_ ? 1 : 0);
    if (pressButton_) pressButton_->setAlpha(locked_ ? 0 : 1);
    // The play button stands in the line's place: the line it covers is
    // not drawn beneath it.
    desc1_->group()->setVisible(locked_ || !pressButton_);
    // A background that comes later never covers them.
    for (const auto& front : {preview_, chain_, pressButton_}) {
        if (front) front->toFront();
    }
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    tweens()->timer(kRefreshMs, [weak] {
        if (auto self = std::static_pointer_cast<UnlockSlotSuperTeaser>(weak.lock())) self->updateTeaserText();
    });
}

void UnlockSlotSuperTeaser::tapPlay() {
    // The button exists while the card is locked, merely at alpha 0, so a tap is accepted only
    // once it is visible.
    if (!view() || !event().is_object() || !pressButton_ || pressButton_->alpha() <= 0) return;
    gameManager->startGame(gameSlug());
}

// A chain whose picture has not arrived counts as not shown, even while locked_ is true.
bool UnlockSlotSuperTeaser::chainShown() const { return chain_ && chain_->alpha() > 0; }
bool UnlockSlotSuperTeaser::explanationShown() const { return desc2_ && desc2_->group()->alpha() > 0; }
bool UnlockSlotSuperTeaser::playShown() const { return pressButton_ && pressButton_->alpha() > 0; }

// The registry hands out the same card object again, so nothing of the old view may stay behind in
// these members.
void UnlockSlotSuperTeaser::onDestroy() {
    preview_.reset();
    chain_.reset();
    pressButton_.reset();
    textTitle_.reset();
    subTitle1_.reset();
    subTitle2_.reset();
    desc1_.reset();
    desc2_.reset();
}

void registerUnlockSlotSuperTeaser(LegacyTeaserRegistry& registry) {
    // One card is made at registration and returned for every request, unlike the small teasers.
    // Members such as locked_ therefore carry over between showings until the next update sets
    // them.
    auto card = std::make_shared<UnlockSlotSuperTeaser>();
    registry.addView("unlock-slot-event", "superteaser", [card] { return card; });
}
