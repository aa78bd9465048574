#pragma once

#include <memory>
#include <optional>

#include "src/view/events-v2/deal-or-no-deal/dealnodealmanager.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}
class TweenGroup;

// One value of the win list, struck through once a case holding it is open.
class WinListRow {
public:
    static constexpr std::int64_t kStrikeDelayMs = 2000;
    static constexpr std::int64_t kStrikeFadeMs = 500;
    static constexpr double kStrikeAlpha = 0.9;

    // Shows the entry's struck state at once, without animation.
    WinListRow(const BriefcaseTheme& theme, const WinListEntry& entry);
    ~WinListRow();
    WinListRow(const WinListRow&) = delete;
    WinListRow& operator=(const WinListRow&) = delete;

    double getValue() const { return value_; }
    // A changed struck state shows with animation.
    void updateData(const WinListEntry& entry);
    void show(bool visible);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    // What the row shows (tests read these).
    bool isStruck() const { return struck_.value_or(false); }
    const std::shared_ptr<engine::DisplayObject>& strike() const { return strike_; }
    const std::shared_ptr<engine::DisplayObject>& background() const { return background_; }
    const std::shared_ptr<kit::TextObject>& text() const { return text_; }
    const std::shared_ptr<kit::TextObject>& struckText() const { return struckText_; }

private:
    const BriefcaseTheme& theme_;
    double value_ = 0;
    std::optional<bool> struck_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_, strike_;
    std::shared_ptr<kit::TextObject> text_, struckText_;
    std::shared_ptr<TweenGroup> tweens_;

    void showStruck(bool struck, bool animate);
};
