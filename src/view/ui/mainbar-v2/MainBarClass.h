#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/display/Forward.h"
#include "src/manager/uimanager/BarLinks.h"

class BigChipRain;
class SpinsFillBar;
class MainBarTeaserFrame;
class TweenGroup;
class WalletComponentClass;
namespace kit {
class TextObject;
class TouchGroupButton;
}  // namespace kit

// The lobby's top bar, one object for the whole run: the back button, the
// player's level, the chip wallet with the shop button on it, and room for
// the main-bar teaser carousel. Made before login, built by every casino
// start after a login (init) and taken down at logout (reset).
class MainBarClass : public TopBarLink {
public:
    static constexpr const char* kModule = "src.view.ui.mainbar-v2.MainBarClass";
    static constexpr const char* kWalletTag = "mainBarWallet";
    static constexpr const char* kLevelTag = "mainBarLevel";
    static constexpr double kHeight = 44;  // content units

    MainBarClass();
    ~MainBarClass() override;
    MainBarClass(const MainBarClass&) = delete;
    MainBarClass& operator=(const MainBarClass&) = delete;

    // Builds the bar, hidden; a bar built before is taken down first.
    void init() override;
    bool isInited() const override { return inited_; }
    void show() override;
    // With atOnce it is gone at once, else it fades out.
    void hide(bool atOnce = false) override;
    // While waiting the back button rests and a spinner turns beside it.
    void showWaitState(bool waiting) override;
    // Takes the bar down with the logged-out player's listeners; also before
    // any init.
    void reset() override;
    double getTopBarHeight() const override { return kHeight; }
    // The bar's own group; null before init.
    std::shared_ptr<engine::Group> getTopBarGroup() const override { return view_; }
    // The back button's view, lent to a frame that puts it in its own group;
    // resetBackbuttonComponentDisplay takes it back to its place and look.
    std::shared_ptr<engine::Group> getBackbuttonComponentView(bool flag) override;
    void resetBackbuttonComponentDisplay() override;
    // The bar's wallet; null before init.
    WalletComponentClass* getWalletComponent() const { return wallet_.get(); }
    // Puts a borrowed wallet view back at its place in the bar; nothing when
    // it is there.
    void resetWalletComponentDisplay() override;
    std::shared_ptr<engine::Group> lendWallet(bool chipRain) override;
    void bigChipRain(const nlohmann::json& params, std::function<void()> onComplete) override;
    std::optional<std::pair<double, double>> coinIconPosition() const override;

    bool isShown() const { return shown_; }
    bool isInWaitState() const { return waiting_; }
    // Where the main-bar teaser carousel goes; null before init.
    const std::shared_ptr<engine::Group>& teaserSlot() const { return teasers_; }
    // Something other than the carousel shows in the teaser place; the balance makes room for it.
    void setTeaserPlaceTaken(bool taken);
    // The carousel in that place; a new one at each init, so that after a
    // new login it follows the registry again. Null before init.
    const std::shared_ptr<MainBarTeaserFrame>& teaserFrame() const { return teaserFrame_; }
    // The spin-count bonus's fill bar; null before init or with the bonus off.
    const std::shared_ptr<SpinsFillBar>& spinsBar() const { return spins_; }

    static constexpr const char* kBackground = "mainbar-v2/mainbar_bg";
    static constexpr const char* kBackButton = "mainbar-v2/btn_back";
    static constexpr const char* kShopButton = "mainbar-v2/btn_shop";
    static constexpr const char* kLevelStar = "mainbar-v2/level_star";
    static constexpr const char* kSpinner = "common-v2/loader_rotator";

private:
    void build();
    void takeDown();
    void setLevel(double level);
    void onBack();
    void placeWallet();

    std::shared_ptr<engine::Group> view_, walletSlot_, teasers_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<WalletComponentClass> wallet_;
    std::shared_ptr<kit::TouchGroupButton> back_, shop_;
    std::shared_ptr<engine::DisplayObject> spinner_;
    std::shared_ptr<kit::TextObject> level_;
    std::shared_ptr<BigChipRain> rain_;
    std::shared_ptr<MainBarTeaserFrame> teaserFrame_;
    std::shared_ptr<SpinsFillBar> spins_;
    double backX_ = 0, backY_ = 0;
    bool inited_ = false, shown_ = false, waiting_ = false, teaserPlaceTaken_ = false;
};

extern engine::Global<MainBarClass> mainBar;
