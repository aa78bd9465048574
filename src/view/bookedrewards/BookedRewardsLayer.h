#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What a booked purchase or reward brought: a full-screen darkener, a panel
// with the headline, a row of reward icons and a chip stack in front, and a
// close image; a tap continues. The timeline (ms from init): the content
// comes up from 300, the sound plays at 100, the close image and the
// blinking continue text show at 1000, and from 1500 a tap on the content
// continues too (before, only the close image does).
//
// The two overlays of this kind share it and differ in how they read their
// parameters, draw their icons and what continuing hands on.
class BookedRewardsLayer : public Overlay {
public:
    static constexpr std::int64_t kSoundMs = 100;
    static constexpr std::int64_t kContentInDelayMs = 300;
    static constexpr std::int64_t kContentInMs = 600;
    static constexpr std::int64_t kCloseInMs = 1000;
    static constexpr std::int64_t kContentTapsMs = 1500;
    static constexpr std::int64_t kLeaveMs = 600;
    static constexpr double kContentRise = 100;
    static constexpr double kContentDrop = 300;
    static constexpr double kPanelMargin = 50;
    static constexpr const char* kDiceRollGood = "inventory_dice-roll";

    ~BookedRewardsLayer() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The row's scale for n entries, when the row is wider than the panel
    // less 50: 4 gives 0.8, 5 0.65, 6 0.57, 7 or more 0.5, else 1.
    static double scaleFor(std::size_t entries);

    // What a test looks at and taps.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<engine::Group>& iconRow() const { return row_; }
    const std::shared_ptr<engine::DisplayObject>& panel() const { return panel_; }
    const std::shared_ptr<engine::DisplayObject>& chipStack() const { return chipStack_; }
    const std::shared_ptr<engine::DisplayObject>& closeImage() const { return close_; }
    const std::shared_ptr<kit::TextObject>& continueText() const { return continueText_; }
    const std::shared_ptr<kit::TextObject>& headline() const { return headline_; }
    std::size_t iconCount() const { return icons_.size(); }
    // The continue step; a tap on the close image or (from 1500 ms) on the content runs it.
    void continueLayer();

protected:
    // One icon of the row: its view, how wide it counts and how it goes.
    struct Icon {
        std::shared_ptr<engine::DisplayObject> view;
        double width = 0;
        std::function<void()> destroy;
    };
    virtual const char* name() const = 0;
    // Reads the parameters into the showing's goods and title; false: the
    // overlay has nothing to show (it then hides itself).
    virtual bool read(const OverlayParams& params, nlohmann::json& goods, std::optional<std::string>& title,
                      std::string& imagePrefix) = 0;
    // Builds the icons of the goods into the row, in order (invalid ones left
    // out).
    virtual std::vector<Icon> makeIcons(const nlohmann::json& goods, engine::Group& row) = 0;
    virtual double slotWidth() const = 0;
    virtual double rowShift() const { return 0; }
    // At the continue tap (hand-overs) and once the overlay is hidden.
    virtual void onContinue() {}
    virtual void afterHidden() {}
    // Whether continuing leads to an offer or a wheel, so the board game waits.
    virtual bool leadsOn() const { return false; }
    // Hides the overlay 15 ms after init (nothing to show).
    void hideSoon();

private:
    std::shared_ptr<engine::Group> view_, content_, row_;
    std::shared_ptr<engine::DisplayObject> darkener_, panel_, chipStack_, close_;
    std::shared_ptr<kit::TextObject> headline_, continueText_;
    std::shared_ptr<TweenGroup> tweens_;
    std::vector<Icon> icons_;
    std::size_t diceRolls_ = 0;  // goods that open the board game afterwards
    bool contentTaps_ = false;
    bool shown_ = false;  // between init and destroy

    void build(const nlohmann::json& goods, const std::optional<std::string>& title, const std::string& imagePrefix);
    void layoutRow(const nlohmann::json& goods, double panelWidth);
    void startTimeline();
    void blink(bool out);
};
