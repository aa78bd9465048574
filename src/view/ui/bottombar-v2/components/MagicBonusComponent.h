#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/ui/bottombar-v2/components/BottomBarEntry.h"

class InfoBubble;

// What both magic bonus buttons of the bottom bar share: the tick that
// switches once a second between the waiting look (with the clock counting
// down to the due time) and the due look (with the collect label), the
// info bubbles of a tap while waiting, the listeners of the language and of
// the video reduction, and the chips flying to the wallet.
//
// Exactly one look exists at a time; the looks are built only when the
// state changes. Without a held record the button waits with an empty clock.
class MagicBonusComponent : public BottomBarEntry {
public:
    static constexpr std::int64_t kTickMs = 1000;
    static constexpr std::int64_t kBubbleMs = 3000;
    static constexpr std::int64_t kCoinGapMs = 120;

    ~MagicBonusComponent() override;
    void destroy() override;

    const std::shared_ptr<kit::TextObject>& label() const { return label_; }
    const std::shared_ptr<kit::TextObject>& clock() const { return clock_; }
    const std::shared_ptr<engine::Group>& waitingLook() const { return waiting_; }
    const std::shared_ptr<engine::Group>& dueLook() const { return due_; }
    bool hasBubble() const { return bubble_ != nullptr; }
    bool magicBonusTapBlocked() const;
    int reducePresses() const { return reducePresses_; }
    // The tap, as the button runs it.
    void onTapComponent();
    // One tick now.
    void tick();

    // The sand clock of the waiting look, or the booster while a video can shorten the wait.
    static constexpr const char* kClockImage = "bottombar-v3/mb_clock";
    static constexpr const char* kBoostImage = "common/mb_boost";
    // The reduce button's name in a bubble, for taps.
    static constexpr const char* kReduceButton = "magicbonus.reduce";

protected:
    MagicBonusComponent(const char* module, const char* adListenerTag);
    // Builds the button over `icon` and runs the first tick; the derived
    // constructor calls it once its own fields are set.
    void start();

    virtual void buildWaitingLook(engine::Group& look) = 0;
    virtual void buildDueLook(engine::Group& look) = 0;
    // A tap on the due look when the bonus is due.
    virtual void onCollectTap() = 0;
    virtual void onAdState(const std::string& state) = 0;
    // The collect label's text after a language change.
    virtual std::string languageLabelSlug() const { return "magicbonus.collectnow"; }
    virtual std::string waitingBubbleText(bool reduction) const;

    void rebuildWaitingLook();
    void removeWaitingLook();
    void removeDueLook();
    // The button's place on the screen, dy points higher.
    std::pair<double, double> screenPoint(double dy) const;
    // `count` chips from (x, y) to the top bar's wallet icon, one every
    // 120 ms, each starting at `scale`. The owner's group spawns them (none
    // spawn after it ends); without an owner the module's group does.
    static void flyCoins(const std::shared_ptr<TweenGroup>& owner, std::pair<double, double> from, int count,
                         double scale);
    void block();
    void unblock();

    std::shared_ptr<engine::Group> icon_;
    std::shared_ptr<engine::Group> waiting_, due_;
    std::shared_ptr<kit::TextObject> label_, clock_;
    // Alive as long as the button; steps that may outlive it hold it weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

private:
    void openBubble();
    std::string adTag_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::shared_ptr<InfoBubble> bubble_;
    engine::Handle languageListener_;
    int reducePresses_ = 0;
};
