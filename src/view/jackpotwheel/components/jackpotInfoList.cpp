/*
 * Builds a scrolling list of winners on a tab picture and moves the whole tab between two heights.
 * createDataVo brings the inputs into one JSON object, and init reads them back, lays out the
 * title and rows and leaves the tab hidden. After that, show and hide keep shown_, the slide and
 * the scroll lock in step, and switchView chooses between them by shown_.
 */
#include "src/view/jackpotwheel/components/jackpotInfoList.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/jackpotwheel/components/jackpotInfoListItem.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

// Input that does not fit is replaced, not refused: a list that is no array becomes an empty one,
// and a position that is no number becomes 0.
json JackpotInfoList::createDataVo(const json& listDataVo, const json& yHidePos, const json& yShowPos) {
    return {{"listDataVo", listDataVo.is_array() ? listDataVo : json::array()},
            {"yHidePos", jsonvalues::toNumber(yHidePos).value_or(0)},
            {"yShowPos", jsonvalues::toNumber(yShowPos).value_or(0)}};
}

std::shared_ptr<JackpotInfoList> JackpotInfoList::init(const json& dataVo) {
    auto list = std::make_shared<JackpotInfoList>();
    list->tweens_ = TweenGroup::create();
    list->hideY_ = jsonvalues::toNumber(jr::field(dataVo, "yHidePos")).value_or(0);
    list->showY_ = jsonvalues::toNumber(jr::field(dataVo, "yShowPos")).value_or(0);
    list->view_ = kit::_newGrp();
    list->view_->setName("jackpotwheel.info.list");
    auto tab = kit::_newImg(list->view_, "jackpotbet/info/expanded_tab");
    // The scroll area is inset from the picture. For a tab 213 high it is 200 high and starts at
    // -99.5, which leaves 7 units free above and 6 below.
    const double width = tab->width(), height = tab->height() - 13;
    list->scroll_ = engine::widgets::ScrollView::create(
        list->view_.get(), {.left = -width / 2, .top = -tab->height() / 2 + 7, .width = width, .height = height,
                            .horizontalLocked = true, .scrollBar = false,
                            .touches = engine::widgets::TouchPolicy::KeepAll});
    list->scroll_->setName("jackpotwheel.info.list.scroll");

    auto title = kit::TextOption{.text = kit::S_("jackpotbetlayer.info_winner"), .size = 11, .color = "FEFCBD",
                                 .x = width / 2, .y = 8, .width = 300};
    list->scroll_->insert(kit::Utils::createTextOption(nullptr, title)->group());
    auto separator = kit::_newImg("jackpotbet/info/separator_primary");
    separator->setPosition(width / 2, JackpotInfoListItem::kHeight / 2);
    list->scroll_->insert(separator);

    const json& entries = jr::getArray(dataVo, "listDataVo", "jackpotInfoList");
    std::size_t n = 0;
    if (entries.is_array()) {
        for (const json& entry : entries) {
            // The style is written to a copy, so the caller's entry stays as it was. A row that is
            // no object goes on without a style.
            json row = entry;
            if (row.is_object()) row["style"] = JackpotInfoListItem::STYLE::LIST;
            auto item = JackpotInfoListItem::init(row);
            ++n;
            // n is raised first because slot 0 belongs to the title: the first row sits one row
            // height down, the second two.
            item->getView()->setPosition(width / 2, JackpotInfoListItem::kHeight * static_cast<double>(n));
            list->scroll_->insert(item->getView());
            list->rows_.push_back(item);
        }
    }
    // The extra slot is the title's, so three rows need four row heights.
    list->scroll_->setScrollHeight(JackpotInfoListItem::kHeight * static_cast<double>(n + 1));
    // This needs view_ and scroll_ to exist, so it comes last. It puts the tab at hideY_ without a
    // slide.
    list->hide(false);
    return list;
}

JackpotInfoList::~JackpotInfoList() {
    if (tweens_) tweens_->cancelAll();
}

void JackpotInfoList::moveTo(double y, bool animated) {
    // A slide still running would go on setting y against the new move. Once it is cancelled, a
    // quick switch starts from wherever the tab is.
    tweens_->cancel(view_);
    if (animated) {
        tweens_->to(view_, {.y = y, .timeMs = kMoveMs, .easing = engine::easing::outSine});
    } else {
        view_->setY(y);
    }
}

void JackpotInfoList::hide(bool animated) {
    // destroy resets view_ and scroll_ together, so this check also covers the scroll calls below.
    if (!view_) return;
    shown_ = false;
    moveTo(hideY_, animated);
    // The list scrolls back over kMoveMs even when the tab itself jumps.
    scroll_->scrollToPosition({.y = 0, .timeMs = kMoveMs});
    scroll_->setVerticalLocked(true);
}

void JackpotInfoList::show(bool animated) {
    if (!view_) return;
    shown_ = true;
    moveTo(showY_, animated);
    scroll_->setVerticalLocked(false);
}

void JackpotInfoList::switchView() {
    if (shown_) {
        hide(true);
    } else {
        show(true);
    }
}

void JackpotInfoList::destroy() {
    if (tweens_) tweens_->cancelAll();
    for (auto& row : rows_) row->destroy();
    rows_.clear();
    scroll_.reset();
    if (view_) view_->removeSelf();
    // With view_ empty, later calls to show, hide and switchView do nothing.
    view_.reset();
}
