#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"

// The lobby's bars as the screen frame, the player store and the casino
// socket call them. The bars are lobby screens built above these layers;
// the casino start-up links them here when it makes them (linkLobbyBars),
// and a bar unlinks itself when it goes. Until then no bar is found and
// every call through the links is skipped.

// The top bar.
class TopBarLink {
public:
    virtual ~TopBarLink() = default;
    // Builds the bar, hidden; the casino start calls it after each login.
    virtual void init() {}
    virtual bool isInited() const = 0;
    virtual void show() = 0;
    virtual void hide(bool atOnce = false) = 0;
    virtual void showWaitState(bool waiting) = 0;
    virtual void reset() = 0;
    // Plays the chip rain of a collected bonus; onComplete runs once at its
    // end, at once for a bar that has no rain.
    virtual void bigChipRain(const nlohmann::json& /*params*/, std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }
    // Where the wallet's coin icon is, in content coordinates (where coins
    // fly to); none when the bar has no wallet.
    virtual std::optional<std::pair<double, double>> coinIconPosition() const { return std::nullopt; }
    // The wallet display lent to an overlay, which inserts it above its
    // darkener; its next update is shown as a chip rain when asked. Null
    // without a wallet. resetWalletComponentDisplay takes it back.
    virtual std::shared_ptr<engine::Group> lendWallet(bool /*chipRain*/) { return nullptr; }
    virtual void resetWalletComponentDisplay() {}
    // The group that frames over the slot ride in, and the bar's height;
    // none and 0 for a bar without one.
    virtual std::shared_ptr<engine::Group> getTopBarGroup() const { return nullptr; }
    virtual double getTopBarHeight() const { return 0; }
    // The back button's view, lent to a frame that puts it in its own group;
    // resetBackbuttonComponentDisplay takes it back. Null without one.
    virtual std::shared_ptr<engine::Group> getBackbuttonComponentView(bool /*flag*/) { return nullptr; }
    virtual void resetBackbuttonComponentDisplay() {}
};

// The bottom bar and the side bar.
class StripBarLink {
public:
    virtual ~StripBarLink() = default;
    virtual void show() = 0;
    virtual void hide(bool atOnce = false) = 0;
};

struct BarLinks {
    TopBarLink* mainBar = nullptr;
    // The real-money lobby's top bar, in the edition that has one.
    TopBarLink* realMoneyBar = nullptr;
    StripBarLink* bottomBar = nullptr;
    StripBarLink* sideBar = nullptr;

    // The top bar once it is initialised, else null.
    TopBarLink* initedMainBar() const { return mainBar && mainBar->isInited() ? mainBar : nullptr; }
    TopBarLink* initedRealMoneyBar() const {
        return realMoneyBar && realMoneyBar->isInited() ? realMoneyBar : nullptr;
    }

    // A bar's clean-up: clears its link when it is the linked one.
    void unlink(const TopBarLink* bar);
    void unlink(const StripBarLink* bar);
};

extern engine::Global<BarLinks> barLinks;
