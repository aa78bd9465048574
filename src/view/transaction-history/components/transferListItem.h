#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

// One row of the transaction history: date, id, status and the amount as
// the server sent it.
namespace transferListItem {

struct States {
    const char* PENDING = "pending";
    const char* FINISHED = "finished";
    const char* ERROR = "error";
};
inline constexpr States TRANSFER_ITEM_STATES{};

struct Row {
    std::string date;
    std::string transActionId;
    std::string state;
    std::string amountText;
    std::int64_t timeStamp = 0;
};

Row createDataVo(std::string date = "", std::string transActionId = "", std::string state = "",
                 std::string amountText = "", std::int64_t timeStamp = 0);
// A server transaction as a row; absent fields give empty texts and time 0.
Row fromTransaction(const nlohmann::json& transaction);

// The horizontal anchors of the four columns (from the row's centre) and
// the width their texts wrap at.
struct Style {
    double textPosDate = 0, textPosTrans = 0, textPosState = 0, amountPos = 0, maxTextWidth = 0;
    // Each column's own lane, where it ends before the next one starts; 0
    // leaves the column maxTextWidth wide.
    double dateLane = 0, transLane = 0, stateLane = 0, amountLane = 0;
    // The dates' size, the same in every row; 0 is the column's own size.
    double dateSize = 0;
};
// The size at which the widest date of the rows fits its lane, so all dates
// of a list read at one size; the column's own size when they all fit.
double dateSizeFor(const std::vector<Row>& rows, const Style& style);
Style createStyleVo(double textPosDate = 0, double textPosTrans = 0, double textPosState = 0, double amountPos = 0,
                    double maxTextWidth = 0);

class Item {
public:
    static std::shared_ptr<Item> init(const Row& row, const Style& style);
    Item(const Row& row, const Style& style);

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    double getHeight() const { return 10; }
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
};

}  // namespace transferListItem
