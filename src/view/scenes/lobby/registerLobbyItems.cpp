/*
 * Ties each lobby module name to the function that makes it. The main lobby looks up the module
 * picked by chooseLobbyItem here and leaves an entry out, with a warning, when its name is not
 * registered, so a new kind of item needs a line below. The slot-back entry is the exception, as
 * the scene builds it itself.
 */
#include <nlohmann/json.hpp>

#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/freespinBadge.h"
#include "src/view/scenes/lobby/gameIcon-realVuzidi.h"
#include "src/view/scenes/lobby/gameIcon-v2.h"
#include "src/view/scenes/lobby/gameIcon.h"
#include "src/view/scenes/lobby/gameIconBigJackpot.h"
#include "src/view/scenes/lobby/gameIconJackpot.h"
#include "src/view/scenes/lobby/gameIconJackpotTolvane.h"
#include "src/view/scenes/lobby/gameIconPrizepot.h"
#include "src/view/scenes/lobby/gameIconVipJackpot.h"
#include "src/view/scenes/lobby/listEntries.h"
#include "src/view/scenes/lobby/lock.h"

void registerLobbyItems(LobbyItemRegistry& registry) {
    using namespace lobbymodules;
    registry.addItem(kGameIcon, newGameIcon);
    registry.addItem(kGameIconV2, newGameIconV2);
    registry.addItem(kGameIconRealVuzidi, newGameIconRealVuzidi);
    registry.addItem(kVipIcon, newVipIcon);
    registry.addItem(kGameIconJackpot, newGameIconJackpot);
    registry.addItem(kGameIconJackpotTolvane, newGameIconJackpotTolvane);
    registry.addItem(kGameIconVipJackpot, newGameIconVipJackpot);
    registry.addItem(kGameIconPrizepot, newGameIconPrizepot);
    registry.addItem(kGameIconBigJackpot, newGameIconBigJackpot);
    registry.addItem(kSeperator, newSeperator);
    registry.addItem(kBackIcon, newBackIcon);
    registry.addItem(kBlank, newBlank);
    // A lock is made from LobbyLockParams and not from a game record, so it has a registration
    // call of its own.
    registry.addLock(kLock, newLockBadge);
    registry.addFreeSpinDisplay(kFreespinBadge, newFreeSpinBadge);
}
