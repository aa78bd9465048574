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
class EvenRowList;
class RowPictures;
class TextObject;
}  // namespace kit

// The winners of one draw day: the day with back and next (at
// touch-down, bounded, ignored while loading), the header, and a row per
// winner with avatar, ticket count and prize, made only near the list's
// frame with the avatar asked for while shown. The first showing asks for
// the server time's day and then selects the newest returned day; every
// later showing starts at the newest day.
class ThermometerWinnersPage : public ThermometerPage {
public:
    ThermometerWinnersPage();
    ~ThermometerWinnersPage() override;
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
    // The day's winner rows (null before a day with winners is shown).
    const kit::EvenRowList* rowList() const { return rowList_.get(); }
    bool showsNoData() const { return noData_ != nullptr; }

private:
    void showWinners(const nlohmann::json& winners);
    void loadEnded();
    static std::shared_ptr<engine::Group> makeRow(const nlohmann::json& winner, std::size_t i,
                                                  kit::RowPictures* pictures);

    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::Group> spinner_;
    std::shared_ptr<kit::TextObject> day_, noData_;
    std::optional<std::size_t> selected_;
    bool loading_ = false;
    std::size_t rows_ = 0;
    std::unique_ptr<kit::EvenRowList> rowList_;
    std::uint64_t showing_ = 0;
};
