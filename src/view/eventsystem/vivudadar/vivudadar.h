#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

namespace kit {
class TextObject;
}

// The ball-drop board: darkener, the two backgrounds, the close button, the
// glyph strips running round the board, the side doors and the start screen
// with its two mode plates. One board is current at a time; the games that
// the chosen mode builds reach it through the mode hook.
class VivudaDarView : public std::enable_shared_from_this<VivudaDarView> {
public:
    enum class Mode { Normal = 1, Risk = 2 };
    // Builds the chosen game on the board, 500 ms after the choice.
    using ModeHook = std::function<void(VivudaDarView& board, Mode mode)>;

    static constexpr std::int64_t kGlyphSweepMs = 3000, kDoorGlowMs = 4000, kPulseMs = 1000, kBuildGameMs = 500;
    static constexpr const char* kMask = "assets/masks/vivudadar/hiero_mask.png";

    // Makes the new board the current one.
    static std::shared_ptr<VivudaDarView> create();
    // The board the per-frame step drives; null when none is (after a close).
    static std::shared_ptr<VivudaDarView> current();
    static void setModeHook(ModeHook hook);

    ~VivudaDarView();

    void init(bool playIntroSound);
    void addToParent(engine::Group& parent, double x, double y);
    // Removes the view and sends one heartbeat, once.
    void destroy();
    // The close button's tap: no board current, all sounds stopped, the
    // overlay closed (which destroys the board).
    void close();

    void createCloseButton();
    // The four strips in the normal or the risk look, replacing those shown.
    void createGlyphs(bool risk);
    void createStartGame();
    // The first choice of a play button counts; the others do nothing.
    void chooseMode(Mode mode);

    // What the board holds (tests and the games read these).
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweens() const { return tweens_; }
    const std::shared_ptr<engine::Group>& glyphs() const { return glyphs_; }
    const std::shared_ptr<engine::DisplayObject>& normalBackground() const { return bgNormal_; }
    const std::shared_ptr<engine::DisplayObject>& riskBackground() const { return bgRisk_; }
    const std::shared_ptr<engine::Group>& startLayer() const { return startLayer_; }
    const std::shared_ptr<engine::Group>& header() const { return header_; }
    const std::shared_ptr<engine::Group>& normalButton() const { return normalButton_; }
    const std::shared_ptr<engine::Group>& riskButton() const { return riskButton_; }
    const std::shared_ptr<kit::TextObject>& normalButtonText() const { return normalButtonText_; }
    const std::shared_ptr<kit::TextObject>& riskText() const { return riskText_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& startBugs() const { return startBugs_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& highlights() const { return highlights_; }
    // Door glyphs: normal left, normal right, risk left, risk right.
    const std::array<std::shared_ptr<engine::DisplayObject>, 4>& doorGlyphs() const { return doorGlyphs_; }
    const std::array<std::shared_ptr<engine::Group>, 2>& doors() const { return doors_; }
    Mode modeChosen() const { return mode_; }
    bool hasChosen() const { return chosen_; }
    bool isDestroyed() const { return destroyed_; }
    int glyphSweeps() const { return glyphSweeps_; }
    int doorGlows() const { return doorGlows_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit VivudaDarView(Key);

private:
    static ModeHook& modeHook();
    void buildNormalPlate(engine::Group& layer);
    void buildRiskPlate(engine::Group& layer);
    void buildSideDoors();
    void startDoorGlow();
    void leaveStartScreen(Mode mode);
    // A delayed step or repeat that acts only while this board's view lives.
    std::function<void()> whileAlive(std::function<void(VivudaDarView&)> step);

    std::shared_ptr<engine::Group> view_, glyphs_, startLayer_, header_, normalPlate_, riskPlate_;
    std::shared_ptr<engine::Group> normalButton_, riskButton_;
    std::shared_ptr<TweenGroup> tweens_, glyphTweens_;
    std::shared_ptr<engine::DisplayObject> bgNormal_, bgRisk_;
    std::shared_ptr<kit::TextObject> normalButtonText_, riskButtonText_, riskText_;
    std::vector<std::shared_ptr<engine::DisplayObject>> startBugs_, highlights_;
    std::array<std::shared_ptr<engine::DisplayObject>, 4> doorGlyphs_;
    std::array<std::shared_ptr<engine::Group>, 2> doors_;
    // The inner handles (normal left, right, risk left, right) and the risk
    // outer handles (left, right): the mode choice moves and shows them.
    std::array<std::shared_ptr<engine::DisplayObject>, 4> innerHandles_;
    std::array<std::shared_ptr<engine::DisplayObject>, 2> riskOuterHandles_;
    std::array<bool, 3> finished_ = {false, false, false};
    Mode mode_ = Mode::Normal;
    bool chosen_ = false;
    bool destroyed_ = false;
    int glyphSweeps_ = 0, doorGlows_ = 0;
};
