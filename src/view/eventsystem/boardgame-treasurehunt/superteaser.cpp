#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/boardgame-treasurehunt/fillbar.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

engine::Global<BoardSuperTeaser> boardSuperTeaser;

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr const char* kContext = "boardSuperTeaser";
constexpr const char* kCountdownTimer = "countdown";
constexpr std::int64_t kTickMs = 1000;

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// "events2/<slug>/<name>_<locale><suffix>.png"; nothing when the slug is no plain name.
std::optional<std::string> remotePath(const std::string& slug, const std::string& name) {
    if (!kit::isSafeAssetPath(slug) || slug.find('/') != std::string::npos) return std::nullopt;
    return "events2/" + slug + "/" + name + "_" + localizationManager->getLocaleShort() +
           assetManager->getImageSuffix() + ".png";
}

}  // namespace

std::string BoardSuperTeaser::countdownText(std::int64_t secondsLeft) {
    return legacyteaser::countdownText(secondsLeft);
}

std::shared_ptr<engine::Group> BoardSuperTeaser::init(const json& record, const std::string& eventSlug,
                                                      Callbacks callbacks) {
    record_ = record;
    callbacks_ = std::move(callbacks);
    const auto event = eventManager->getEventBySlug(eventSlug);
    event_ = event ? *event : json();
    if (view_) return view_;
    build();
    return view_;
}

void BoardSuperTeaser::build() {
    slug_ = jr::getString(*record_, "slug", {}, kContext);
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setVisible(false);
    // Touches stop here, never reaching what lies below.
    auto blocker = engine::Rect::create(view_.get(), 0, 0, kWidth, kHeight);
    blocker->setVisible(false);
    blocker->setHitTestable(true);
    blocker->addTouchListener([](const engine::TouchEvent&) { return true; });

    const json& info = jr::getObject(jr::getObject(*record_, "config", kContext), "infobutton", kContext);
    imagesNeeded_ = info.is_object() ? 2 : 1;
    auto loaded = [](kit::RemoteSourceImage&) { boardSuperTeaser->imageLoaded(); };
    if (const auto path = remotePath(slug_, "super_bg")) {
        picture_ = kit::RemoteSourceImage::create(
            {.url = *path, .width = kWidth, .height = kHeight, .onLoaded = loaded, .fromContentServer = true});
        view_->insert(picture_->getDisplayGroup());
    } else {
        engine::log::warn("board super teaser: slug \"" + slug_ + "\" refused; no picture");
    }
    if (info.is_object()) {
        if (const auto path = remotePath(slug_, "super_infobutton")) {
            info_ = kit::RemoteSourceImage::create({.url = *path,
                                                    .width = jr::getNumber(info, "width", 57, kContext),
                                                    .height = jr::getNumber(info, "height", 60, kContext),
                                                    .onLoaded = loaded,
                                                    .fromContentServer = true});
        }
    }

    auto texts = kit::_newGrp(view_);
    texts->setY(102);
    kit::Utils::createTextOption(texts.get(), {.text = upper(kit::S_("boardgame.fill_dice")), .size = 7,
                                               .font = FNT->bold(), .color = "FFFFFF", .y = -22, .maxWidth = 100});
    kit::Utils::createTextOption(texts.get(), {.text = upper(kit::S_("boardgame.fill_dice_price")),
                                               .size = 9,
                                               .font = FNT->bold(),
                                               .color = "FFFFFF",
                                               .y = -12,
                                               .shadowColor = "000000",
                                               .shadowAlpha = 0.6});
    bar_ = std::make_shared<BoardFillBar>(texts, kBarWidth, 0.8);
    bar_->set(boardgameManager->getRollProgress());
    std::weak_ptr<BoardFillBar> bar = bar_;
    boardgameManager->superTeaserRefresher([bar] {
        if (auto b = bar.lock()) b->set(boardgameManager->getRollProgress());
    });
    if (!boardgameManager->hasBoardgameData()) boardgameManager->getStatus();
}

void BoardSuperTeaser::imageLoaded() {
    if (!view_ || ++imagesLoaded_ < imagesNeeded_) return;
    if (info_) {
        const json& info = jr::getObject(jr::getObject(*record_, "config"), "infobutton");
        infoButton_ = kit::TouchGroupButton::create(info_->getDisplayGroup(), [] { boardSuperTeaser->runInfoAction(); })
                          ->view();
        view_->insert(infoButton_);
        infoButton_->setPosition(jr::getNumber(info, "x", 0, kContext), jr::getNumber(info, "y", 0, kContext));
    }
    addCountDown();
    show();
}

void BoardSuperTeaser::runInfoAction() {
    if (callbacks_.killCloseTimer) callbacks_.killCloseTimer();
    const json& info = jr::getObject(jr::getObject(*record_, "config"), "infobutton");
    teaserManager->touchOnTeaserSimple(jr::getString(info, "action", {}, kContext),
                                       jr::getString(info, "param", {}, kContext));
}

void BoardSuperTeaser::show() {
    if (!view_) return;
    view_->setVisible(true);
    const bool pulsing = jr::getString(jr::getObject(jr::getObject(*record_, "config"), "infobutton"), "animated") == "pulse";
    auto startPulse = [pulsing] {
        if (pulsing) boardSuperTeaser->pulse();
    };
    if (callbacks_.show) {
        callbacks_.show(startPulse);
    } else {
        startPulse();
    }
}

// Brighter for a moment, then from 1.1 back to full size; the next pulse
// starts when the size is back, for as long as the view lives.
void BoardSuperTeaser::pulse() {
    if (!view_ || !infoButton_) return;
    ++pulses_;
    kit::Anim::prepareBrightness(*infoButton_);
    kit::Anim::flash(infoButton_, 0.3, 700);
    infoButton_->setXScale(1.1);
    infoButton_->setYScale(1.1);
    tweens_->to(infoButton_, {.xScale = 1,
                              .yScale = 1,
                              .timeMs = 1500,
                              .delayMs = 300,
                              .easing = engine::easing::outBack,
                              .onComplete = [](engine::DisplayObject&) { boardSuperTeaser->pulse(); }});
}

void BoardSuperTeaser::hide() {
    if (callbacks_.hide) callbacks_.hide();
}

void BoardSuperTeaser::addCountDown() {
    const json& config = jr::getObject(jr::getObject(*record_, "config"), "countdown");
    if (!view_ || !config.is_object() || countdown_) return;
    const double x = jr::getNumber(config, "x", 0, kContext), y = jr::getNumber(config, "y", 0, kContext);
    std::string color = jr::getString(config, "color", "#FFFFFF", kContext);
    if (!color.empty() && color[0] == '#') color.erase(0, 1);
    countdownShadow_ = kit::Utils::createTextOption(
        view_.get(), {.text = "", .size = 12, .font = FNT->bold(), .color = "000000", .x = x + 1, .y = y + 1});
    countdownShadow_->group()->setAlpha(0.8);
    countdown_ = kit::Utils::createTextOption(view_.get(),
                                              {.text = "", .size = 12, .font = FNT->bold(), .color = color, .x = x, .y = y});
    countdownRunning_ = true;
    tick();
    if (countdownRunning_) tweens_->timerId(kCountdownTimer, kTickMs, [] { boardSuperTeaser->tick(); }, 0);
}

void BoardSuperTeaser::tick() {
    if (!view_ || !countdown_) return;
    const std::int64_t left = jr::getInt(*event_, "end", 0, kContext) - dataManager->getServerTime();
    const std::string text = countdownText(left);
    countdown_->setText(text);
    countdownShadow_->setText(text);
    if (left > 0) return;
    countdownRunning_ = false;
    tweens_->stopIdTimer(kCountdownTimer);
}

void BoardSuperTeaser::addWinAmounts() {
    if (!view_) return;
    auto area = engine::Rect::create(view_.get(), -20, 64, 180, 66);
    area->setVisible(false);
    area->setHitTestable(true);
    area->addTapListener([](const engine::TapEvent&) {
        boardSuperTeaser->runInfoAction();
        return true;
    });
}

void BoardSuperTeaser::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (picture_) picture_->destroy();
    if (info_) info_->destroy();
    if (view_) view_->removeSelf();
    view_.reset();
    infoButton_.reset();
    countdown_.reset();
    countdownShadow_.reset();
    bar_.reset();
    picture_.reset();
    info_.reset();
    imagesLoaded_ = 0;
    countdownRunning_ = false;
    if (boardgameManager.exists()) boardgameManager->superTeaserRefresher({});
}
