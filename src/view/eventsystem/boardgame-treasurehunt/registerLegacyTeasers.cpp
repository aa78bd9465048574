/*
 * Adds two view factories to the given registry under one folder name. Nothing is built during
 * registration; each lambda produces its teaser when it is called.
 */
#include "src/view/eventsystem/boardgame-treasurehunt/registerLegacyTeasers.h"

#include <memory>

#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/boardgame-treasurehunt/superteaser.h"
#include "src/view/eventsystem/boardgame-treasurehunt/topteaser.h"

namespace {
// Shared key of both entries; the second argument tells them apart.
constexpr const char* kFolder = "boardgame-treasurehunt";
}

void registerBoardgameLegacyTeasers(LegacyTeaserRegistry& registry) {
    // The module's one super teaser; a new top teaser per opening.
    registry.addView(kFolder, "superteaser", [] { return boardSuperTeaser.get(); });
    registry.addView(kFolder, "topteaser", [] { return std::make_shared<BoardTopTeaser>(); });
}
