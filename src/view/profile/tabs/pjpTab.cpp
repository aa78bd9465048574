#include "src/view/profile/tabs/pjpTab.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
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

const json* PjpTab::payoutOf(const json& jackpot, const json& data) {
    const json& id = jr::field(jackpot, "id");
    if (id.is_null()) return nullptr;
    for (const char* list : {"chipsTransfers", "moneyTransfers"}) {
        for (const auto& transfer : jr::getArray(data, list, kPjpHistoryContext)) {
            if (transfer.is_object() && jr::field(transfer, "jackpotId") == id) return &transfer;
        }
    }
    return nullptr;
}

void PjpTab::fill(const json& data) {
    if (isDestroyed() || !rows_.empty()) return;
    std::vector<const json*> jackpots;
    for (const auto& jackpot : jr::getArray(data, "jackpots", kPjpHistoryContext)) {
        if (jackpot.is_object()) jackpots.push_back(&jackpot);
    }
    std::stable_sort(jackpots.begin(), jackpots.end(), [](const json* a, const json* b) {
        return jr::getNumber(*a, "createdTs", 0, kPjpHistoryContext) > jr::getNumber(*b, "createdTs", 0, kPjpHistoryContext);
    });
    for (const json* jackpot : jackpots) {
        const json* transfer = payoutOf(*jackpot, data);
        if (!transfer) continue;
        auto row = PjpElement::init(static_cast<int>(rows_.size()), columns_, *jackpot, *transfer);
        row->getView()->setPosition(listWidth_ / 2,
                                    PjpElement::kHeight * (static_cast<double>(rows_.size()) + 0.5));
        list_->insert(row->getView());
        rows_.push_back(std::move(row));
    }
}

void PjpTab::destroy() {
    if (isDestroyed()) return;
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    ProfileTabBase::destroy();
}
