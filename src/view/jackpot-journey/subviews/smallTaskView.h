#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/jackpot-journey/journeyRecords.h"

class TweenGroup;

// One task row of a task view: running (bar and the joker finish),
// achieved (the reward and a tap to collect) or collected (final). It
// follows the manager's "updateTaskProgress" for its own task id.
class JourneyTaskRow : public std::enable_shared_from_this<JourneyTaskRow> {
public:
    static constexpr const char* kName = "jj.taskrow";
    static constexpr std::size_t kSmallTitleFrom = 45;

    static std::shared_ptr<JourneyTaskRow> create(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens,
                                                  const nlohmann::json& nodeSlug, const journey::TaskVO& task,
                                                  bool isVideoTask);
    JourneyTaskRow(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, nlohmann::json nodeSlug,
                   journey::TaskVO task, bool isVideoTask);
    ~JourneyTaskRow();
    JourneyTaskRow(const JourneyTaskRow&) = delete;
    JourneyTaskRow& operator=(const JourneyTaskRow&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getHeight() const;
    void hideView() { destroy(); }
    void showView() {}
    void destroy();
    void updateProgress(const nlohmann::json& taskIds);
    // The same at the next frame, once however often it is asked for meanwhile.
    void updateSoon(const nlohmann::json& taskIds);

    // What the row shows (tests read these).
    const std::string& drawnState() const { return drawn_; }
    const journey::TaskVO& task() const { return task_; }
    bool jokerFaceShown() const { return jokerShown_; }
    double titleSize() const { return titleSize_; }
    bool isDestroyed() const { return destroyed_; }

private:
    void draw(bool update);
    void clearState();
    void drawRunning();
    void drawAchieved(bool animated);
    void drawCollected(bool animated);
    void enterFromRight();
    // The task's valid reward icons without texts at x; the last one's view and record.
    std::pair<std::shared_ptr<engine::DisplayObject>, const nlohmann::json*> placeRewardIcons(double x);
    void showJokerFace(bool shown);
    void collect();
    std::shared_ptr<engine::DisplayObject> stateBackground(const char* picture, std::function<void()> onTap = {});
    std::function<void()> whileAlive(std::function<void(JourneyTaskRow&)> fn);

    nlohmann::json nodeSlug_;
    journey::TaskVO task_;
    bool video_;
    std::string drawn_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, state_, defaultFace_, jokerFace_;
    std::shared_ptr<engine::DisplayObject> background_, fill_, faceSwitch_;
    double fillWidth_ = 0, titleSize_ = 0;
    int listener_ = 0;
    bool jokerShown_ = false, finishing_ = false, collecting_ = false, destroyed_ = false, updatePending_ = false;
};
