#pragma once

#include <memory>
#include <string>

#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

namespace kit {
class TextObject;
}

// A task box of the treasure path: the task's collectable icon, a one-line
// task text and a bar sliding to the task's progress. Its pictures come from
// the content service behind the loader.
class ProgressBox : public RemoteAssetObjectBase {
public:
    static constexpr const char* kModule = "src.view.ftue.components.progressBox";
    static constexpr const char* kMaskUrl = "events/deal-or-no-deal/ingame/bar_mask.png";
    static constexpr std::int64_t kRetryMs = 200;

    struct Params {
        std::string slug;
        int stageId = 0;
        int taskId = 0;
    };
    static std::shared_ptr<ProgressBox> create(Params params);

    // Shows text and moves the bar to progress (0..100); before the
    // pictures are there, tried again every 200 ms.
    void updateProgress(const std::string& text, double progress);
    void onAssetsComplete(BulkImageList& list) override;

    // The icon's content path for this box.
    std::string taskIconUrl() const;
    const std::shared_ptr<engine::Group>& taskGroup() const { return taskGrp_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& taskText() const { return text_; }

private:
    void update(const std::string& text, double progress);

    Params params_;
    std::shared_ptr<engine::Group> taskGrp_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> text_;
};
