#pragma once

#include <memory>
#include <vector>

#include "src/view/events-v2/deal-or-no-deal/BriefcaseTheme.h"
#include "src/view/factory/base-overlay.h"

class ChooseLayer;
class DealLayer;
class WinList;

// The game table: the win list, and in the middle the choose layer or the
// dealer's offer as the record's status asks. It follows every record and
// gives way to the result screen once the game is finished.
class BriefcaseMainOverlay : public BaseOverlay {
public:
    static constexpr std::int64_t kFadeInMs = 800;
    static constexpr std::int64_t kFinishFadeMs = 500;
    static constexpr std::int64_t kCloseFadeMs = 300;

    explicit BriefcaseMainOverlay(const BriefcaseTheme& theme);
    ~BriefcaseMainOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;
    // The manager's listener; also the choose layer's refresh after a reveal.
    void updateData();

    // What the table shows (tests read these).
    const std::shared_ptr<ChooseLayer>& chooseLayer() const { return choose_; }
    const std::shared_ptr<DealLayer>& dealLayer() const { return deal_; }
    const std::unique_ptr<WinList>& winList() const { return winList_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return close_; }
    const std::shared_ptr<engine::DisplayObject>& soundSwitch() const { return soundOn_ ? on_ : off_; }

private:
    const BriefcaseTheme& theme_;
    double volume_ = 1;
    bool hiding_ = false, soundOn_ = true;
    std::shared_ptr<engine::Group> background_, layers_, foreground_, list_;
    std::unique_ptr<WinList> winList_;
    std::shared_ptr<ChooseLayer> choose_;
    std::shared_ptr<DealLayer> deal_;
    // Layers sliding out; destroyed with the table if it closes first.
    std::vector<std::shared_ptr<ChooseLayer>> leavingChoose_;
    std::vector<std::shared_ptr<DealLayer>> leavingDeal_;
    std::shared_ptr<engine::DisplayObject> close_, on_, off_;

    bool caseOnShow() const;
    void dealRule();
    void chooseRule();
    void finishRule();
    void fadeAndClose(std::int64_t ms, bool reopen);
    void switchSound();
};
