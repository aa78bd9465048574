#include "src/view/events-v2/deal-or-no-deal/components/winlist.h"

#include <string>

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

WinList::WinList(const BriefcaseTheme& theme, const std::optional<std::vector<WinListEntry>>& entries)
    : view_(engine::Group::create()) {
    const std::string folder = theme.pack + "/mainlayer/winlist/";
    for (const char* name : {"black_bg", "winlist_bg"}) {
        auto picture = kit::_newImg(view_, folder + name);
        picture->setAnchor(0.5, 0);  // hanging from the top edge
    }
    if (!entries) return;
    last_ = *entries;
    double y = kFirstRowY;
    for (const auto& entry : *entries) {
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
    for (const auto& row : rows_) {
        for (const auto& entry : last_) {
            if (entry.value == row->getValue()) row->updateData(entry);
        }
    }
}

void WinList::show(bool visible) { view_->setVisible(visible); }

void WinList::destroy() {
    for (const auto& row : rows_) row->destroy();
    view_->removeSelf();
}
