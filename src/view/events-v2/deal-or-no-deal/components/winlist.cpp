/*
 * Stacks one row per value under two background pictures and later passes each row the entry that
 * matches its value. The order is that of the given list; nothing is sorted here.
 */
#include "src/view/events-v2/deal-or-no-deal/components/winlist.h"

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

WinList::WinList(const BriefcaseTheme& theme, const std::optional<std::vector<WinListEntry>>& entries)
    : view_(engine::Group::create()) {
    const std::string folder = theme.pack + "/mainlayer/winlist/";
    for (const char* name : {"black_bg", "winlist_bg"}) {
        auto picture = kit::_newImg(view_, folder + name);
        picture->setAnchor(0.5, 0);  // hanging from the top edge
    }
    // Without a list here no rows ever appear, since updateData creates none.
    if (!entries) return;
    last_ = *entries;
    if (entries->size() > kMostRows) {
        engine::log::once(engine::log::Level::Warn, "briefcase.winlist",
                          "briefcase: " + std::to_string(entries->size()) + " values for the win list, its column holds " +
                              std::to_string(kMostRows));
    }
    double y = kFirstRowY;
    for (const auto& entry : *entries) {
        // The first row sits at 13, the second at 39.3 and the twelfth at 302.3.
        if (rows_.size() == kMostRows) break;
        auto row = std::make_unique<WinListRow>(theme, entry);
        row->getView()->setPosition(0, y);
        view_->insert(row->getView());
        rows_.push_back(std::move(row));
        y += kRowStep;
    }
}

WinList::~WinList() = default;

void WinList::updateData(const std::optional<std::vector<WinListEntry>>& entries) {
    if (entries) last_ = *entries;
    // Of equal values the last entry holds, as if each had been applied in turn.
    std::unordered_map<double, const WinListEntry*> byValue;
    // The map points into last_, which must not change until the rows are updated. Rows whose
    // value is not in the list keep their look.
    for (const auto& entry : last_) byValue[entry.value] = &entry;
    for (const auto& row : rows_) {
        if (const auto found = byValue.find(row->getValue()); found != byValue.end()) row->updateData(*found->second);
    }
}

void WinList::show(bool visible) { view_->setVisible(visible); }

void WinList::destroy() {
    for (const auto& row : rows_) row->destroy();
    view_->removeSelf();
}
