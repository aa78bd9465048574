#include "src/view/dailychallenges/overlayV2.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/FillEffect.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/dailychallenges/overviewKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

constexpr const char* kOverviewArt = "dailychallenge/overview2/";
constexpr const char* kBarMask = "assets/masks/dailychallenge/mask_bar.png";
constexpr double kBoxWidth = 100, kBoxHeight = 96, kOverlap = 2;
constexpr double kOverviewThumbSize = 60, kBarWidth = 80;
// Inside the box, from its centre: the icon above the title, the bar at the bottom.
constexpr double kIconY = -16, kBarY = 34;
// A game's thumbnail reaches up to just inside the box's rim; the title's
// centre keeps kTitleGap below the icon's lower edge.
constexpr double kThumbY = -kBoxHeight / 2 + kOverviewThumbSize / 2 + 3, kTitleY = 16, kTitleGap = 8;

// The grid's middle below the screen's; the text of challenges left ends
// this far below the screen's top edge. The head and the clock stand under
// the top bar, which stays on screen dimmed.
constexpr double kGridCentre = 30, kLeftBottom = 88, kTitleTop = 56, kTimerTop = 66;

std::string overviewArt(const std::string& name) { return std::string(kOverviewArt) + name; }

}  // namespace

json DailyChallengesOverlayV2::loginEntry() {
    return {{"type", "login"},  {"title", kit::S_("dailychallengesv2.daily_login_challenge_title")},
            {"amount", 1},      {"id", 1},
            {"game", ""},       {"progress", 1},
            {"status", 2}};
}

std::string DailyChallengesOverlayV2::typeIcon(const json& challenge) {
    const json& type = engine::json::field(challenge, "type");
    if (type.is_string()) {
        const std::string path = overviewArt("icon_" + type.get<std::string>());
        if (kit::isSafeAssetPath(path) && assetManager->imageExits(path)) return path;
    }
    return overviewArt("icon_default");
}

void DailyChallengesOverlayV2::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    json* held = dailyoverview::challengesOrClose();
    if (!held) return;
    json& challenges = *held;
    present();
    const auto [w, h] = layoutManager->getActualSize();
    kit::_newImg(content(), overviewArt("bg_dailyquest"))->setAlpha(0.6);

    auto timer = kit::_newGrp(content());
    timer->setPosition(-w / 2 + 60, -h / 2 + kTimerTop);
    kit::_newImg(timer, overviewArt("bg_timer"));
    kit::Utils::createTextOption(timer.get(), {.text = kit::S_("dailychallenges.timeleftforchallenge"), .size = 8,
                                               .y = -7, .maxWidth = 100});
    countdown_ = kit::Utils::createTextOption(timer.get(), {.text = "", .size = 12, .font = "Lato-Bold", .y = 6});
    countdown_->group()->setName(kCountdown);
    dailyoverview::runCountdown(*tweenGroup(), countdown_);

    kit::Utils::createTextOption(content().get(), {.text = kit::Utils::toUpper(kit::S_("dailychallengesv2.title")),
                                                   .size = 22, .font = "Lato-Bold", .y = -h / 2 + kTitleTop});
    const int left = 3 - dailyChallengesManager->getCompletedChallenges();
    const std::string leftText = left == 1 ? kit::S_("dailychallengesv2.onemore_desc")
                                           : kit::S_("dailychallengesv2.manymore_desc", {{"amount", left}});
    kit::Utils::createTextOption(content().get(), {.text = leftText, .size = 12, .y = -h / 2 + kTitleTop + 24})
        ->group()
        ->setName(kLeft);

    json grid = json::array({loginEntry()});
    for (auto& challenge : challenges) {
        if (!challenge.is_object()) continue;
        if (dailyoverview::isDone(challenge)) challenge["progress"] = 1;
        grid.push_back(challenge);
    }
    const double stepX = kBoxWidth - kOverlap, stepY = kBoxHeight - kOverlap;
    // The grid does not scroll: it takes the rows that fit between the text
    // of challenges left and the screen's bottom edge, centred as it is laid.
    const double halfRoom = std::min(h / 2 + kGridCentre - kLeftBottom, h / 2 - kGridCentre);
    const int fits = std::max(1, static_cast<int>(halfRoom * 2 / stepY));
    if (static_cast<int>(grid.size()) > fits * kPerRow) {
        engine::log::info("daily challenges: " + std::to_string(grid.size() - fits * kPerRow) +
                          " challenges beyond the grid's room are left out");
        grid.erase(grid.begin() + fits * kPerRow, grid.end());
    }
    const int rowsCount = (static_cast<int>(grid.size()) + kPerRow - 1) / kPerRow;
    const double top = -stepY * (rowsCount - 1) / 2 + kGridCentre;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // Rows fill from the left; a short last row starts under the first box.
        const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
        const double x = (column - (kPerRow - 1) / 2.0) * stepX;
        buildBox(grid[i], static_cast<int>(i) + 1, x, top + row * stepY);
    }

    auto close = kit::Interface::createCloseButton(content().get(), [] { uiManager->hideOverlay(); },
                                                   "common-v2/buttons/btn_close").view;
    close->setName(kClose);
    close->setPosition(w / 2 - 30, -h / 2 + 30);
}

double DailyChallengesOverlayV2::percentX(double progress, bool done, double barWidth) {
    if (done) return 0;
    // Right of the head until it passes the text's own left end (the text
    // is about a fifth of the bar wide), so half-way bars read like the
    // others: the number in the trough.
    return progress < 0.6 ? barWidth / 4 : -barWidth / 4;
}

void DailyChallengesOverlayV2::present() {
    BaseOverlay::present();
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferBlock);
    offerBlocked_ = true;
}

void DailyChallengesOverlayV2::buildBox(const json& challenge, int place, double x, double y) {
    auto& tweens = *tweenGroup();
    const bool done = dailyoverview::isDone(challenge);
    const double progress = done ? 1 : std::clamp(dailyoverview::progressOf(challenge), 0.0, 1.0);
    const std::int64_t revealMs = static_cast<std::int64_t>(place - 1) * 70;
    const std::string game = dailyoverview::gameOf(challenge);

    auto box = kit::_newGrp();
    kit::_newImg(box, overviewArt("bg_quest"));

    std::shared_ptr<engine::DisplayObject> icon;
    double iconY = kIconY, iconBottom = 0;
    if (!game.empty()) icon = dailyoverview::thumbnail(game, kOverviewThumbSize, done);
    if (icon) {
        // A thumbnail is taller than the type icons: it rises to the box's
        // top so that the title below it stays clear of it.
        iconY = kThumbY;
        iconBottom = iconY + kOverviewThumbSize / 2;
    } else {
        auto image = kit::_newImg(typeIcon(challenge));
        if (done) engine::setFillEffect(*image, "grayscale");
        iconBottom = iconY + image->height() / 2;
        icon = image;
    }
    icon->setName(kIcon);
    icon->setY(iconY);
    box->insert(icon);
    const json& titleField = engine::json::field(challenge, "title");
    kit::Utils::createTextOption(box.get(), {.text = titleField.is_string() ? titleField.get<std::string>() : "?",
                                             .size = 9, .y = std::max(kTitleY, iconBottom + kTitleGap),
                                             .maxWidth = kBoxWidth - 18});
    if (done) {
        auto check = kit::_newImg(box, overviewArt("checkmark"));
        check->setName(kCheckmark);
        check->setPosition(kOverviewThumbSize / 2 - 4, iconY - kOverviewThumbSize / 2 + 4);
        kit::Anim::flash(check, 0.5, 300, revealMs);
        kit::Anim::bounce(check, 1, revealMs);
    }

    auto bar = kit::_newGrp(box);
    bar->setY(kBarY);
    kit::_newImg(bar, overviewArt("bg_bar"));
    auto fillHolder = kit::_newGrp(bar);
    if (engine::setMask(*fillHolder, kBarMask)) {
        engine::setMaskScale(*fillHolder, assetManager->getMaskSize(), assetManager->getMaskSize());
    }
    auto fill = kit::_newImg(fillHolder, overviewArt("bar_fill"));
    fill->setX(-kBarWidth);
    tweens.to(fill, {.x = -kBarWidth + kBarWidth * progress, .timeMs = 500, .delayMs = revealMs});
    kit::Anim::flash(fill, 0.5, 300, revealMs);
    if (!done) {
        auto marker = kit::_newImg(bar, overviewArt("bar_indicator"));
        marker->setX(-kBarWidth / 2);
        tweens.to(marker, {.x = -kBarWidth / 2 + kBarWidth * progress, .timeMs = 500, .delayMs = revealMs});
    }
    // Outlined, so that it reads over the fill and the head marker alike.
    auto percent = kit::Utils::createBorderTextOption({.text = dailyoverview::progressText(progress), .size = 9,
                                                       .font = "Lato-Bold"},
                                                      "ffffff", "1a0c33");
    bar->insert(percent->group());
    percent->group()->setName(kPercent);
    percent->group()->setX(percentX(progress, done, kBarWidth));

    std::shared_ptr<engine::Group> holder = box;
    if (!game.empty()) {
        holder = kit::Interface::createTouchButton(nullptr, box, [game] { dailyoverview::startGame(game); }).view;
    }
    holder->setName(kBox + std::to_string(place));
    holder->setPosition(x, y);
    content()->insert(holder);
    holder->setScale(0.8, 0.8);
    holder->setAlpha(0);
    tweens.to(holder, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500,
                       .delayMs = static_cast<std::int64_t>(place - 1) * 50, .easing = engine::easing::outBack});
}

void DailyChallengesOverlayV2::destroy() {
    if (offerBlocked_) {
        offerBlocked_ = false;
        if (offerManager.exists()) offerManager->removeHardBlock(kOfferBlock);
    }
    countdown_.reset();
    BaseOverlay::destroy();
}
