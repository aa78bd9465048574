/*
 * Loads the asset pack of each available card type, one after another, and opens the scratch card
 * overlay after the last. Each pack's answer starts the next step, so the chain may finish long
 * after showMagicCards has returned.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/magicCardManager.h"
#include "src/manager/uiManager.h"

// The scratch cards' opening sits beside their manager in the service
// layer, where the push table asks for it.

namespace {

constexpr const char* kMagicCards = "src.view.magiccards.overlay";

}  // namespace

// --- Scratch cards ------------------------------------------------------------------

void UiBlockers::showMagicCards(bool queued) {
    auto sets = magicCardManager->getAllAvailableCardTypes();
    if (sets.empty()) return;
    runMagicCardChain(std::move(sets), 0, queued);
}

void UiBlockers::runMagicCardChain(std::vector<std::string> sets, std::size_t index, bool queued) {
    // Past the last pack: for sets "a" and "b", index 0 loads magicapack, 1 loads magicbpack and 2
    // opens the overlay.
    if (index >= sets.size()) {
        if (queued) {
            uiManager->showOverlayOrQueue(kMagicCards);
        } else {
            uiManager->showOverlay(kMagicCards);
        }
        return;
    }
    const std::string pack = "magic" + sets[index] + "pack";
    auto next = [this, alive = std::weak_ptr(alive_), sets, index, queued, pack](bool success, const nlohmann::json&,
                                                                                  int) {
        if (alive.expired()) return;
        // One failed pack ends the chain: later packs are not requested and the overlay stays
        // closed.
        if (!success) {
            engine::log::info("uiManager.showMagicCards: the pack " + pack + " could not be loaded");
            return;
        }
        runMagicCardChain(sets, index + 1, queued);
    };
    // The visible loader is itself an overlay and would replace the current one, so a queued
    // request loads without it. This is decided anew for each pack.
    if (queued && uiManager->isAnyOverlayShown()) {
        assetFeatureLoadManager->initFeature(pack, "", std::move(next));
    } else {
        uiManager->initFeature(pack, "Scratch-Cards", std::move(next), "");
    }
}

