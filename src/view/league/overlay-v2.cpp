/*
 * Shows the league in two steps: present() puts up the header, the buttons and a spinner and asks
 * leagueManager for the divisions, and build() replaces the spinner with the status bar and the
 * scrolling list when the answer comes. Blocks are stacked from the top down, and a division with
 * a ranking also gets a RankingWindow. The help view hides the bar and the list while it is open
 * and gives them back afterwards. Callbacks hold the overlay weakly, and a counter tells an answer
 * for the present showing from a late one.
 */
#include "src/view/league/overlay-v2.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/league/components/divisionBlocks.h"
#include "src/view/league/components/rankingWindow.h"
#include "src/view/league/components/statusBar.h"
#include "src/view/league/views/help.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// Passed to the JSON reads as the name of the place they are made from.
constexpr const char* kLeagueOverlayContext = "league overlay";
constexpr double kHelpUnderBand = 22;

// The fallback is used when the theme has no text under this id. A text that is there but empty is
// returned as it is.
std::string design(const char* id, const char* fallback) {
    const auto& value = themeManager->getDesignValueById(id);
    return value.is_string() ? value.get<std::string>() : fallback;
}

}  // namespace

// Both are defined here, where the types behind the overlay's unique pointers are complete, as
// deleting them requires.
LeagueOverlayV2::LeagueOverlayV2() = default;
LeagueOverlayV2::~LeagueOverlayV2() = default;

void LeagueOverlayV2::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void LeagueOverlayV2::present() {
    BaseOverlay::present();
    // The content's origin is the middle of the screen, so the top edge is negative and the right
    // edge positive.
    const double top = -kit::_screenCenterY(), right = kit::_screenCenterX();
    auto background = kit::_newImg(content(), "splashscreen/background");
    background->setName("league.v2.background");
    auto header = kit::_newImg(content(), "profile/profile_header");
    header->setY(top + header->height() / 2);
    kit::Utils::createTextOption(
        content().get(), {.text = kit::Utils::toUpper(kit::S_("profile.profile_league")), .size = 18,
                          .font = UiManager::getBoldFont(), .color = design("profile_header_text_color", "ffffff"),
                          .y = header->y(), .shadowColor = design("profile_header_text_shadowcolor", "000000"),
                          .maxWidth = header->width() - 70, .maxHeight = header->height() - 10});
    // The buttons live inside the overlay's own content, so a strong pointer in their callbacks
    // would form a cycle and keep the overlay alive. weak_from_this() needs the overlay to be
    // owned by a shared pointer already.
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<LeagueOverlayV2>(weak.lock()); };
    auto close = kit::Interface::createCloseButton(content().get(), [self] {
        if (auto overlay = self()) overlay->close();
    });
    close.view->setName("league.v2.close");
    close.view->setPosition(right - 25, top + 25);

    helpButton_ = kit::_newGrp();
    kit::_newImg(helpButton_, "leaguev2/btn_info");
    auto help = kit::TouchGroupButton::create(helpButton_, [self] {
        if (auto overlay = self()) overlay->showHelp();
    });
    help->view()->setName("league.v2.help");
    help->view()->setPosition(right - 65, top + 25);
    addToContent(help->view());

    spinner_ = kit::_newImg(content(), "common-v2/loader_rotator");
    spinner_->setName("league.v2.spinner");
    spinning_ = true;
    // Half a turn takes 500 ms, so a full turn takes a second. build() cancels this tween before
    // it removes the spinner.
    tweenGroup()->to(spinner_, {.rotation = 180, .relative = true, .timeMs = 500, .iterations = 0});

    // Both present() and destroy() raise the counter, and the callback keeps the value of its own
    // request. If request 1 is answered after destroy() has made the counter 2, the numbers differ
    // and the answer is not drawn.
    const std::uint64_t showing = ++showing_;
    leagueManager->loadUserDivisionPath([weak, showing](const nlohmann::json& league) {
        auto overlay = std::static_pointer_cast<LeagueOverlayV2>(weak.lock());
        // The manager keeps the answer; a closed overlay draws nothing.
        if (!overlay || overlay->isDestroyed() || overlay->showing_ != showing) return;
        overlay->build(league);
    });
}

namespace {

// A league has a handful of divisions; a block each for thousands of them
// would fill the memory. The ones nearest the player's are kept.
constexpr std::size_t kMostDivisions = 30;

// Returns a list of up to 30 unchanged, as well as anything that is not an array. A longer one is
// cut to a run of 30 in its original order.
nlohmann::json divisionsNearPlayer(const nlohmann::json& divisions) {
    if (!divisions.is_array() || divisions.size() <= kMostDivisions) return divisions;
    // With no division marked current this stays 0, and the first 30 are kept.
    std::size_t current = 0;
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        if (engine::json::getString(divisions[i], "userStatus", {}, kLeagueOverlayContext) == "current") {
            current = i;
            break;
        }
    }
    // The run starts 15 before the player's division but is held inside the list. Of 100
    // divisions, a player's at 50 keeps 35 to 64, one at 5 keeps 0 to 29, and one at 95 keeps 70
    // to 99. The test before the subtraction matters because the indices are unsigned and would
    // wrap below zero.
    const std::size_t first =
        std::min(current > kMostDivisions / 2 ? current - kMostDivisions / 2 : 0, divisions.size() - kMostDivisions);
    engine::log::warn(fmt::format("league overlay: {} divisions listed, the {} nearest the player's shown",
                                  divisions.size(), kMostDivisions));
    nlohmann::json kept = nlohmann::json::array();
    for (std::size_t i = first; i < first + kMostDivisions; ++i) kept.push_back(divisions[i]);
    return kept;
}

}  // namespace

void LeagueOverlayV2::build(const nlohmann::json& league) {
    // The spinner goes before the answer is checked, so it is also gone when the overlay closes
    // over a bad one.
    if (spinner_) {
        tweenGroup()->cancel(spinner_);
        spinner_->removeSelf();
        spinner_.reset();
    }
    spinning_ = false;
    // Without divisions the overlay would stay empty under its header: the
    // player is told and is back where the tap came from.
    const nlohmann::json& listed = engine::json::getArray(league, "divisions", kLeagueOverlayContext);
    if (!league.is_object() || !listed.is_array() || listed.empty()) {
        engine::log::warn("league overlay: the answer carries no league record with divisions; it closes");
        servicealerts::showUnusableReply();
        return close();
    }
    const double top = -kit::_screenCenterY();
    std::weak_ptr<Overlay> weak = weak_from_this();
    statusBar_ = std::make_unique<leaguev2::StatusBar>(
        tweenGroup(), engine::json::getObject(league, "seasonCurrent", kLeagueOverlayContext), [weak] {
            if (auto overlay = std::static_pointer_cast<LeagueOverlayV2>(weak.lock())) overlay->scrollToPlayer();
        });
    statusBar_->view()->setY(top + kStatusBarY);
    addToContent(statusBar_->view());

    // The list starts at the band's lower edge and fills the screen below it. With a screen of
    // 640, a band centred 60 below the top and 36 high, it starts at -320 + 60 + 18 = -242 and is
    // 562 high, which ends at 320, the bottom edge.
    const double listTop = top + kStatusBarY + leaguev2::StatusBar::kHeight / 2;
    const double height = kit::_screenHeight() - kStatusBarY - leaguev2::StatusBar::kHeight / 2;
    list_ = engine::widgets::ScrollView::create(
        content().get(), {.x = 0, .y = listTop + height / 2, .width = kListWidth, .height = height,
                          .horizontalLocked = true, .bottomPadding = 50, .scrollBar = false});
    list_->setName("league.v2.list");
    // Drops what an earlier build left behind, so that blocks, rankings and the player's place all
    // belong to this list.
    blocks_.clear();
    playerPosition_.reset();
    dropRankings();
    // The top edge of the next block in the list's content. It grows by each block's height and
    // the gap.
    double y = 0;
    const nlohmann::json divisions = divisionsNearPlayer(listed);
    if (divisions.is_array()) {
        for (const auto& division : divisions) {
            const bool current = engine::json::getString(division, "userStatus", {}, kLeagueOverlayContext) == "current";
            auto block = current ? leaguev2::currentDivision(division) : leaguev2::otherDivision(division);
            // A block's origin is its middle. One that is 200 high and starts at y 300 is placed
            // at 400, while its offsets count from its top edge: a playerOffset of 120 puts the
            // player at 420.
            block.view->setPosition(kListWidth / 2, y + block.height / 2);
            if (current && block.playerOffset) playerPosition_ = y + *block.playerOffset;
            list_->insert(block.view);
            // A RankingWindow needs positions in the list's content, so the block's top is added
            // to the ranking's own. The frame takes the two apart, as the layer's origin and the
            // top within that layer.
            if (block.ranking)
                rankings_.push_back(std::make_unique<leaguev2::RankingWindow>(
                    list_, block.ranking, block.rankingLayer, y + block.rankingTop,
                    leaguev2::FrameSpan{block.frameLayer, y, block.frameTop, block.frameHeight}));
            blocks_.push_back(block.view);
            y += block.height + kBlockGap;
        }
    }
    // Comes after the loop, when all the blocks are in the list and the player's place is known.
    scrollToPlayer();
}

// Destroying a RankingWindow clears its row windows and its avatars.
void LeagueOverlayV2::dropRankings() { rankings_.clear(); }

// The pointer is borrowed from the first ranking and null when there is none. It must not be kept
// past dropRankings(), unlike the shared pointers the next two methods return.
const leaguev2::DivisionRanking* LeagueOverlayV2::firstRanking() const {
    return rankings_.empty() ? nullptr : rankings_.front()->ranking_.get();
}

std::shared_ptr<engine::widgets::RowWindow> LeagueOverlayV2::firstRankingWindow() const {
    return rankings_.empty() ? nullptr : rankings_.front()->window_;
}

std::shared_ptr<kit::RowPictures> LeagueOverlayV2::firstRankingAvatars() const {
    return rankings_.empty() ? nullptr : rankings_.front()->avatars_;
}

void LeagueOverlayV2::scrollToPlayer() {
    // Without a division marked current there is nothing to scroll to.
    if (!list_ || !playerPosition_ || isDestroyed()) return;
    // Brings the player's row to the middle of the list: for a place of 1000 in a list 562 high,
    // the content moves to -1000 + 281 = -719.
    list_->scrollToPosition({.y = -*playerPosition_ + list_->height() / 2, .timeMs = kScrollMs});
}

void LeagueOverlayV2::showHelp() {
    // help_ doubles as the "help is open" flag, so a second tap adds no second view or return
    // button.
    if (help_ || isDestroyed()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto item = kit::_newGrp();
    kit::_newImg(item, "leaguev2/btn_league");
    auto back = kit::TouchGroupButton::create(item, [weak] {
        if (auto overlay = std::static_pointer_cast<LeagueOverlayV2>(weak.lock())) overlay->hideHelp();
    });
    returnButton_ = back->view();
    back->view()->setName("league.v2.return");
    // The same spot as the help button, which this one replaces while help is open.
    back->view()->setPosition(kit::_screenCenterX() - 65, -kit::_screenCenterY() + 25);
    addToContent(back->view());
    help_ = std::make_unique<LeagueHelpView>();
    help_->init();
    if (const auto& view = help_->getView()) {
        addToContent(view);
        // The help's frame starts under the header band, not under its shadow.
        view->setY(kHelpUnderBand);
    }
    // Either may still be missing, as help can be opened before the divisions have arrived.
    if (statusBar_) statusBar_->view()->setVisible(false);
    if (list_) list_->setVisible(false);
    helpButton_->setAlpha(0);
}

// Undoes showHelp() step by step, and does nothing when help is not open.
void LeagueOverlayV2::hideHelp() {
    if (!help_) return;
    if (returnButton_) returnButton_->removeSelf();
    returnButton_.reset();
    help_->destroy();
    help_.reset();
    if (statusBar_) statusBar_->view()->setVisible(true);
    if (list_) list_->setVisible(true);
    if (helpButton_) helpButton_->setAlpha(1);
}

void LeagueOverlayV2::destroy() {
    // Raised first, so an answer still on its way no longer matches this showing.
    ++showing_;
    if (help_) help_->destroy();
    help_.reset();
    // The rankings work on the list and its layers, so they are let go before the base class tears
    // the overlay down.
    dropRankings();
    BaseOverlay::destroy();
    // The remaining members are released after the base class is done. With the player's place and
    // the list gone, a late scrollToPlayer() returns at once.
    statusBar_.reset();
    list_.reset();
    blocks_.clear();
    spinner_.reset();
    helpButton_.reset();
    returnButton_.reset();
    playerPosition_.reset();
    spinning_ = false;
}
