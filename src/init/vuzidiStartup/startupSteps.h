#pragma once

#include <functional>

// The steps of the casino start. Each gets its continuation, already
// guarded so that a second call does nothing, and calls it once when done.
namespace vuzidistartup {

using Next = std::function<void()>;

void resetOverview(Next next);
void loadGameList(Next next);
void loadPersonalJackpots(Next next);
void loadPiggyBank(Next next);
void initManagers(Next next);
void loadStartupEventAssets(Next next);
void checkPrices(Next next);
void initBars(Next next);
void startAsyncCalls(Next next);
void startVuzidi(Next next);
void loadJackpotJourney(Next next);
void updateMainView(Next next);
void showGDPR(Next next);
void checkDailyLuckyNumber(Next next);
void checkMagicBonusWheel(Next next);
void checkLeagueStatus(Next next);
void checkEventLayer(Next next);
void checkMatch3Layer(Next next);
void checkTutorial(Next next);
void checkRewardDeeplinkParams(Next next);
void checkStartupOffer(Next next);

}  // namespace vuzidistartup
