/*
 * Builds the whole entry in the constructor from the league status, level and language of that
 * moment; nothing here refreshes it later. A player who has reached the minimum level gets the
 * rank in a bubble, others the required level with a lock. The button is made in both cases.
 */
#include "src/view/ui/bottombar-v2/components/LeagueComponentClass.h"

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/leagueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr double kBubbleY = -16;
}  // namespace

std::shared_ptr<LeagueComponentClass> LeagueComponentClass::init() { return std::make_shared<LeagueComponentClass>(); }

// A smaller number means a higher league; everything below 8, 0 included, gets platinum.
std::string LeagueComponentClass::bubbleFor(int division) {
    if (division >= 10) return "league_internal/bubble_bronze";
    if (division == 9) return "league_internal/bubble_silver";
    if (division == 8) return "league_internal/bubble_gold";
    return "league_internal/bubble_platin";
}

LeagueComponentClass::LeagueComponentClass() {
    content_->setName(kModule);
    // Without a status, division_ and rank_ keep their initial values, and the icon's name is
    // still formed from division_.
    if (const auto& status = leagueManager->getUserStatusVO()) {
        division_ = static_cast<int>(engine::json::wholeNumber(status->division, 0, engine::json::range::kInt));
        rank_ = std::to_string(engine::json::wholeNumber(status->rank, 0, engine::json::range::kCount, "league:rank"));
    }
    auto icon = _newGrp();
    _newImg(icon, "league_internal/pp_liga_" + std::to_string(division_));
    const auto minLevel = dataManager->getLeagueMinLevel();
    // Reaching the minimum is enough: with a minimum of 20, level 20 is open and 19 locked.
    locked_ = dataManager->getLevel() < static_cast<double>(minLevel);
    if (!locked_) {
        label_ = createEntryLabel(content_.get(), S_("league.league"), kEntryLabelY);
        auto bubble = _newImg(icon, bubbleFor(division_));
        bubble->setY(kBubbleY);
        TextOption o;
        o.text = rank_;
        o.size = 9;
        o.font = UiManager::getBoldFont();
        o.color = "000000";
        o.y = kBubbleY;
        // Leaves 20 of the bubble's width free. A bubble 15 wide would give -5, so the limit is
        // held at 1.
        o.maxWidth = std::max(1.0, bubble->width() - 20);
        Utils::createTextOption(icon.get(), o)->group()->setName("bottombar.league.rank");
    } else {
        label_ = createEntryLabel(content_.get(),
                                  Utils::toUpper(S_("levelup.label_level")) + " " + std::to_string(minLevel),
                                  kEntryLabelY);
        auto lock = _newImg(content_, "common-v2/lock");
        lock->setScale(0.5, 0.5);
        // Needs the finished label, since its width sets the place: a label 40 wide puts the lock
        // at x -26.
        lock->setPosition(-label_->getWidth() / 2 - 6, kEntryLabelY);
    }
    label_->group()->setName("bottombar.league.label");
    button_ = TouchGroupButton::create(icon, [] { leagueManager->showLeague({}, "ranking"); });
    button_->view()->setName("bottombar.league");
    // Index 0 puts the button beneath the label and the lock, which are already in the group.
    content_->insert(0, button_->view());
}

LeagueComponentClass::~LeagueComponentClass() { destroy(); }

void LeagueComponentClass::destroy() {
    // The destructor calls this again after the bar has, and the check keeps the button from being
    // destroyed twice.
    if (isDestroyed()) return;
    button_->destroy();
    BottomBarEntry::destroy();
}
