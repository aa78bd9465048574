/*
 * Builds the gems, the title and the clock, then keeps them current with two repeating timers on
 * tween_: tick() for the time left and flashGems() for the animation. Title and clock stand in the
 * same place, and showLabel() makes exactly one of them visible. Both the day flag and tick()
 * decide which, but only the flag's listener brings the clock back.
 */
#include "src/view/ui/bottombar-v2/components/ChallengesComponentClass.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
constexpr const char* kSmallGem = "bottombar-v3/dc_gem_small";
constexpr const char* kBigGem = "bottombar-v3/dc_gem_big";
constexpr const char* kShadow = "bottombar-v3/bottombar_icon_shadow";
constexpr const char* kSparkle = "common-v2/fx/sparkle_white";
constexpr std::int64_t kTickMs = 1000, kFlashEveryMs = 3000;
// Gem flashes and sparkle blinks after each start of the cycle: left,
// middle, right.
constexpr std::array<std::int64_t, 3> kFlashDelay = {0, 200, 400};
// The latest sparkle starts 1000 ms into a cycle of 3000, so all timers of one cycle have fired
// before the next begins.
constexpr std::array<std::int64_t, 3> kSparkleDelay = {600, 1000, 700};
constexpr std::array<double, 3> kGemX = {-14, 0, 14};
}  // namespace

ChallengesComponentClass::ChallengesComponentClass() {
    content_->setName(kModule);
    auto icon = _newGrp();
    // Inserted ahead of the gems so that the shadows lie beneath them.
    for (double x : {-8.0, 8.0}) _newImg(icon, kShadow)->setPosition(x, 6);
    for (std::size_t i = 0; i < gems_.size(); ++i) {
        gems_[i] = _newImg(icon, i == 1 ? kBigGem : kSmallGem);
        gems_[i]->setX(kGemX[i]);
        Anim::prepareBrightness(*gems_[i]);
        sparkles_[i] = _newImg(icon, kSparkle);
        sparkles_[i]->setPosition(kGemX[i] + 4, -6);
        sparkles_[i]->setVisible(false);
    }
    icon->insert(gems_[1]);  // the big gem in front
    button_ = TouchGroupButton::create(icon, [] { dailyChallengesManager->showChallenges(nlohmann::json::object()); });
    button_->view()->setName("bottombar.challenges");
    content_->insert(button_->view());

    label_ = createEntryLabel(content_.get(), S_("dailychallenges.title"), kEntryLabelY);
    // Until a compilation is held the clock has no time to count: it names
    // the missions, as it does once a compilation has ended.
    clock_ = createEntryLabel(content_.get(), _("Tägliche Missionen"), kEntryLabelY, false);
    // Held weakly, so that the language listener does not keep the label's text object alive.
    std::weak_ptr<TextObject> label = label_;
    languageListener_ = localizationManager->addLanguageChangeListener([label] {
        if (auto l = label.lock()) l->setText(S_("dailychallenges.title"));
    });
    // The listener captures a bare this, so the expired check has to come before any use of a
    // member; destroy() resets alive_ to trip it. A state that is not a boolean counts as false
    // and shows the clock.
    std::weak_ptr<int> alive = alive_;
    stateChangeManager->addListener(kNewCompilationFlag, [this, alive](const nlohmann::json& state) {
        if (alive.expired()) return;
        showLabel(state.is_boolean() && state.get<bool>());
    });

    // Both callbacks use this unguarded and rely on the cancelAll() that destroy() reaches through
    // the base class.
    tween_->timer(kTickMs, [this] { tick(); }, -1, true);
    tween_->timer(kFlashEveryMs, [this] { flashGems(); }, -1, true);
}

ChallengesComponentClass::~ChallengesComponentClass() { destroy(); }

void ChallengesComponentClass::destroy() {
    if (isDestroyed()) return;
    alive_.reset();
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    BottomBarEntry::destroy();
}

void ChallengesComponentClass::showLabel(bool label) {
    label_->group()->setVisible(label);
    clock_->group()->setVisible(!label);
}

// Without a compilation the texts and their visibility stay as they are. An end equal to the
// present server time still counts as running.
void ChallengesComponentClass::tick() {
    auto& challenges = *dailyChallengesManager;
    if (!challenges.hasCompilation()) return;
    const auto now = dataManager->getServerTime();
    const auto end = challenges.getEndTime();
    if (end < now) {
        const double appMs = engine::runtime().getTimer();
        // The first tick after the end loads at once, since no reload is noted yet. After a load
        // at timer value 5000, the next can come from 25000 on. The note is never cleared, so the
        // gap also holds across compilations.
        if (!lastReloadMs_ || appMs - *lastReloadMs_ >= kReloadGapMs) {
            lastReloadMs_ = appMs;
            challenges.loadStatus();
        }
        clock_->setText(_("Tägliche Missionen"));
        showLabel(true);
    } else {
        clock_->setText(Utils::timeToClock(end - now));
    }
}

void ChallengesComponentClass::flashGems() {
    for (std::size_t i = 0; i < gems_.size(); ++i) {
        Anim::fadeInFlash(gems_[i], 0.4, 300, kFlashDelay[i]);
        auto sparkle = sparkles_[i];
        tween_->timer(kSparkleDelay[i], [this, sparkle] {
            sparkle->setVisible(true);
            // The blink has to start from 0, whatever alpha the previous cycle left.
            sparkle->setAlpha(0);
            tween_->to(sparkle, {.alpha = 1, .timeMs = 150, .easing = engine::easing::continuousLoop, .iterations = 2});
        });
    }
}
