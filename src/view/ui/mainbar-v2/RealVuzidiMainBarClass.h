#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/BarLinks.h"

class TweenGroup;
class WalletRealVuzidiComponentClass;
namespace kit {
class TouchGroupButton;
}

// The real-money lobby's top bar, made only in the edition that has it:
// the real-money wallet and the button into the cashier, on a strip at the
// foot of the screen, in the place of the social lobby's bottom bar. It is up while the screen frame shows the bars and the
// real-money lobby is on, following the lobby switch; it has no chip rain.
class RealVuzidiMainBarClass : public TopBarLink {
public:
    static constexpr const char* kModule = "src.view.ui.mainbar-v2.RealVuzidiMainBarClass";
    static constexpr const char* kListener = "realVuzidiMainBar";
    static constexpr const char* kWalletTag = "realVuzidiMainBarWallet";
    static constexpr const char* kBackground = "real-vuzidi/mainbar/bar_bg";
    static constexpr const char* kCashierImage = "real-vuzidi/mainbar/btn_cashier";
    static constexpr const char* kCashier = "realmoneybar.cashier";
    static constexpr const char* kHistory = "realmoneybar.history";
    static constexpr double kHeight = 34;  // content units

    RealVuzidiMainBarClass();
    ~RealVuzidiMainBarClass() override;
    RealVuzidiMainBarClass(const RealVuzidiMainBarClass&) = delete;
    RealVuzidiMainBarClass& operator=(const RealVuzidiMainBarClass&) = delete;

    // Builds the bar, hidden; a bar built before is taken down first.
    void init() override;
    bool isInited() const override { return inited_; }
    void show() override;
    void hide(bool atOnce = false) override;
    // While waiting the cashier button rests.
    void showWaitState(bool waiting) override;
    // Takes the bar down with the logged-out player's listeners.
    void reset() override;

    // Whether the bar is up on screen now.
    bool realMoneyBarShown() const;
    bool isInWaitState() const { return waiting_; }
    // Null before init.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    WalletRealVuzidiComponentClass* getWalletComponent() const { return wallet_.get(); }

private:
    void build();
    void takeDown();
    // Up when the frame shows the bars and the real-money lobby is on.
    void follow(bool atOnce);
    void onCashier();
    void onHistory();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<WalletRealVuzidiComponentClass> wallet_;
    std::shared_ptr<kit::TouchGroupButton> cashier_, history_;
    bool inited_ = false, frameShows_ = false, waiting_ = false;
};

extern engine::Global<RealVuzidiMainBarClass> mainRealVuzidiBar;
