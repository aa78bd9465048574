#include "src/view/events-v2/daily-bonus-calendar/addon/xmas-box/GiftBoxOpener.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/data/vo/InventoryItem.h"
#include "src/manager/dbcManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/loginSession.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"

engine::Global<GiftBoxOpener> giftBoxOpener;

namespace {
constexpr const char* kListenerTag = "xmas-box.opener";
}  // namespace

void GiftBoxOpener::start() {
    offered_.clear();
    waitingForCalendarLogged_ = false;
    // Quiet once this login's session ends: the next login starts it again.
    inventoryManager->addRefreshListener(kListenerTag, [session = loginSession->token()] {
        if (LoginSession::isLive(session) && giftBoxOpener.exists()) giftBoxOpener->check();
    });
    check();
}

void GiftBoxOpener::check() {
    for (const char* slug : kBoxes) {
        const auto& item = inventoryManager->getActiveItem(slug);
        if (!InventoryItem::isHeld(item)) {
            // Used (or never won): the next box of this size opens again.
            offered_.erase(slug);
            continue;
        }
        if (offered_.count(slug)) continue;
        // The add-on is drawn in the running calendar's theme; without one
        // the box waits for a later inventory.
        auto* classic = dbcManager.exists() ? dynamic_cast<dbc::ClassicManager*>(dbcManager->running()) : nullptr;
        if (!classic || !classic->isActive()) {
            if (!waitingForCalendarLogged_) {
                engine::log::info(std::string("gift box: ") + slug + " waits for the calendar, whose theme it is drawn in");
            }
            waitingForCalendarLogged_ = true;
            continue;
        }
        offered_.insert(slug);
        engine::log::info(std::string("gift box: opening ") + slug);
        classic->showAddon(kAddon, nlohmann::json{{"slug", slug}, {"item", item}});
    }
}
