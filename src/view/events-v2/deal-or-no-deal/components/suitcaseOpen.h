#pragma once

#include <functional>
#include <memory>

#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class ChipAmount;
class TweenGroup;

// The reveal of one opened briefcase over the stage: lifted, opened with
// turning rays and its chips, closed again by a tap. It swallows every touch
// while shown. Made with create (it keeps itself alive through its close).
class SuitcaseOpen : public std::enable_shared_from_this<SuitcaseOpen> {
public:
    using OnClick = std::function<void(const SuitcaseData&)>;
    static constexpr std::int64_t kLiftMs = 700;
    static constexpr std::int64_t kTapsFromMs = 1400;
    static constexpr double kChipsFontSize = 32;

    // onClick runs once, after the layer has removed itself.
    static std::shared_ptr<SuitcaseOpen> create(const BriefcaseTheme& theme, const SuitcaseData& data, OnClick onClick);
    ~SuitcaseOpen();
    SuitcaseOpen(const SuitcaseOpen&) = delete;
    SuitcaseOpen& operator=(const SuitcaseOpen&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // Stops every animation; no onClick follows. A second call does nothing.
    void destroy();

    bool isClosing() const { return clicked_; }
    const std::shared_ptr<engine::Group>& caseGroup() const { return case_; }
    const ChipAmount& chips() const { return *chips_; }

private:
    SuitcaseOpen(const BriefcaseTheme& theme, const SuitcaseData& data, OnClick onClick);
    void start();
    void open();
    void close();

    const BriefcaseTheme& theme_;
    SuitcaseData data_;
    OnClick onClick_;
    bool clicked_ = false, tappable_ = false, destroyed_ = false;
    std::shared_ptr<engine::Group> view_, case_;
    std::shared_ptr<engine::DisplayObject> backdrop_, closed_, opened_, rays_[2];
    std::shared_ptr<kit::TextObject> hint_;
    std::unique_ptr<ChipAmount> chips_;
    std::shared_ptr<TweenGroup> tweens_;
};
