/*
 * Shows a won jackpot from the overlay's parameters: present() turns them into a JackpotWinScene
 * inside the content, and the scene's button leads back to collect(). The scene's effects run on
 * the overlay's own tween group.
 */
#include "src/view/jackpot-v2/win-overlay.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;

void JackpotWinOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void JackpotWinOverlay::present() {
    BaseOverlay::present();
    // An amount that is absent or does not convert to a number counts as 0.
    const double amount = jsonvalues::toNumber(jr::field(params().data(), "amount")).value_or(0);
    scene_ = JackpotWinScene::build(content(), tweenGroup(), {.amount = amount, .countMs = kCountMs, .onCollect = [this] {
                                                                  collect();
                                                              }});
}

void JackpotWinOverlay::collect() {
    if (isDestroyed()) return;
    // The id is copied out before close(), and no member is touched after it; the claim's callback
    // captures nothing, so its answer may come after the overlay has gone.
    const nlohmann::json achievementId = jr::field(params().data(), "achievementId");
    close();
    if (!achievementId.is_null()) {
        // The claim's answer sets the wallet; the bars then show it.
        achievementManager->collectWithId(achievementId, [] { connectionManager->_dispatchChangeEvent(false); });
    }
    connectionManager->_dispatchChangeEvent(false);
}

void JackpotWinOverlay::destroy() {
    // The scene goes first, while the base overlay it was built into still stands.
    scene_.destroy();
    BaseOverlay::destroy();
}

void registerJackpotWinOverlay(OverlayRegistry& registry) {
    registry.add(JackpotWinOverlay::kName, [] { return std::make_shared<JackpotWinOverlay>(); });
}
