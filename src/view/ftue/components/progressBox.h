#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/view/ftue/baseClass/RemoteAssetBaseClass.h"

namespace kit {
class TextObject;
}

// A small task box of an event: the task's collectable icon, a one-line
// task text and a masked bar that slides to the task's progress. Updates
// that come before the pictures wait (each on its own 200 ms retry).
class ProgressBox : public RemoteAssetObjectBase {
public:
    static constexpr const char* kModule = "src.view.ftue.components.progressBox";
    static constexpr const char* kMaskUrl = "events/deal-or-no-deal/ingame/bar_mask.png";
    static constexpr std::int64_t kRetryMs = 200, kFillMs = 500;

    struct Params {
        std::string slug;
        std::int64_t stageId = 1;
        std::int64_t taskId = 1;
    };
    static std::shared_ptr<ProgressBox> create(const Params& params);
    // The picture addresses of a box (empty when the slug forms no content path).
    static std::string iconUrl(const Params& params);

    // progress in percent, 0..100.
    void updateProgress(const std::string& text, double progress);
    void onAssetsComplete(BulkImageList& list) override;

    // For tests.
    const std::shared_ptr<engine::Group>& taskGrp() const { return taskGrp_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& text() const { return text_; }
    bool isMasked() const { return masked_; }

private:
    // "events/<slug>/ingame/<file>".
    static std::string ingame(const std::string& slug, const std::string& file);
    void start(const Params& params);
    void apply(const std::string& text, double progress);

    Params params_;
    std::shared_ptr<engine::Group> taskGrp_, bar_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> text_;
    double fillWidth_ = 0;
    bool masked_ = false;
};
