#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// The overview table of the loyalty ranks: one row per shown benefit, one
// column per rank, each cell that rank's value, and per benefit an
// explanation strip that a touch on the benefit (or on the open strip) flips.
class LoyaltyList {
public:
    static constexpr double kRowBorder = 0.5;
    static constexpr double kBenefitRowHeight = 40;
    static constexpr double kBenefitRowWidth = 120;
    static constexpr double kRankHeaderRowHeight = 60;
    static constexpr double kRankRowWidth = 40;
    static constexpr const char* kColorRowOne = "4f2966";
    static constexpr const char* kColorRowTwo = "421e59";

    // The table is scaled to its width plus this: it stands out of a tab of
    // that width by half of it on either side.
    static constexpr double kWidthOverTab = 10;

    struct Params {
        double width = 0;  // the table is scaled to width + kWidthOverTab
    };

    // The benefits in table order without "specialslots".
    static std::vector<int> shownBenefits();
    // A NUMBER cell's text: "15%" for 0.15, "" for an absent or empty value.
    static std::string numberCell(const nlohmann::json& value);

    void init(const Params& params);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // The cells' width once scaled: a text standing out of its cell does not
    // count, so the table is placed by its cells.
    double tableWidth() const { return params_.width + kWidthOverTab; }
    bool isScrollableList() const { return false; }
    void destroy();

    // The strip of a benefit by its name ("specialjackpot"); null when none.
    std::shared_ptr<engine::DisplayObject> benefitStrip(const std::string& benefitName) const;
    // The left column's row of a benefit, which takes the touches.
    std::shared_ptr<engine::DisplayObject> benefitHeadRow(const std::string& benefitName) const;

private:
    struct Strip {
        std::string benefit;
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> row;
        // The rank values of the benefit's row, which the open strip covers.
        std::vector<std::weak_ptr<engine::DisplayObject>> values = {};
    };

    void buildLeftColumn(engine::Group& table);
    void buildRankColumns(engine::Group& table);
    void buildStrips(engine::Group& table);

    std::shared_ptr<engine::Group> view_;
    Params params_;
    std::vector<Strip> strips_;
};
