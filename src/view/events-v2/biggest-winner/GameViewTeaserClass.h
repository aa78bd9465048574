#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
}
class ProgressRing;
class TeaserClassRegistry;

// The biggest-winner panel beside the slot: the task, the next step of the
// ladder with its win and, in this default class, the climb-down ring; its
// event button opens the win overview, its logo and info button the help.
class GameViewTeaserBiggestWinner : public GameViewBaseClass {
public:
    static constexpr const char* kRing = "bigwinner.ring";
    static constexpr const char* kEventButton = "bigwinner.eventButton";
    static constexpr const char* kPlaceholder = "999 999 999";
    static constexpr std::int64_t kFlashEveryMs = 10000;

    GameViewTeaserBiggestWinner(std::string teaserSlug, GameViewFrameClass* frame);
    void inView(bool state) override;
    void destroy() override;
    // Follows the ladder: the amount when the next step changed, the ring always.
    void update();
    void flashAnimation();

    // What tests look at.
    std::string stepAmountText() const;
    const std::shared_ptr<kit::TextObject>& amount() const { return amount_; }
    const std::shared_ptr<ProgressRing>& ring() const { return ring_; }
    const std::string& listenerTag() const { return tag_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;
    // The inferno panel: no ring, the display panel behind the next step,
    // the sprites above the background.
    virtual bool inferno() const { return false; }
    virtual void addOwnPictures(BulkImageList& list);
    virtual void buildAboveBackground(BulkImageList& list);
    virtual void afterBuild() {}
    virtual void onInView(bool state);

private:
    std::string tag_;
    std::shared_ptr<engine::DisplayObject> flashImg_;
    std::shared_ptr<ProgressRing> ring_;
    std::shared_ptr<kit::TextObject> amount_;
    double shownStep_ = 0;
    bool listening_ = false;

    void buildTimer(BulkImageList& list, engine::Group& content);
    void buildNextStep(BulkImageList& list, engine::Group& content, double width);
};

// The biggest-winner flag of the minimised side bar.
class GameViewMiniTeaserBiggestWinner : public GameViewMiniBaseClass {
public:
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};

// The panels and flags of the sources "biggest-winner" and "biggest-winner-inferno".
void registerBigWinnerTeasers(TeaserClassRegistry& teasers);
