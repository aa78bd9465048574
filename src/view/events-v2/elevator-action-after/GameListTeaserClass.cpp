/*
 * Shows the reward left to collect and plays its pay-out. create() reads the record and builds the
 * content, provided the elevator manager has floor data; otherwise inView() tries again later. A
 * touch only asks the manager to collect. The coins and the count down to 0 start when the
 * manager's update listener reports the booked status, so the animation follows the record and not
 * the finger.
 */
#include "src/view/events-v2/elevator-action-after/GameListTeaserClass.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/ImageTeaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/spawnCoinFlow.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr const char* kContext = "TeaserRecord";
constexpr double kRewardY = 38, kLabelY = 54, kButtonY = 80;

// Puts the text's view into the parent and returns the field, so that the caller can still scale
// it or count its number.
std::shared_ptr<BorderTextField> outlined(engine::Group& parent, const std::string& text, double size, double y) {
    BorderTextField::Options o;
    o.text.text = text;
    o.text.font = UiManager::getBoldFont();
    o.text.size = size;
    o.textHex = "ffffff";
    o.borderHex = "000000";
    auto field = createTextField(o);
    field->view()->setY(y);
    parent.insert(field->view());
    return field;
}

}  // namespace

// init() is kept out of the constructor because loadAsset() uses weak_from_this(), which yields
// nothing until a shared_ptr owns the teaser.
std::shared_ptr<GameListTeaserElevatorAfter> GameListTeaserElevatorAfter::create(const std::string& slug) {
    auto teaser = std::make_shared<GameListTeaserElevatorAfter>(slug);
    teaser->init();
    return teaser;
}

GameListTeaserElevatorAfter::GameListTeaserElevatorAfter(std::string slug)
    : RecordTeaser(std::move(slug), TeaserKind::GameList) {}

void GameListTeaserElevatorAfter::init() {
    refreshRecord();
    loadAsset();
}

// The record's theme names the folder, and the slug stands in when the theme is empty. Theme
// "autumn" with locale "en" gives "events/autumn/lobbyteaser_en.png".
std::string GameListTeaserElevatorAfter::picturePath(const nlohmann::json& record) {
    std::string folder = engine::json::getString(record, "theme", {}, kContext);
    if (folder.empty()) folder = engine::json::getString(record, "slug", {}, kContext);
    // The folder comes from the record, so it is checked before it becomes part of a path. A
    // refused one returns an empty path, which loadAsset() treats like a failed picture.
    if (!kit::isSafeAssetPath(folder)) {
        engine::log::warn("elevator after-event teaser: the picture folder \"" + folder + "\" refused");
        return {};
    }
    return "events/" + folder + "/lobbyteaser_" + localizationManager->getLocaleShort() + ".png";
}

void GameListTeaserElevatorAfter::loadAsset() {
    // Without floor data content_ stays null, and that is what lets a later inView(true) try
    // again. Existing content is never built over.
    if (content_ || isDestroyed() || !elevatorManager->getFloorData()) return;
    content_ = kit::_newGrp(view());
    remoteImageLoadFailed_ = false;
    spinner_ = ImageTeaser::makeSpinner(*content_, *tweenGroup(), rotator_);

    std::weak_ptr<Teaser> weak = weak_from_this();
    // The picture, button and listener callbacks go through this check: one that fires after the
    // teaser's end does nothing, and holding only a weak pointer they do not keep the teaser
    // alive.
    auto alive = [weak]() -> GameListTeaserElevatorAfter* {
        auto self = weak.lock();
        return self && !self->isDestroyed() ? static_cast<GameListTeaserElevatorAfter*>(self.get()) : nullptr;
    };
    const std::string path = picturePath(params());
    if (path.empty()) {
        // With no picture to wait for, the spinner stays, and the flag makes the next inView(true)
        // rebuild the content.
        remoteImageLoadFailed_ = true;
    } else {
        image_ = kit::RemoteSourceImage::create({.url = path,
                                                 .onLoaded =
                                                     [alive](kit::RemoteSourceImage&) {
                                                         if (auto* self = alive()) self->removeSpinner();
                                                     },
                                                 .fromContentServer = true});
        image_->setErrorCallback([alive](const std::string&) {
            if (auto* self = alive()) self->remoteImageLoadFailed_ = true;
        });
        content_->insert(image_->getDisplayGroup());
    }

    auto button = kit::Interface::createPositiveButton(content_.get(), kit::S_("zurizuvediv_sb.collect"), [alive] {
        if (auto* self = alive()) self->onTouch();
    });
    collectBtn_ = button.view;
    collectBtn_->setName(kCollectButton);
    collectBtn_->setScale(0.7, 0.7);
    collectBtn_->setY(kButtonY);

    const double reward = static_cast<double>(elevatorManager->getRewardChips());
    rewardChipsTextField_ = outlined(*content_, kit::Utils::formatNumber(reward), 13, kRewardY);
    rewardChipsTextField_->scaleText(90);
    // The text alone is not enough: the numeric score is what afterRewardShown() returns and what
    // collectAnimation() counts down to 0.
    rewardChipsTextField_->setScore(reward);
    chipsTextField_ = outlined(*content_, kit::Utils::toUpper(kit::S_("rewards.reward_chips")), 11, kLabelY);
    // The two texts were inserted after the button and would otherwise lie over it.
    collectBtn_->toFront();

    // A rebuild registers under the same key again, and destroy() removes by that key.
    elevatorManager->addUpdateListener(kListener, [alive](ElevatorLevelRecord& record) {
        if (auto* self = alive()) self->updateData(record.status);
    });
}

// The turning is cancelled while rotator_ still names its object. Both pointers are tested, so a
// second call does no harm.
void GameListTeaserElevatorAfter::removeSpinner() {
    if (rotator_) tweenGroup()->cancel(rotator_);
    if (spinner_) spinner_->removeSelf();
    spinner_.reset();
    rotator_.reset();
}

// Coming into view is the moment to repair: content with a good or still loading picture is left
// alone, content with a failed picture is thrown away and rebuilt, and absent content is tried
// anew.
void GameListTeaserElevatorAfter::inView(bool state) {
    if (!state || isDestroyed()) return;
    if (content_ && !remoteImageLoadFailed_) return;
    if (content_) {
        // The spinner of a failed picture is still turning, so its tween is stopped before its
        // group leaves the view.
        tweenGroup()->cancelAll();
        content_->removeSelf();
    }
    content_.reset();
    spinner_.reset();
    rotator_.reset();
    image_.reset();
    refreshRecord();
    loadAsset();
}

void GameListTeaserElevatorAfter::onTouch() {
    if (isDestroyed() || elevatorManager->isAfterEventRewardCollected()) return;
    elevatorManager->collectAfterEventReward();
}

void GameListTeaserElevatorAfter::updateData(const std::string& status) {
    if (status == ElevatorManager::LEVEL_STATUS::BOOKED_OPEN_REWARD) collectAnimation();
}

// Needs the built content, since the coins start from the chips text. animated_ is set before
// anything plays and is not cleared by a rebuild, so a repeated booked status starts nothing.
void GameListTeaserElevatorAfter::collectAnimation() {
    if (animated_ || !content_ || !elevatorManager->getFloorData()) return;
    animated_ = true;
    // The coins outlive the teaser: the effect ends by itself after its last coin.
    SpawnCoinFlow::create(SpawnCoinFlow::createDataVo(chipsTextField_->view(), 0, -15, 20, 100))->init();
    soundManager->playSFX("elevator_win");
    soundManager->playSFX("fallmanychips");
    rewardChipsTextField_->showScore(0, kCountDownMs);
    // The count ends after 2100 ms and the heartbeat follows at 2600 ms, half a second after the
    // number has reached 0.
    tweenGroup()->timer(kHeartbeatMs, [] { connectionManager->makeHeartbeat(); });
}

double GameListTeaserElevatorAfter::afterRewardShown() const {
    return rewardChipsTextField_ ? rewardChipsTextField_->score() : 0;
}

// The listener goes first, so that no record update reaches a teaser that is being taken down.
void GameListTeaserElevatorAfter::destroy() {
    if (isDestroyed()) return;
    elevatorManager->removeUpdateListener(kListener);
    Teaser::destroy();
}

void registerElevatorAfterTeaser(TeaserClassRegistry& registry) {
    registry.add(GameListTeaserElevatorAfter::kFolder, TeaserKind::GameList,
                 [](const std::string& slug) { return GameListTeaserElevatorAfter::create(slug); });
}
