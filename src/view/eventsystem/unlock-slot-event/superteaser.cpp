#include "src/view/eventsystem/unlock-slot-event/superteaser.h"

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

constexpr const char* kContext = "unlock-slot superteaser";
constexpr double kTitleX = -90, kTitleY = -128, kSub1Y = -104, kSub2Y = -86, kPreviewY = 12, kDesc1Y = 92;
constexpr double kDesc2Y = 116, kDesc1Width = 190, kDesc2Width = 160;

SuperTeaserOptions unlockSlotOptions() {
    SuperTeaserOptions options;
    options.alwaysTranslated = true;
    options.infoButtonSizeFromConfig = false;
    options.closeTimerTap = true;
    options.roundCountdown = true;
    return options;
}

std::shared_ptr<kit::TextObject> outlined(engine::Group& parent, const std::string& text, double size, double x,
                                          double y, const char* name, bool leftAligned = false) {
    kit::TextOption option{.text = text, .size = size, .font = UiManager::getBoldFont(), .x = x, .y = y};
    if (leftAligned) {
        option.align = "left";
        option.anchorX = 0;
    }
    auto field = kit::Utils::createBorderTextOption(option, kit::ColorSpec("ffffff"), "000000", 1, 1);
    field->group()->setName(name);
    parent.insert(field->group());
    return field;
}

}  // namespace

UnlockSlotSuperTeaser::UnlockSlotSuperTeaser() : SuperTeaserBase(unlockSlotOptions()) {}

std::string UnlockSlotSuperTeaser::gameSlug() const {
    return jr::getString(jr::getObject(event(), "outputData", kContext), "unlock-slot-slug", {}, kContext);
}

void UnlockSlotSuperTeaser::requestExtras() {
    preview_.reset();
    chain_.reset();
    pressButton_.reset();
    if (event().is_object()) {
        // The game's slug names a folder: only a plain name reaches the path.
        const std::string slug = gameSlug();
        const std::string preview = "games-live/" + slug + "/super_preview" + assetManager->getImageSuffix() + ".png";
        const bool usable = !slug.empty() && slug.find('/') == std::string::npos && kit::isSafeAssetPath(preview);
        if (!usable) engine::log::info("unlock-slot superteaser: no preview for the game \"" + slug + "\"");
        requestImage(usable ? preview : std::string(), std::nullopt, std::nullopt,
                     [this](const std::shared_ptr<engine::Group>& picture) {
                         preview_ = picture;
                         preview_->setPosition(0, kPreviewY);
                         backgroundLayer()->insert(preview_);
                         if (chain_) chain_->toFront();
                     });
        json plain = record();
        plain["multilanguage"] = false;
        requestImage(legacyteaser::imagePath(plain, "super_chain"), std::nullopt, std::nullopt,
                     [this](const std::shared_ptr<engine::Group>& picture) {
                         chain_ = picture;
                         chain_->setPosition(0, kPreviewY);
                         chain_->setAlpha(locked_ ? 1 : 0);
                         backgroundLayer()->insert(chain_);
                     });
    }
    addTeaserText();
}

void UnlockSlotSuperTeaser::addTeaserText() {
    auto& card = *view();
    textTitle_ = outlined(card, kit::S_("slotnado.teaser_title"), 16, kTitleX, kTitleY, "unlockslot.title", true);
    subTitle1_ = outlined(card, kit::S_("slotnado.teaser_subtitle1"), 11, 0, kSub1Y, "unlockslot.subtitle1");
    subTitle2_ = outlined(card, kit::S_("slotnado.teaser_subtitle2"), 11, 0, kSub2Y, "unlockslot.subtitle2");
    desc1_ = outlined(card, "", 14, 0, kDesc1Y, "unlockslot.desc1");
    desc2_ = kit::Utils::createBorderTextOption(
        {.text = kit::S_("slotnado.level_long"), .size = 10, .font = UiManager::getBoldFont(), .y = kDesc2Y,
         .maxAreaWidth = kDesc2Width},
        kit::ColorSpec("ffffff"), "000000", 1, 1);
    desc2_->group()->setName("unlockslot.desc2");
    card.insert(desc2_->group());
    const std::string play = kit::S_("slotnado.play_now");
    if (!play.empty()) {
        std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
        auto button = kit::Utils::getGenericButton(
            play, 100,
            [weak] {
                if (auto self = std::static_pointer_cast<UnlockSlotSuperTeaser>(weak.lock())) self->tapPlay();
            },
            themeManager->getDefaultBuyButtonHexColor(), 38, 13);
        pressButton_ = button.view;
        pressButton_->setName("unlockteaser.play");
        pressButton_->setPosition(0, kDesc1Y);
        pressButton_->setAlpha(0);
        card.insert(pressButton_);
    }
    updateTeaserText();
}

void UnlockSlotSuperTeaser::updateTeaserText() {
    if (!view() || view()->isRemoved() || !desc1_) return;
    const double missing = UnlockSlotSmallTeaser::getLevelDifference(event());
    locked_ = missing > 0;
    desc1_->setText(locked_ ? kit::S_("slotnado.level_short", {{"amount", missing}}) : kit::S_("slotnado.unlocked"));
    kit::Utils::scaleText(*desc1_, kDesc1Width);
    desc2_->setAlpha(locked_ ? 1 : 0);
    if (chain_) chain_->setAlpha(locked_ ? 1 : 0);
    if (pressButton_) pressButton_->setAlpha(locked_ ? 0 : 1);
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
    if (!view() || !event().is_object() || !pressButton_ || pressButton_->alpha() <= 0) return;
    gameManager->startGame(gameSlug());
}

bool UnlockSlotSuperTeaser::chainShown() const { return chain_ && chain_->alpha() > 0; }
bool UnlockSlotSuperTeaser::explanationShown() const { return desc2_ && desc2_->group()->alpha() > 0; }
bool UnlockSlotSuperTeaser::playShown() const { return pressButton_ && pressButton_->alpha() > 0; }
std::string UnlockSlotSuperTeaser::levelLine() const { return desc1_ ? desc1_->text() : std::string(); }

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
    auto card = std::make_shared<UnlockSlotSuperTeaser>();
    registry.addView("unlock-slot-event", "superteaser", [card] { return card; });
}
