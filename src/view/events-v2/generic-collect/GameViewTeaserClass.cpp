#include "src/view/events-v2/generic-collect/GameViewTeaserClass.h"

#include <atomic>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/win-and-gain/winAndGainManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
std::string nextTag() {
    static std::atomic<int> count{0};
    return "ingamebar" + std::to_string(++count);
}
}  // namespace

GameViewTeaserWinGain::GameViewTeaserWinGain(std::string teaserSlug, GameViewFrameClass*)
    : GameViewBaseClass(std::move(teaserSlug), nullptr), tag_(nextTag()) {}

void GameViewTeaserWinGain::loadAssets() {
    // Its build reads the progress: nothing loads before a heartbeat has
    // made the manager; the next showing tries again.
    if (!winAndGainManager.exists()) {
        engine::log::info("generic-collect panel waits for winAndGainManager: " + slug);
        return;
    }
    const std::string locale = logoLocale();
    auto list = BulkImageList::create();
    auto add = [&](const char* key, const std::string& file) -> ImageBufferItem& {
        auto& entry = (*list)[key];
        entry.url = ingamePath(file);
        return entry;
    };
    add("logo", "logo/logo" + locale + ".png");
    add("bar_fill", "bar_fill.png").cache = false;
    add("bar_reflection", "bar_reflection.png");
    add("bar_fill_end", "bar_fill_end.png");
    add("bar_bg", "bar_bg.png");
    add("bg_count", "quest_bg.png");
    add("bar_mask", "bar_mask.png").isMask = true;
    add("btn_info", "bg_info_btn.png");
    add("quest_bg_icon", "quest_bg_icon.png");
    add("bg_board_glow", "bg_board_glow.png");
    GameViewBaseClass::loadAssets(ingamePath("bg.png"), std::move(list));
}

void GameViewTeaserWinGain::onAssetsComplete(BulkImageList& list) {
    GameViewBaseClass::onAssetsComplete(list);
    const auto content = this->content();
    if (!content) return;
    content->setName("gameview.generic-collect." + slug);

    // Below the top bar: the logo with the info button on its top right
    // corner, inside the card's rim, the task box, and the bar clear of the
    // box's text.
    constexpr double kLogoY = -82, kBoxY = -18, kBarY = 78;
    auto head = addLogoAndInfo(list, content, kLogoY);
    logo_ = head.logo;
    info_ = head.info;
    info_->view()->setPosition(head.logoPicture->width() / 2 - 16, kLogoY - head.logoPicture->height() / 2 + 14);

    auto task = _newGrp(content);
    const auto box = placePicture(list, "bg_count", *task);
    box->setY(kBoxY);
    Utils::createTextOption(task.get(), {.text = S_("match3.play_collect"), .size = 9.5,
                                         .font = FNT->numberCondensed(), .color = "ffffff", .y = kBoxY,
                                         .shadowColor = "000000", .maxHeight = 30,
                                         .maxAreaWidth = box->width() - 25});

    glow_ = placePicture(list, "bg_board_glow", *task);
    glow_->setY(kBarY);
    glow_->setAlpha(0.2);
    placePicture(list, "bar_bg", *task)->setY(kBarY);
    bar_ = addFillBar(list, *task, kBarY);
    auto icon = placePicture(list, "quest_bg_icon", *task);
    icon->setPosition(-25, kBarY);

    built_ = true;
    Anim::flash(bar_.fill, 0.4);
    place(false);
    winAndGainManager->addUpdateListener(tag_, [this] {
        if (isDestroyed() || !built_) return;
        Anim::flash(bar_.fill, 0.5);
        place(true);
    });
    listening_ = true;
}

// The fill stays put while the window moves, so its bottom part, p of its
// height, shows; the fill end marks the top of that part.
void GameViewTeaserWinGain::place(bool animated) {
    const double p = winAndGainManager->getProgress();
    if (!animated) {
        bar_.place(p);
        traceShown();
        return;
    }
    std::weak_ptr<Teaser> weak = weak_from_this();
    bar_.moveTo(p, *tweenGroup(), [weak, this] {
        if (weak.lock() && !isDestroyed()) traceShown();
    });
}

// What the bar shows once it rests, read from its window, for scripted runs.
void GameViewTeaserWinGain::traceShown() const {
    if (!engine::trace::enabled() || bar_.height <= 0) return;
    const double shown = std::round(100 * (1 - bar_.window->y() / bar_.height));
    engine::trace::emit("teaser", {{"source", "generic-collect"}, {"slug", slug}, {"shownPercent", shown}});
}

void GameViewTeaserWinGain::animFn() {
    if (isDestroyed() || !glow_) return;
    Anim::fader(glow_, 0.2, 1, 1000);
    tweenGroup()->timerId(kGlowTimer, _random(1000, 3000), [this] { animFn(); });
}

void GameViewTeaserWinGain::inView(bool state) {
    // Built before this showing: the glow runs; the showing that loads waits.
    const bool wasBuilt = built_;
    GameViewBaseClass::inView(state);
    if (isDestroyed()) return;
    if (!state) {
        tweenGroup()->stopIdTimer(kGlowTimer);
        return;
    }
    if (wasBuilt && content()) animFn();
}

void GameViewTeaserWinGain::destroy() {
    if (isDestroyed()) return;
    if (listening_ && winAndGainManager.exists()) winAndGainManager->removeUpdateListener(tag_);
    listening_ = false;
    built_ = false;
    GameViewBaseClass::destroy();
}
