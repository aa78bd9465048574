#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/view/events-v2/deal-or-no-deal/components/winlistrow.h"

// The column of the game's values beside the playing field, smallest at the
// top; its rows are fixed when it is built and matched by value afterwards.
class WinList {
public:
    static constexpr double kFirstRowY = 13;
    static constexpr double kRowStep = 26.3;
    // The column's 316 units hold twelve rows; more values than that from the
    // server are left out, the smallest kept.
    static constexpr std::size_t kMostRows = 12;

    // No list: only the two background pictures.
    WinList(const BriefcaseTheme& theme, const std::optional<std::vector<WinListEntry>>& entries);
    ~WinList();
    WinList(const WinList&) = delete;
    WinList& operator=(const WinList&) = delete;

    // Each entry reaches the rows of its value; none keeps the last list.
    void updateData(const std::optional<std::vector<WinListEntry>>& entries);
    void show(bool visible);
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void destroy();

    const std::vector<std::unique_ptr<WinListRow>>& rows() const { return rows_; }

private:
    std::shared_ptr<engine::Group> view_;
    std::vector<std::unique_ptr<WinListRow>> rows_;
    std::vector<WinListEntry> last_;
};
