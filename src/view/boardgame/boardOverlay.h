#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/factory/base-overlay.h"

class BoardDecoration;
class BoardDices;
class BoardField;
class BoardHelpButton;
class BoardInfoBubble;
class BoardSetup;
class BoardToken;
class BoardTreasure;
class InteractionBar;
class BoardPiece;

// The board game's screen: the board larger than the screen, dragged about,
// with its fields, token, scenery and the stage's treasure; the interaction
// bar with the roll button; and the play-out of every roll the server
// answers: dice, prize layers, the walk, and at the last field the
// treasure, its prizes and the next stage. It decides nothing about the
// game; it plays out what the manager hands it.
class BoardOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kCameraMs = 1500, kHopMs = 1000;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests look at.
    const std::shared_ptr<engine::Group>& boardLayer() const { return board_; }
    const std::shared_ptr<engine::Group>& topLayer() const { return top_; }
    const std::shared_ptr<InteractionBar>& bar() const { return bar_; }
    const std::shared_ptr<BoardToken>& token() const { return token_; }
    const std::shared_ptr<BoardTreasure>& treasure() const { return treasure_; }
    const std::shared_ptr<BoardDices>& dices() const { return dices_; }
    const std::shared_ptr<BoardInfoBubble>& noRollsInfo() const { return noRollsInfo_; }
    std::shared_ptr<BoardDecoration> decoration(const std::string& id) const;
    const std::vector<std::shared_ptr<BoardPiece>>& openLayers() const { return layers_; }
    int shownStage() const { return stage_; }
    int tokenFieldId() const { return fieldId_; }
    bool isTokenAnimating() const { return tokenAnimation_; }
    bool isDragging() const { return static_cast<bool>(dragFrame_); }
    // The board point in the screen's centre.
    double cameraX() const;
    double cameraY() const;
    // Moves the board by (dx, dy) as one frame of a drag does.
    void dragBy(double dx, double dy);

private:
    using Step = std::function<void()>;

    void build();
    void buildTreasure();
    // A step that runs only while this showing is open.
    Step guarded(Step step);
    void moveCamera(double x, double y, bool animated, Step done);
    void moveToField(int id, bool animated, bool cameraAnimated, Step done);
    void openingAnimation();
    void refresh();
    void onRoll(const nlohmann::json& dice, const nlohmann::json& steps, const nlohmann::json& stage);
    void showPrizes(std::vector<int> prizeDice, std::size_t index, Step done);
    // The path is shared, not copied, from step to step; ids of no field are passed over in a
    // loop, so a long path of unknown fields neither deepens the stack nor copies itself.
    void walk(std::shared_ptr<const std::vector<int>> ids, std::size_t index, Step done);
    void walkEnded(const nlohmann::json& stage);
    void changeStage(int replyStage);
    void animateDecoration(const std::string& id);
    void hideInfos();
    void updateAmbientSounds();
    void stopDrag();
    void onBackgroundTouch(const engine::TouchEvent& event);
    std::shared_ptr<BoardField> fieldById(int id) const;
    int lastFieldId() const;

    std::string theme_;
    BoardSetup* setup_ = nullptr;
    int stage_ = 1, fieldId_ = 1;
    std::shared_ptr<int> alive_;
    std::shared_ptr<engine::Group> board_, interface_, top_, treasureLayer_;
    std::shared_ptr<engine::DisplayObject> background_, closeButton_;
    std::vector<std::shared_ptr<BoardField>> fields_;
    std::vector<std::shared_ptr<BoardDecoration>> decorations_;
    std::vector<std::shared_ptr<BoardPiece>> layers_;
    std::shared_ptr<BoardTreasure> treasure_;
    std::shared_ptr<BoardToken> token_;
    std::shared_ptr<BoardHelpButton> help_;
    std::shared_ptr<InteractionBar> bar_;
    std::shared_ptr<BoardDices> dices_;
    std::shared_ptr<BoardInfoBubble> noRollsInfo_, specialItemsInfo_;
    std::shared_ptr<TweenGroup> camera_;
    bool tokenAnimation_ = false, fingerDown_ = false;
    double lastX_ = 0, lastY_ = 0, gatheredX_ = 0, gatheredY_ = 0;
    engine::Handle dragFrame_{};
    nlohmann::json diceRecords_;
};
