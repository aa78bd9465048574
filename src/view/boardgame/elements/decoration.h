#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

// A piece of animated scenery from the theme's decoration record: it plays
// its steps, sounds and frames when touched, at random, when another
// decoration or a jump of the token sets it off, and sets off the
// decorations it names.
class BoardDecoration : public BoardPiece {
public:
    static constexpr std::int64_t kFrameMs = 70;
    // The steps of a decoration that stirs at random, on its own clock: a
    // scripted picture waits for them (a running fox passes under the
    // board's buttons for a moment).
    static constexpr const char* kStirTag = "boardgame.stir";
    // Starts the decoration of that id unless it is animating.
    using PlayDeco = std::function<void(const std::string& id)>;

    // Null without a record.
    static std::shared_ptr<BoardDecoration> create(const std::string& theme, const nlohmann::json& record,
                                                   PlayDeco playDecoCallback);

    const nlohmann::json& getConfig() const { return record_; }
    std::string getId() const;
    bool isTweening() const { return animating_; }
    // Ignored, callback and all, while it animates. `byItself`: started at
    // random, its steps tagged kStirTag.
    void animate(std::function<void()> onComplete = {}, bool byItself = false);
    const std::shared_ptr<engine::Group>& getAniImage() const { return images_; }
    void destroy() override;

    // The frame shown (0: the base picture), for tests.
    std::size_t currentFrame() const { return frame_; }

private:
    using BoardPiece::BoardPiece;
    void build();
    void applyRest();
    void showFrame(std::size_t frame);
    void stepFinished();
    void finish();
    void planCheck(std::int64_t minMs, std::int64_t maxMs);

    nlohmann::json record_;
    PlayDeco playDeco_;
    std::shared_ptr<engine::Group> images_;
    std::shared_ptr<engine::DisplayObject> base_;
    std::vector<std::shared_ptr<engine::DisplayObject>> frames_;
    std::shared_ptr<TweenGroup> steps_;
    std::function<void()> onComplete_;
    bool animating_ = false;
    std::size_t stepsStarted_ = 0, stepsDone_ = 0, frame_ = 0;
};
