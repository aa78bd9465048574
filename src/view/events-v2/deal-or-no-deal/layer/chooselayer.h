#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class Suitcase;
class SuitcaseOpen;
class TweenGroup;

// The playing field while the game is "collectable": the cases on their
// stand, the own case's platform, the round and the instruction. A tap
// locks the own case or opens one and reveals it. Made with create; its
// host refreshes it on every record.
class ChooseLayer : public std::enable_shared_from_this<ChooseLayer> {
public:
    static constexpr std::int64_t kReleaseAfterMs = 1000;

    static std::shared_ptr<ChooseLayer> create(const BriefcaseTheme& theme, std::function<void()> updateMainView);
    ~ChooseLayer();
    ChooseLayer(const ChooseLayer&) = delete;
    ChooseLayer& operator=(const ChooseLayer&) = delete;

    void updateData();
    void blinkAllSuitCases(bool on);
    void activePressBlock(bool value);
    void show(bool visible);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void fadeIn();
    // Slides up, then destroys the layer.
    void fadeOut();
    bool isSuitCaseOpen() const { return open_ != nullptr; }
    void destroy();

    // What the layer shows (tests read these).
    const std::string& description() const { return description_; }
    std::string roundText() const;
    const std::vector<std::unique_ptr<Suitcase>>& cases() const { return cases_; }
    const std::shared_ptr<kit::TextObject>& questionMark() const { return question_; }
    const std::shared_ptr<SuitcaseOpen>& openCase() const { return open_; }

private:
    ChooseLayer(const BriefcaseTheme& theme, std::function<void()> updateMainView);
    void build();
    void onCase(const SuitcaseData& data);
    void reveal(int id);
    void onRevealClosed();
    void applyDescription();
    void writeDescription(const std::string& text);
    std::string text(const std::string& key, int amount = -1) const;

    const BriefcaseTheme& theme_;
    std::function<void()> updateMainView_;
    bool destroyed_ = false;
    std::string description_;
    std::shared_ptr<engine::Group> view_, background_, platform_, content_;
    std::shared_ptr<kit::TextObject> round_, describe_, shadow_, question_;
    std::vector<std::unique_ptr<Suitcase>> cases_;
    std::shared_ptr<SuitcaseOpen> open_;
    std::shared_ptr<TweenGroup> tweens_;
};
