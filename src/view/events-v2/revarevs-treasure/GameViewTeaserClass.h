/*
 * Holds the state of an in-game panel that puts one task at a time on screen. The widgets
 * belonging to the current task are grouped in one TaskPanel value, while the chest pictures,
 * arrows, counter and info button are separate members beside it. The two protected overrides are
 * loading hooks inherited from the base class. The accessors return references to the live
 * members, so a pointer read through them is null until its widget exists, and a caller that wants
 * to keep a widget must copy the shared_ptr.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/components/GameViewBaseClass.h"
#include "utils/kit/Interface.h"

// A forward declaration is enough for glimmer_, because a shared_ptr takes its deleter when it is
// filled.
class ParticleEffects;

// The treasure chest beside the running slot: one of its three tasks with a
// progress bar, arrows paging through the tasks, the chest with a light per
// finished task (or the "open" picture once it can be collected), the count
// of finished tasks, and taps that open the chest screen.
class GameViewTeaserRevarev : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.revarevs-treasure.GameViewTeaserClass";
    static constexpr const char* kListenerTag = "taskingame";
    static constexpr const char* kGlossTimer = "chestglowanim";
    static constexpr const char* kGloss = "common-v2/fx/shop_big_gloss";

    using GameViewBaseClass::GameViewBaseClass;
    void destroy() override;

    // What tests look at once built.
    int taskIndex() const { return index_; }
    // Gives 0, the default of TaskPanel::sort, while no task has been set.
    int shownTaskSort() const { return task_.sort; }
    const std::array<std::shared_ptr<engine::DisplayObject>, 3>& lights() const { return lights_; }
    const std::shared_ptr<engine::Group>& openPicture() const { return openGroup_; }
    const std::shared_ptr<kit::TextObject>& countText() const { return count_; }
    const std::shared_ptr<kit::TextObject>& percentText() const { return task_.percent; }
    const std::shared_ptr<engine::DisplayObject>& completeIcon() const { return task_.complete; }
    const std::shared_ptr<engine::Group>& taskTexts() const { return task_.texts; }
    const std::shared_ptr<engine::DisplayObject>& symbolPicture() const { return task_.symbol; }
    // Two chest areas are kept, but only the first is handed out here.
    const std::shared_ptr<engine::DisplayObject>& chestArea() const { return chestAreas_[0]; }
    const std::shared_ptr<engine::Group>& leftArrow() const { return arrowLeft_.view; }
    const std::shared_ptr<engine::Group>& rightArrow() const { return arrowRight_.view; }
    double shownProgress() const { return task_.shown; }
    const std::vector<std::shared_ptr<kit::TextObject>>& taskLabels() const { return task_.labels; }
    const std::shared_ptr<kit::TouchGroupButton>& infoButton() const { return info_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    // A default TaskPanel stands for no task: null pointers, no labels, sort 0 and shown -1.
    struct TaskPanel {
        int sort = 0;
        std::shared_ptr<engine::Group> view, texts;
        std::vector<std::shared_ptr<kit::TextObject>> labels;
        std::shared_ptr<engine::DisplayObject> symbol, complete;
        std::shared_ptr<kit::TextObject> percent;
        kit::Interface::ProgressBar bar;
        // Starts at -1, so a panel that has not drawn any progress differs from one that shows 0.
        double shown = -1;
    };

    void buildChest(BulkImageList& list);
    void sweepGloss();
    void update();
    void page(int step);
    void buildTask(const nlohmann::json& task);
    void addTaskTexts(const nlohmann::json& task);
    void setProgress(double progress);

    std::shared_ptr<engine::Group> gloss_, openGroup_;
    std::shared_ptr<engine::DisplayObject> glossImage_, openImage_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> lights_;
    std::array<std::shared_ptr<engine::DisplayObject>, 2> chestAreas_;
    std::shared_ptr<kit::TextObject> count_;
    kit::Interface::Button arrowLeft_, arrowRight_;
    std::shared_ptr<kit::TouchGroupButton> info_;
    std::shared_ptr<ParticleEffects> glimmer_;
    TaskPanel task_;
    // Starts at 1 rather than 0, so taskIndex() gives 1 on a new panel.
    int index_ = 1;
    bool listening_ = false;
};
