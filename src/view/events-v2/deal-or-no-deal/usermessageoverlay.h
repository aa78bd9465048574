#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/manager/uimanager/Overlay.h"
#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"
#include "utils/JsonBox.h"

namespace engine {
class DisplayObject;
class Group;
}  // namespace engine
namespace kit {
class TextObject;
}  // namespace kit
class RewardIcon;
class TweenGroup;

// The end of a game: the question whether to see the own briefcase after a
// taken offer, its content beside the offer, and the win, which the
// continue button claims as it closes the screen.
class BriefcaseMessageOverlay : public Overlay {
public:
    static constexpr const char* STATE_VIEW_OFFER_ACCEPT = "STATE_VIEW_OFFER_ACCEPT";
    static constexpr const char* STATE_VIEW_SHOW_SUITCASE = "STATE_VIEW_SHOW_SUITCASE";
    static constexpr const char* STATE_VIEW_SUITCASE_COLLECT = "STATE_VIEW_SUITCASE_COLLECT";
    static constexpr std::int64_t kButtonsTapFromMs = 250;
    // The win ribbons' distance from the centre, each way.
    static constexpr double kRibbonX = 150, kRibbonY = 110, kRibbonHeadlineY = 128;
    static constexpr double kRibbonQuestionX = 160, kRibbonQuestionY = 30;

    explicit BriefcaseMessageOverlay(const BriefcaseTheme& theme);
    ~BriefcaseMessageOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    // Another name leaves the frame empty.
    void changeView(const std::string& viewType);

    // What the screen shows (tests read these).
    const std::string& currentView() const { return view_; }
    // The shown buttons, in their row from the left.
    const std::vector<std::shared_ptr<engine::DisplayObject>>& buttons() const { return buttons_; }
    std::size_t rewardIcons() const { return icon_ ? 1 : 0; }
    // The win view's amounts: one counted text, or two outlined fields.
    const std::vector<std::shared_ptr<kit::TextObject>>& winFigures() const { return winFigures_; }
    const std::shared_ptr<engine::Group>& frame() const { return frame_; }

private:
    struct Button {
        const char* style;
        const char* title;
        std::int64_t entranceMs, idleMs;
        std::function<void()> action;
    };

    const BriefcaseTheme& theme_;
    JsonBox params_;
    std::string view_;
    std::shared_ptr<engine::Group> frame_, content_, current_;
    std::shared_ptr<TweenGroup> tweens_, viewTweens_;
    std::vector<std::shared_ptr<engine::DisplayObject>> buttons_;
    std::shared_ptr<RewardIcon> icon_;
    // The win amount and its extra reward's icon, centred together.
    std::shared_ptr<engine::Group> winRow_;
    std::vector<std::shared_ptr<kit::TextObject>> winFigures_;
    bool shown_ = false;

    double number(const char* key) const;
    void addButtons(const std::vector<Button>& row);
    void buildQuestion();
    void buildShowSuitcase();
    void buildCollect();
    void addWinRibbons(const std::string& viewType);
    void buildCountedWin();
    void buildOutlinedWin();
    std::string text(const std::string& key) const;
};
