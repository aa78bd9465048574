#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "src/view/eventsystem/thermometer/views/page.h"

class TweenGroup;
namespace engine::widgets {
class ScrollView;
}
namespace kit {
class TextObject;
}

// The winners of one draw day: the day with back and next (at
// touch-down, bounded, ignored while loading), the header, and a row per
// winner with avatar, ticket count and prize. The first showing asks for
// the server time's day and then selects the newest returned day; every
// later showing starts at the newest day.
class ThermometerWinnersPage : public ThermometerPage {
public:
    void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) override;
    void destroy() override;
    void loadList();
    void back();
    void next();

    // 1-based, as the day list runs from the oldest to the newest; none
    // before the first answer.
    std::optional<std::size_t> selectedDay() const { return selected_; }
    bool isLoading() const { return loading_; }
    std::size_t rows() const { return rows_; }
    bool showsNoData() const { return noData_ != nullptr; }
    std::string dayText() const;

private:
    void showWinners(const nlohmann::json& winners);
    void loadEnded();
    void addRow(const nlohmann::json& winner);

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<kit::TextObject> day_, noData_;
    std::optional<std::size_t> selected_;
    bool loading_ = false;
    std::size_t rows_ = 0;
    double nextRowY_ = 0;
    std::uint64_t showing_ = 0;
};
