#include "src/view/ui/bottombar-v2/BottomBarClass.h"

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/jackpot-journey/components/bottombar-component.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/bottombar-component.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "src/view/ui/bottombar-v2/components/LeagueComponentClass.h"
#include "src/view/ui/bottombar-v2/components/MagicBonusV2ComponentClass.h"
#include "src/view/ui/bottombar-v2/components/MagicBonusV3ComponentClass.h"
#include "src/view/ui/bottombar-v2/components/PiggyBankComponentClass.h"
#include "src/view/ui/bottombar-v2/components/RevarevTreasureComponentClass.h"
#include "src/view/ui/bottombar-v2/components/treasureCardComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/LobbySlide.h"

using namespace kit;

engine::Global<BottomBar> bottomBar;

namespace {
constexpr std::int64_t kSlideMs = 600;
constexpr const char* kSwitchSignal = "SWITCH_VUZIDI";
constexpr const char* kLeagueFlag = "new-user-journey";

// The treasure cards belong to the real-money edition's prizes, which this
// build does not offer.
bool treasureCardsOn() { return false; }

void destroyEntry(std::shared_ptr<BottomBarEntry>& entry) {
    if (entry) entry->destroy();
    entry.reset();
}
}  // namespace

BottomBar::BottomBar() : tween_(TWEEN->createTweenGroup()) {}

BottomBar::~BottomBar() {
    if (barLinks.exists()) barLinks->unlink(static_cast<StripBarLink*>(this));
    tween_->cancelAll();
    if (content) content->removeSelf();
}

double BottomBar::slotX(Slot slot, double w) {
    const double outer = 60 + 0.34 * (w - 80), inner = 60 + 0.17 * (w - 80);
    switch (slot) {
        case Slot::LeftOuter: return -outer;
        case Slot::LeftInner: return -inner;
        case Slot::Centre: return 0;
        case Slot::RightInner: return inner;
        case Slot::RightOuter: return outer;
    }
    return 0;
}

double BottomBar::shownY() const { return layoutManager->getBottom() - (bg ? bg->height() / 2 : 0); }
double BottomBar::hiddenY() const { return layoutManager->getHeight() + 50; }

void BottomBar::place(engine::DisplayObject& entry, Slot slot, double up) const {
    entry.setPosition(slotX(slot, layoutManager->getWidth()), -up);
}

void BottomBar::show() {
    if (isInited()) return;
    build();
}

void BottomBar::build() {
    ++builds;
    // Under everything else of the top layer: overlays, banners and blockers cover it.
    content = _newGrp();
    content->setName(kModule);
    engine::stage().topLayer()->insert(0, content);
    bg = _newImg(content, kBackground);
    // A screen wider than the plate's picture gets the plate stretched to
    // its edges, so that no bare strip shows beside the bar.
    if (const double visible = layoutManager->getWidth(); bg->width() < visible) bg->setWidth(visible);
    content->setPosition((layoutManager->getLeft() + layoutManager->getRight()) / 2, 0);
    content->setY(shownY());

    if (revarevsTreasureManager->isFeatureEnabled()) {
        revarev = std::make_shared<RevarevTreasureComponentClass>();
        content->insert(revarev->content());
        place(*revarev->content(), Slot::LeftInner);
    }
    if (jackpotJourneyManager->isFeatureEnabled()) {
        journey = JackpotJourneyBottomBarComponent::create();
        content->insert(journey);
        place(*journey, Slot::RightInner);
    }
    if (dataManager->isFeatureEnabled(kLeagueFlag)) {
        league = LeagueComponentClass::init();
        content->insert(league->content());
        place(*league->content(), Slot::RightOuter);
    }
    if (treasureCardsOn()) {
        treasureCard = std::make_shared<TreasureCardComponentClass>();
        content->insert(treasureCard->content());
        place(*treasureCard->content(), Slot::Centre, 5);
    }
    if (magicBonusManager->isV3FeatureEnabled()) {
        magicbonus = std::make_shared<MagicBonusV3ComponentClass>();
    } else {
        magicbonus = std::make_shared<MagicBonusV2ComponentClass>();
    }
    content->insert(magicbonus->content());
    place(*magicbonus->content(), Slot::LeftOuter);
    auto& edition = *dataManager;
    if ((edition.isPennacorApp() || edition.isZentrixApp()) && !roadToVegasManager->isFeatureEnabled()) {
        place(*magicbonus->content(), Slot::LeftInner);
        // The chest takes the right inner slot unless the journey stands there; then the left outer
        // slot the magic bonus has left is free.
        if (revarev) place(*revarev->content(), journey ? Slot::LeftOuter : Slot::RightInner);
    }
    if (PJPManager->isEnabled() && PJPManager->data) {
        personalJackpots = std::make_shared<PJPBottomBarComponent>();
        content->insert(personalJackpots->content());
        place(*personalJackpots->content(), Slot::Centre, 3);
    }
    // The piggy bank has no slot of its own: it takes the centre only while nothing else stands
    // there, and is left out otherwise rather than drawn over another entry.
    if (piggyBankManager->isFeatureEnabled() && !personalJackpots && !treasureCard) {
        piggybank = std::make_shared<PiggyBankComponentClass>();
        content->insert(piggybank->content());
        place(*piggybank->content(), Slot::Centre);
    }
    if (edition.isZentrixApp()) {
        setVisible(!realVuzidiManager->isRealVuzidiVisible(), false);
        realVuzidiManager->addSignalListener(kSignalName, [this](const std::string& signal, const nlohmann::json& realVisible) {
            if (signal == kSwitchSignal) setVisible(!(realVisible.is_boolean() && realVisible.get<bool>()), true);
        });
    }
}

void BottomBar::setVisible(bool visible, bool animated) {
    if (!isInited()) return;
    const double y = visible ? shownY() : hiddenY();
    tween_->cancel(content);
    // Below the screen the bar is hidden as well, so that its entries wait
    // for no touches there (the real-money bar stands in its place).
    if (visible) content->setVisible(true);
    if (animated) {
        tween_->to(content, {.y = y, .timeMs = kSlideMs, .easing = engine::easing::inOutQuad,
                             .tag = kit::kLobbySlideTag,
                             .onComplete = [visible](engine::DisplayObject& bar) {
                                 if (!visible) bar.setVisible(false);
                             }});
    } else {
        content->setY(y);
        content->setVisible(visible);
    }
}

void BottomBar::hide(bool) {
    if (isInited()) {
        for (auto* entry : {&challenges, &revarev, &magicbonus, &personalJackpots, &treasureCard, &piggybank}) {
            destroyEntry(*entry);
        }
        if (league) league->destroy();
        league.reset();
        tween_->cancelAll();
        content->removeSelf();
        content.reset();
        bg.reset();
        journey.reset();
        zado2vizov.reset();
    }
    if (realVuzidiManager.exists()) realVuzidiManager->removeSignalListener(kSignalName);
}
