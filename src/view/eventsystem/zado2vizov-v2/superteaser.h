#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/eventsystem/generic/superteaserBase.h"

struct BulkImageList;
class RoadToVegasSlotIcon;
class RoadToVegasTaskRow;
class TweenGroup;
namespace kit {
class TextObject;
class RemoteSourceImage;
}

// The tall event panel that advertises the road to vegas and leads into
// it. It picks one content from the journey state once its pictures have
// arrived (the running task with its list, the run with its clock, the
// lock below the minimum level, or the invitation to start) and keeps it;
// only the run clock ticks. One teaser at a time: the module is the teaser,
// on the older super teasers' base (no info button, no countdown; the gate
// waits for the background and the panel's own pictures).
class RoadToVegasSuperTeaser : public SuperTeaserBase {
public:
    static constexpr const char* kModule = "src.view.eventsystem.zado2vizov-v2.superteaser";
    static constexpr const char* kFolder = "events2/zado2vizov-v2/";
    enum class Content { None, ActiveTask, Run, Locked, Start };
    struct Params {
        std::function<void()> show, hide;  // the host's, both optional
    };

    RoadToVegasSuperTeaser();

    using SuperTeaserBase::init;
    // The view, hidden until its content is built; a live view is answered
    // again without building anything. It reads no record, only the host's
    // two functions.
    std::shared_ptr<engine::Group> init(Params params, const std::string& eventId = {});
    // A bullet line of the locked content; the caller places it.
    std::shared_ptr<engine::Group> createBulletText(const std::string& text);

    // What is shown (tests read these).
    Content content() const { return content_; }
    std::string runTimeText() const;
    std::string starText() const;
    std::string superTeaserTaskText() const;
    const std::vector<std::shared_ptr<RoadToVegasTaskRow>>& rows() const { return rows_; }
    const std::shared_ptr<engine::DisplayObject>& mapButton() const { return mapButton_; }
    const std::shared_ptr<engine::DisplayObject>& rankingButton() const { return rankingButton_; }
    // A touch on a button in this phase (the buttons' listeners call it).
    void press(const std::shared_ptr<engine::DisplayObject>& button, bool ranking);

protected:
    void requestExtras() override;
    void beforeShow() override;
    void onDestroy() override;

private:
    std::shared_ptr<BulkImageList> images_;
    Content content_ = Content::None;
    std::vector<std::shared_ptr<RoadToVegasTaskRow>> rows_;
    std::shared_ptr<RoadToVegasSlotIcon> slotIcon_;
    std::shared_ptr<kit::TextObject> runTime_, stars_, task_;
    std::shared_ptr<engine::DisplayObject> mapButton_, rankingButton_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> bullets_;

    std::shared_ptr<engine::Group> picture(const char* key, double x, double y);
    void addLogo(double y, double scale = 1);
    void addStarDisplay(double y);
    void addInfoBox(const char* slug, double y);
    std::shared_ptr<engine::DisplayObject> addButton(const char* key, double x, double y, std::int64_t growMs,
                                                     bool ranking);
    void pulse(const std::shared_ptr<engine::DisplayObject>& button, std::int64_t growMs, double baseX, double baseY);
    void buildStart();
    void buildRun();
    void buildActiveTask();
    void buildLocked();
    void tick();
};

extern LegacyTeaserModule<RoadToVegasSuperTeaser> roadToVegasSuperTeaser;
