#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "src/view/eventsystem/thermometer/views/page.h"

namespace engine::widgets {
class TableView;
}

// The questions and answers of the lottery: eight entries in a table, each
// a title strip and, when open, its text under it. A tap flips an entry;
// the open entries stay for the next showing, the first one opens first.
class ThermometerHelpPage : public ThermometerPage {
public:
    static constexpr std::size_t kEntries = 8;

    ThermometerHelpPage();
    void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) override;
    void destroy() override;
    void flip(std::size_t entry);

    bool isOpen(std::size_t entry) const { return open_.at(entry); }
    // 24 closed, the text's height + 30 open, as measured at this showing.
    double rowHeight(std::size_t entry) const;
    const std::shared_ptr<engine::widgets::TableView>& table() const { return table_; }

private:
    void insertRows();

    std::array<bool, kEntries> open_{};
    std::array<std::string, kEntries> titles_, texts_;
    std::array<double, kEntries> textHeights_{};
    bool textsLoaded_ = false;
    std::shared_ptr<engine::widgets::TableView> table_;
};
