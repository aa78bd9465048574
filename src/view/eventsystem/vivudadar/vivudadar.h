#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "utils/JsonBox.h"

class TweenGroup;
class CoinFountain;

namespace engine {
struct TouchEvent;
}

namespace kit {
class TextObject;
}

// The wallet the risk game asks for, from the event's "risk_min_wallet".
std::int64_t balldropRiskMinimum(const nlohmann::json& value);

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

    // --- The games (both modes share slots, bugs, prize line and drop) ---
    struct Bug {
        std::shared_ptr<engine::Group> view;
        int slot = 0;  // 1 to 5
        bool dragging = false;
    };
    static constexpr std::array<double, 5> kSlotX = {-85, -42, 0, 43, 86};
    static constexpr double kBoardScale = 0.37;
    // The index of the point nearest to (x, y); a tie goes to the lower one.
    static std::size_t distanceFrom(double x, double y, const std::vector<std::pair<double, double>>& points);
    static void sortTable(std::vector<std::shared_ptr<Bug>>& list);
    // The per-frame step, registered once with the engine: it replays the
    // drop of the current board on every second frame.
    static void gameLoop();
    static void registerGameLoop();

    void createNormalGame();
    void createRiskGame();
    std::shared_ptr<Bug> createBug(engine::Group& parent, double x, double y, bool risk);
    bool isPositionBlocked(int slot) const;
    void createPrizeLine(bool risk);
    // A tap on the placer at (x, y) from the board's centre; true when a bug was placed.
    bool placeAt(double x, double y);
    void tapDrop();
    void startNormalGame();
    std::shared_ptr<engine::Group> createWinLayer();
    void collect();

    const std::vector<std::shared_ptr<Bug>>& bugs() const { return bugList_; }
    const std::shared_ptr<engine::DisplayObject>& placer() const { return placer_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& markers() const { return markers_; }
    const std::shared_ptr<engine::Group>& dropButton() const { return dropButton_; }
    const std::shared_ptr<engine::Group>& prizeLine() const { return prizeLine_; }
    const std::shared_ptr<engine::Group>& winLayer() const { return winLayer_; }
    const std::shared_ptr<CoinFountain>& coins() const { return coins_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return collectButton_; }
    const std::shared_ptr<kit::TextObject>& hintInfo() const { return hintInfo_; }
    const std::shared_ptr<kit::TextObject>& winAmount() const { return winAmount_; }
    bool isDropRunning() const { return dropRunning_; }
    int dropStep() const { return dropStep_; }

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
    void buildPlacer(bool risk);
    void createGameHint();
    void updateHint();
    void runStartFunction();
    void onPlayReply(const nlohmann::json& reply);
    void startDropWhenReady();
    void replayStep();
    void dragBug(const std::shared_ptr<Bug>& bug, const engine::TouchEvent& event);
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
    std::vector<std::shared_ptr<Bug>> bugList_;
    JsonBox gameData_;  // the play reply's ballData, null until it arrives
    std::shared_ptr<engine::DisplayObject> placer_, pinArray_, arrow_;
    std::vector<std::shared_ptr<engine::DisplayObject>> markers_;
    std::shared_ptr<engine::Group> hint_, dropButton_, prizeLine_, winLayer_, collectButton_;
    std::shared_ptr<CoinFountain> coins_;  // the win layer's chips, stepping with the replayed frames
    std::shared_ptr<kit::TextObject> hintInfo_, winAmount_;
    std::size_t maxBugs_ = 3;
    bool dropTapped_ = false, dropDue_ = false, dropRunning_ = false, collecting_ = false;
    int dropStep_ = 0;
    double offsetX_ = 0, offsetY_ = 0;
    Mode mode_ = Mode::Normal;
    bool chosen_ = false;
    bool destroyed_ = false;
    int glyphSweeps_ = 0, doorGlows_ = 0;
};
