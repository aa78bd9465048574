#include "src/view/profile/tabs/pjpTab.h"

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/profile/components/pjpElement.h"
#include "src/view/profile/overlay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kPjpHistoryContext = "pjpHistory";
constexpr double kHeaderHeight = 40;
// Rows made beyond each edge of the list's frame, so a flick shows made rows.
constexpr double kRowsAround = 10;
}  // namespace

std::shared_ptr<PjpTab> PjpTab::create(ProfileOverlay&) {
    auto tab = std::make_shared<PjpTab>();
    tab->build();
    std::weak_ptr<PjpTab> weak = tab;
    PJPManager->loadHistory([weak](const json& data) {
        if (auto self = weak.lock()) self->fill(data);
    });
    return tab;
}

void PjpTab::build() {
    view_->setName("profile.tab.pjp");
    const auto [w, h] = layoutManager->getActualSize();
    const double left = -w / 2 + ProfileOverlay::menuWidth();
    listWidth_ = w - ProfileOverlay::menuWidth() - 20;
    const double top = -h / 2 + ProfileOverlay::headerHeight();
    // Five columns over the width, the first one a little right for the icon.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        columns_[i] = -listWidth_ / 2 + 40 + (listWidth_ - 60) * (static_cast<double>(i) + 0.5) / 5;
    }

    auto header = kit::_newGrp(view_);
    header->setPosition(left + listWidth_ / 2, top + kHeaderHeight / 2 + 4);
    auto plate = kit::_newImg(header, "personaljackpots/profile/top_cell");
    plate->setName("profile.pjp.headerPlate");
    if (plate->width() > 0) plate->setXScale(listWidth_ / plate->width());
    kit::_newImg(header, "personaljackpots/profile/jackpot_icon")->setX(-listWidth_ / 2 + 20);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        kit::Utils::createTextOption(header.get(), {.text = kit::S_("pjp.history_" + std::to_string(i + 1)),
                                                    .size = 10, .font = "Lato-Bold", .x = columns_[i],
                                                    .maxWidth = (listWidth_ - 60) / 5 - 4});
    }

    const double listTop = top + kHeaderHeight + 10;
    list_ = engine::widgets::ScrollView::create(view_.get(), {.left = left, .top = listTop, .width = listWidth_,
                                                     .height = h / 2 - listTop, .horizontalLocked = true});
    list_->setName("profile.pjp.list");
}

void PjpTab::fill(const json& data) {
    if (isDestroyed() || !entries_.empty()) return;
    std::vector<const json*> jackpots;
    for (const auto& jackpot : jr::getArray(data, "jackpots", kPjpHistoryContext)) {
        if (jackpot.is_object()) jackpots.push_back(&jackpot);
    }
    std::stable_sort(jackpots.begin(), jackpots.end(), [](const json* a, const json* b) {
        return jr::getNumber(*a, "createdTs", 0, kPjpHistoryContext) > jr::getNumber(*b, "createdTs", 0, kPjpHistoryContext);
    });
    // Each jackpot's payout looked up once by its id (the first chip
    // transfer, else the first money transfer), so a long history with long
    // transfer lists opens at once rather than comparing every pair.
    std::map<std::string, const json*> payouts;
    for (const char* list : {"moneyTransfers", "chipsTransfers"}) {
        const auto& transfers = jr::getArray(data, list, kPjpHistoryContext);
        for (auto it = transfers.rbegin(); it != transfers.rend(); ++it) {
            if (!it->is_object()) continue;
            const json& id = jr::field(*it, "jackpotId");
            if (!id.is_null()) payouts[id.dump()] = &*it;
        }
    }
    for (const json* jackpot : jackpots) {
        const json& id = jr::field(*jackpot, "id");
        if (id.is_null()) continue;
        const auto payout = payouts.find(id.dump());
        if (payout == payouts.end()) continue;
        // Kept as copies: the answer the history came in does not outlive this call.
        entries_.push_back({*jackpot, *payout->second});
    }
    rows_.assign(entries_.size(), nullptr);
    list_->setScrollHeight(PjpElement::kHeight * static_cast<double>(entries_.size()));
    // The rows are made only near the list's frame, so a history of any
    // length costs what its shown rows cost.
    if (window_) window_->clear();
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = kRowsAround * PjpElement::kHeight,
                .show = [this](std::size_t i) { makeRow(i); },
                .hide = [this](std::size_t i) {
                    if (rows_[i]) rows_[i]->destroy();
                    rows_[i].reset();
                }});
    window_->setEvenRows(entries_.size(), 0, PjpElement::kHeight, PjpElement::kHeight);
}

void PjpTab::makeRow(std::size_t i) {
    auto row = PjpElement::init(static_cast<int>(i), columns_, entries_[i].first, entries_[i].second);
    row->getView()->setPosition(listWidth_ / 2, PjpElement::kHeight * (static_cast<double>(i) + 0.5));
    list_->insert(row->getView());
    rows_[i] = std::move(row);
}

void PjpTab::destroy() {
    if (isDestroyed()) return;
    if (window_) window_->clear();
    window_.reset();
    for (auto& row : rows_)
        if (row) row->destroy();
    rows_.clear();
    entries_.clear();
    ProfileTabBase::destroy();
}
