/*
 * Lists the player's achievements under a bar with a count and a collect-all button. create()
 * builds the empty layout and then asks the manager to load; the answer runs fill(), which sorts
 * the entries into states_. A row window calls makeRow() and dropRow() as entries come near the
 * view or leave it, so states_ holds the lasting data and rows_ just the elements that exist now.
 * One index i means the same entry in states_, rows_, icons_ and window_. Single claims and
 * collect-all both count down collectable_, which decides when the button goes.
 */
#include "src/view/profile/tabs/achievementsTab.h"

#include <algorithm>
#include <set>

#include "engine/display/Group.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/achievementManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/profile/components/achievementElement.h"
#include "src/view/profile/overlay.h"
#include "src/view/profile/profileText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RowPictures.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {
constexpr const char* kAchievementsFolder = "profile/achievment-list/";
constexpr double kTopBarHeight = 40;
}  // namespace

AchievementsTab::AchievementsTab(ProfileOverlay& overlay) : overlay_(overlay) {}

std::shared_ptr<AchievementsTab> AchievementsTab::create(ProfileOverlay& overlay) {
    auto tab = std::make_shared<AchievementsTab>(overlay);
    // The layout must stand before loading starts, since fill() writes to count_, list_ and
    // window_.
    tab->build();
    // The answer may arrive after the tab is gone; a weak pointer lets it come to nothing instead
    // of keeping the tab alive.
    std::weak_ptr<AchievementsTab> weak = tab;
    achievementManager->loadAchievements([weak] {
        if (auto self = weak.lock()) self->fill();
    });
    return tab;
}

void AchievementsTab::build() {
    view_->setName("profile.tab.achievements");
    const auto [w, h] = layoutManager->getActualSize();
    // The tab takes the room right of the menu, less a 20-point margin. On a 568 x 320 screen,
    // left is -194, width 458, centreX 35 and top -110.
    const double left = -w / 2 + ProfileOverlay::menuWidth();
    const double width = w - ProfileOverlay::menuWidth() - 20;
    const double centreX = left + width / 2;
    const double top = -h / 2 + ProfileOverlay::headerHeight();

    auto bar = kit::_newGrp(view_);
    bar->setPosition(centreX, top + kTopBarHeight / 2 + 4);
    auto barBack = kit::_newImg(bar, std::string(kAchievementsFolder) + "topcell_bg");
    // The bar spans the tab, so that its count and button stay inside it on a wide screen.
    if (barBack->width() < width) barBack->setWidth(width);
    if (dataManager->isTolvaneApp()) barBack->setAlpha(0.6);
    auto label = kit::Utils::createTextOption(bar.get(), {.text = kit::S_("achievements.completed_achievements"),
                                                          .size = 12, .font = uiManager->getBoldFont(),
                                                          .x = -width / 2 + 20, .align = "left", .anchorX = 0});
    count_ = kit::Utils::createTextOption(
        bar.get(), {.text = "", .size = 12, .font = uiManager->getBoldFont(),
                    .color = profiletext::design("new_profile_level_text_color", "ffd200"),
                    .x = -width / 2 + 28 + label->group()->width(), .align = "left", .anchorX = 0});
    count_->group()->setName("profile.achievements.count");

    auto content = kit::_newGrp();
    kit::_newImg(content, std::string(kAchievementsFolder) + "button");
    // The label keeps a margin inside the button's rounded ends.
    kit::Utils::createTextOption(content.get(), {.text = kit::S_("profile.achievement_collectbutton"), .size = 11,
                                                 .font = uiManager->getBoldFont(), .maxWidth = 76});
    collectAll_ = kit::TouchGroupButton::create(content, [this] { collectAll(); });
    collectAllView_ = collectAll_->view();
    collectAllView_->setName("profile.achievements.collectall");
    collectAllView_->setX(width / 2 - 60);
    bar->insert(collectAllView_);

    const double listTop = top + kTopBarHeight + 10;
    listWidth_ = width;
    // The list runs from under the bar to the screen's lower edge: with top at -110 it starts at
    // -60 and is 220 high.
    list_ = engine::widgets::ScrollView::create(view_.get(), {.left = left, .top = listTop, .width = width,
                                                     .height = h / 2 - listTop, .horizontalLocked = true});
    list_->setName("profile.achievements.list");
    icons_ = kit::RowPictures::create(list_);
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = h, .show = [this](std::size_t i) { makeRow(i); }, .hide = [this](std::size_t i) { dropRow(i); }});
}

void AchievementsTab::showCollectAll(bool shown) {
    if (!collectAllView_) return;
    // Once collect-all has been used, no caller can bring the button back. Visibility and blocking
    // change together, so a hidden button is also a blocked one.
    shown = shown && !collectAllUsed_;
    collectAllView_->setVisible(shown);
    if (shown) collectAll_->unblock();
    else collectAll_->block();
}

std::string AchievementsTab::achievementsCountText() const { return count_ ? count_->text() : std::string(); }

void AchievementsTab::fill() {
    if (isDestroyed()) return;
    auto& manager = *achievementManager;
    count_->setText(kit::Utils::formatNumber(manager.getCompletedCount().value_or(0)) + "/" +
                    kit::Utils::formatNumber(manager.getTotalCount().value_or(0)));
    // A further answer only refreshes the count: rebuilding the states would pull them from under
    // live rows and running claims. An empty first answer leaves states_ empty, so a later one can
    // still fill the list.
    if (!states_.empty()) return;

    const auto& collectables = manager.getCollectableAchievements();
    collectable_ = static_cast<int>(collectables.size());
    showCollectAll(collectable_ > 0);

    std::vector<AchievementVO> shown(collectables.begin(), collectables.end());
    std::set<std::string> ids;
    for (const auto& vo : collectables) ids.insert(vo.achievementId.dump());
    for (const auto& vo : manager.getAchievements()) {
        // The collectable entries are already in shown, so one with the same id is not added
        // again: collectables {7} and a list {7, 8} give 7 and 8. Entries without an id are all
        // kept, as their ids cannot tell them apart.
        if (ids.insert(vo.achievementId.dump()).second || !vo.hasId()) shown.push_back(vo);
    }
    // Highest first; equal codes keep the list's order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const AchievementVO& a, const AchievementVO& b) { return a.progress > b.progress; });

    states_.reserve(shown.size());
    // Each state is shared because a row may be destroyed and made again from it, and a claim can
    // go on without a row.
    for (auto& vo : shown) states_.push_back(std::make_shared<AchievementRowState>(AchievementRowState{std::move(vo)}));
    // A null entry means that no element exists for that index at the moment.
    rows_.assign(states_.size(), nullptr);
    const double length = kRowStep * static_cast<double>(states_.size());
    list_->setScrollHeight(length);
    window_->setRows(engine::widgets::evenRows(states_.size(), 0, kRowStep, kRowStep));
}

void AchievementsTab::makeRow(std::size_t i) {
    auto row = AchievementElement::init(states_[i], overlay_);
    // The row is placed by its centre, half a step below its top edge; the picture's span below
    // uses the edges themselves.
    row->getView()->setPosition(listWidth_ / 2, kRowStep * static_cast<double>(i) + kRowStep / 2);
    row->onCollected = countCollected();
    list_->insert(row->getView());
    const double top = kRowStep * static_cast<double>(i);
    icons_->set(i, row->iconSlot(), top, top + kRowStep, row->iconPicture());
    rows_[i] = std::move(row);
}

std::function<void()> AchievementsTab::countCollected() {
    // shared_from_this() needs a tab already owned by a shared pointer, so this cannot be called
    // from the constructor.
    std::weak_ptr<AchievementsTab> weak = std::static_pointer_cast<AchievementsTab>(shared_from_this());
    return [weak] {
        auto self = weak.lock();
        if (!self || self->isDestroyed()) return;
        // Runs once per collected entry. With three to collect, the third call brings the count to
        // 0 and hides the button.
        if (--self->collectable_ <= 0) self->showCollectAll(false);
    };
}

void AchievementsTab::dropRow(std::size_t i) {
    // The picture's slot lies in the row, so it is given up before the row is destroyed. The entry
    // in states_ stays for the next makeRow().
    icons_->drop(i);
    if (rows_[i]) rows_[i]->destroy();
    rows_[i].reset();
}

void AchievementsTab::collectAll() {
    if (collectAllUsed_) return;
    collectAllUsed_ = true;
    showCollectAll(false);
    std::int64_t k = 0;
    std::weak_ptr<AchievementsTab> weak = std::static_pointer_cast<AchievementsTab>(shared_from_this());
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // Entries already claimed, or with a claim under way, are passed over and use up no delay:
        // claimable rows 0, 3 and 4 start after 0, 1 and 2 steps.
        if (!states_[i]->record.unclaimed || states_[i]->collecting) continue;
        tween_->timer(kCollectAllStepMs * k++, [weak, i] {
            // The index is captured instead of the row, because scrolling may drop or make that
            // row before the timer fires; collect() looks it up then.
            if (auto self = weak.lock(); self && !self->isDestroyed()) self->collect(i);
        });
    }
}

// A row out of view claims through its state alone; its count and sound
// are the same as a shown row's.
void AchievementsTab::collect(std::size_t i) {
    if (i >= states_.size()) return;
    if (rows_[i]) return rows_[i]->collect();
    AchievementElement::claim(states_[i], {}, countCollected());
}

void AchievementsTab::destroy() {
    if (isDestroyed()) return;
    // The window goes first, as its callbacks use icons_ and rows_. The pictures follow, then the
    // rows still standing, and the base class comes last.
    if (window_) window_->clear();
    window_.reset();
    if (icons_) icons_->destroy();
    icons_.reset();
    for (auto& row : rows_)
        if (row) row->destroy();
    rows_.clear();
    ProfileTabBase::destroy();
}
