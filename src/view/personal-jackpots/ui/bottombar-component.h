#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Paint.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

class CoinEffects;
namespace pjpkit {
class NumbersLayer;
}

// The personal jackpot's entry of the bottom bar: the amount with its coin,
// the jackpot's and the next number's bars, the count of lucky numbers and
// the info button. A booster shows the amount, the booster and the next
// increase in turn. The amount and the count open the lucky-numbers layer.
class PJPBottomBarComponent : public BottomBarEntry {
public:
    static constexpr const char* kModule = "src.view.personal-jackpots.ui.bottombar-component";
    static constexpr const char* kAmount = "pjp.bottombar.amount";
    static constexpr const char* kCount = "pjp.bottombar.count";
    static constexpr const char* kInfo = "pjp.bottombar.info";
    static constexpr std::int64_t kFaceMs = 2000;
    // The faces of a boosted bar, 0 at rest.
    enum Face { Resting = 0, Amount = 1, Booster = 2, Increment = 3 };

    PJPBottomBarComponent();
    ~PJPBottomBarComponent() override;
    void destroy() override;
    const std::string& module() const { return module_; }
    // Taps on the amount or the count.
    int taps() const { return taps_; }

    void showNumbersLayer();
    void hideNumbersLayer();
    const std::shared_ptr<pjpkit::NumbersLayer>& numbersLayer() const { return layer_; }

    // Where a bar's fill of width w stands for p percent: p percent shows from the left.
    static double fillX(double width, double percent) { return -width + width * percent / 100; }
    double bottomBarNumberFillX() const;
    double bottomBarJackpotFillX() const;
    bool bottomBarBoosted() const;
    bool arrowsRunning() const { return arrowsRunning_; }
    int face() const { return textCase_; }
    int flashes() const { return flashes_; }
    std::string bottomBarAmountText() const;
    std::string bottomBarCountText() const;
    std::string bottomBarBoosterText() const;
    // The turning coin's angle; whether the coin and both bars are masked.
    double coinTurn() const;
    const engine::Paint& amountPaint() const;
    bool bottomBarClipped() const;

private:
    void onUpdate();
    void tick();
    void toggle();
    void showFace(bool amount, bool booster, bool increment);
    void startArrows();
    void stopArrows();
    void slideArrow(std::size_t index);

    std::string module_ = kModule;
    std::shared_ptr<engine::Group> numberBar_, jackpotBar_, arrows_, coin_;
    std::shared_ptr<engine::DisplayObject> numberFill_, numberGlow_, jackpotFill_, boostedFill_, jackpotGlow_;
    std::shared_ptr<kit::TextObject> amount_, amountFlash_, count_, increment_, booster_;
    std::shared_ptr<pjpkit::NumbersLayer> layer_;
    std::shared_ptr<CoinEffects> coins_;
    std::shared_ptr<engine::DisplayObject> chipIcon_;
    engine::Handle listener_;
    std::string lastAmount_;
    double barWidth_ = 0;
    int textCase_ = 0;
    int flashes_ = 0;
    int taps_ = 0;
    bool arrowsRunning_ = false;
};
