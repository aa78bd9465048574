#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
}
class TeaserClassRegistry;
class SnowFlakesClass;

// Where one briefcase of the card's pile lands: offsets from the pile's
// anchor, its drawing depth (lower is in front), mirrored or not, and the
// shadow (1 to 3, 0 for none) shown under it.
struct BriefcasePileSlot {
    double x, y;
    int depth;
    bool mirrored;
    int shadow;
};

// What tells the card of one theme from another's.
struct BriefcaseCardLook {
    std::string source;     // the teaser source and module folder
    std::string textGroup;  // "dealnodeal." ahead of the texts
    std::string countHex;   // the collected count
    std::vector<BriefcasePileSlot> slots;
    // The torch, fog and glow balls instead of the lamp; the cases of the
    // build set in place; the arrow in front of pile and counter.
    bool torch = false;
    // Snow falling over the card.
    bool snow = false;
    // The play-now text on the arrow: its size, and its glow (none: a black
    // shadow).
    double playNowSize = 11;
    std::string playNowGlowHex;
};

// The briefcase game's card beside the running slot: the pile of the
// collected briefcases with its counter, the bar toward the next one and the
// task line; the open door and the play-now arrow once all are collected.
// A tap on it opens the game, one on its logo or info button the help.
class GameViewTeaserDealNoDeal : public GameViewBaseClass {
public:
    static constexpr double kCaseAboveY = -300;
    static constexpr double kFillSliver = 20;
    static constexpr std::int64_t kSnowFromMs = 500;

    GameViewTeaserDealNoDeal(std::string teaserSlug, GameViewFrameClass* frame, const BriefcaseCardLook& look);
    ~GameViewTeaserDealNoDeal() override;

    // A showing after a record that needs more cases than were asked for
    // loads the card again.
    void inView(bool state) override;
    void destroy() override;
    void onTap();
    // Follows the game's counts; run on every change of the game.
    void update();
    // Every case back above the card, the counter at "0".
    void reset();
    void addBriefCase(int id);
    // Lets the snow fall from 500 ms on.
    void addSnowflakes();

    // The fill's x for a fill width and a progress from 0 to 1.
    static double fillX(double width, double progress) {
        return -width + (width - kFillSliver) * progress + kFillSliver;
    }

    // What is shown (tests read these).
    int progress() const { return progress_; }
    // The loaded case of that number (from 1); null when none.
    std::shared_ptr<engine::DisplayObject> briefcase(int id) const;
    const std::shared_ptr<engine::DisplayObject>& shadow(int number) const { return shadows_.at(number - 1); }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<engine::DisplayObject>& openDoor() const { return doorOpen_; }
    const std::shared_ptr<engine::Group>& pile() const { return pile_; }
    const std::shared_ptr<engine::Group>& arrow() const { return arrow_; }
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }
    const std::shared_ptr<engine::DisplayObject>& info() const { return info_; }
    std::string briefcaseTeaserCounterText() const;
    std::string briefcaseTeaserTaskText() const;
    const std::shared_ptr<SnowFlakesClass>& snowFlakes() const { return snowFlakes_; }
    bool isSnowing() const { return static_cast<bool>(snowFlakesFraming_); }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void buildTaskPlate(BulkImageList& list);
    void buildArrow(BulkImageList& list);
    void buildAtmosphere(BulkImageList& list);
    void buildCounter(BulkImageList& list);
    void buildPile(BulkImageList& list);
    void animateTorch(BulkImageList& list);
    void animateGlowBalls();
    void showCollected(bool all);
    // The cases to ask pictures for: the needed count, at most the slots.
    int casesWanted() const;
    std::string text(const std::string& key) const;
    void stopSnow();

    const BriefcaseCardLook& look_;
    int progress_ = 0;
    int requestedCases_ = 0;
    bool listening_ = false;
    std::shared_ptr<engine::Group> plate_, lamp_, arrow_, counter_, shadowGroup_, pile_, logo_, atmosphere_;
    std::shared_ptr<engine::DisplayObject> fill_, check_, doorOpen_, doorClosed_, info_, fog_;
    std::shared_ptr<kit::TextObject> task_, count_, max_;
    std::vector<std::shared_ptr<engine::DisplayObject>> cases_, shadows_, glowBalls_;
    std::shared_ptr<SnowFlakesClass> snowFlakes_;
    engine::Handle snowFlakesFraming_;
};

// The game's flag in the folded frame: a light flash when the game changed
// while another card is current; the Halloween flag only for a changed
// collected count, and then with the badge at 1.
class GameViewMiniTeaserDealNoDeal : public GameViewMiniBaseClass {
public:
    GameViewMiniTeaserDealNoDeal(std::string teaserSlug, bool countChangesOnly);
    ~GameViewMiniTeaserDealNoDeal() override;

    void destroy() override;
    void update();
    int flashes() const { return flashes_; }
    bool listening() const { return listening_; }

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    bool countChangesOnly_;
    bool listening_ = false;
    int noted_ = 0;
    int flashes_ = 0;
};

namespace briefcasecards {
const BriefcaseCardLook& dealnodeal();
const BriefcaseCardLook& halloween();
const BriefcaseCardLook& winter();
}  // namespace briefcasecards

// The cards and flags of every theme under their sources.
void registerBriefcaseTeasers(TeaserClassRegistry& teasers);
