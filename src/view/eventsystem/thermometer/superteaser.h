#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/view/eventsystem/generic/superteaserBase.h"

namespace kit {
class TextObject;
}

// The temperature lottery's super teaser: the thermometer scale with the
// degree steps, the fill up to the active degree, the active rewards'
// panels, the next draw and the info button into the overview. Its pictures
// come from the lottery's pack; the view fills and shows once a fresh
// record has loaded (a failed load leaves it hidden and empty).
class ThermometerSuperTeaser : public SuperTeaserBase {
public:
    static constexpr double kWidth = 264, kHeight = 310;
    static constexpr double kRowGap = 18.5, kTopRowY = -128;
    static constexpr std::size_t kMaxRows = 15;
    static constexpr double kTopDegree = 36, kFillTrim = 9.25;
    static constexpr const char* kInfoButton = "thermometer.superteaser.info";

    ThermometerSuperTeaser();

    // Fills the view from the loaded record (nothing once it is gone).
    void start();

    // What is shown (tests read these).
    struct Row {
        double degree = 0;
        std::shared_ptr<engine::DisplayObject> tab, icon, arrow, badge;
        std::shared_ptr<kit::TextObject> label, count;
        bool big = false;
    };
    const std::vector<Row>& rows() const { return rows_; }
    // The fill's visible height, 0 while empty.
    double fillHeight() const { return fillHeight_; }
    // The four reward slots from top to bottom (lottery, payment, level
    // booster, jackpot), null where the reward is missing.
    const std::array<std::shared_ptr<engine::Group>, 4>& panels() const { return panels_; }
    std::string panelLine(std::size_t slot, std::size_t line) const;
    std::string nextDrawText() const;
    std::string bulbText() const;

protected:
    void requestExtras() override;
    void onDestroy() override;

private:
    void buildScale(engine::Group& parent);
    void buildFill(engine::Group& parent);
    void buildPanels(engine::Group& parent);
    void buildNextDraw(engine::Group& parent);

    std::shared_ptr<engine::Group> content_;
    std::vector<Row> rows_;
    double fillHeight_ = 0;
    std::array<std::shared_ptr<engine::Group>, 4> panels_{};
    std::array<std::array<std::shared_ptr<kit::TextObject>, 3>, 4> panelTexts_{};
    std::shared_ptr<kit::TextObject> nextDraw_, bulb_;
};
