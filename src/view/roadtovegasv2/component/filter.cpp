/*
 * Lets the player choose filter values and hands them to the search callback. The window builds
 * one chooser per record; each chooser keeps a position in its entries, and its arrows and text
 * follow from that. A tap on search collects the chosen values, calls back and slides the window
 * out. The window is built hidden and is meant to be shown and hidden repeatedly, so hiding keeps
 * the choices, and destroying ends its use. Button callbacks hold their owners weakly.
 */
#include "src/view/roadtovegasv2/component/filter.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "src/view/ui/generic_message.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {
constexpr double kSetterHeight = 20, kSetterGap = 18, kWindowWidth = 350;
}  // namespace

// --- Chooser ------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasFilterSetter> RoadToVegasFilterSetter::init(const json& record, double width) {
    auto setter = std::make_shared<RoadToVegasFilterSetter>();
    setter->id_ = jr::getString(record, "id", "");
    const json& data = jr::field(record, "data");
    // Anything but an array counts as no entries, which leaves both arrows off and the value at 0.
    setter->entries_ = data.is_array() ? data : json::array();
    setter->view_ = kit::_newGrp();
    engine::screenkinds::tag(setter->view_, "view-module", kModule);
    setter->view_->setName("roadtovegasv2.filter.setter." + setter->id_);
    auto bar = engine::Rect::create(setter->view_.get(), 0, 0, width, kSetterHeight);
    bar->setFillColor(0, 0, 0);
    // The setter owns its view and the view holds the buttons, so a strong reference in their
    // callbacks would form a cycle that is never freed.
    std::weak_ptr<RoadToVegasFilterSetter> weak = setter;
    for (int side : {-1, 1}) {
        auto face = kit::_newGrp();
        auto on = kit::_newImg(face, roadToVegasV2Asset("/filter/arrow_on"));
        auto off = kit::_newImg(face, roadToVegasV2Asset("/filter/arrow_off"));
        // Both sides use the same pictures; the left one is mirrored.
        if (side < 0) face->setScale(-1, 1);
        auto button = kit::TouchGroupButton::create(face, [weak, side] {
            if (auto self = weak.lock()) self->step(side);
        });
        // The arrows sit 12 inside the edges: a width of 320 puts them at -148 and 148.
        button->view()->setX(side * (width / 2 - 12));
        button->view()->setName(setter->view_->name() + (side < 0 ? ".previous" : ".next"));
        setter->view_->insert(button->view());
        (side < 0 ? setter->leftOn_ : setter->rightOn_) = on;
        (side < 0 ? setter->leftOff_ : setter->rightOff_) = off;
    }
    kit::TextOption o;
    o.font = FNT->bold();
    o.size = 17;
    setter->text_ = kit::Utils::createTextOption(setter->view_.get(), o);
    // The default as stored: "60" is not 60.
    const json& wanted = jr::field(record, "defaultActive");
    // Positions count from 1, because 0 stands for nothing chosen. Without a match the first entry
    // is taken.
    std::size_t first = 1;
    for (std::size_t i = 0; i < setter->entries_->size(); ++i) {
        if (jr::field((*setter->entries_)[i], "value") == wanted) {
            first = i + 1;
            break;
        }
    }
    // Comes last, since it sets the text and the arrow pictures made above.
    setter->choose(first);
    return setter;
}

// Moves to a position from 1 to n, pulling values outside that range to the nearest end. The arrow
// pictures are refreshed in each case, even for an empty list.
void RoadToVegasFilterSetter::choose(std::size_t position) {
    const std::size_t n = entries_->size();
    if (n == 0) {
        left_ = right_ = false;
    } else {
        position = std::clamp<std::size_t>(position, 1, n);
        // The first call passes here because the position starts at 0, so the starting entry gets
        // its text.
        if (position != position_) {
            position_ = position;
            left_ = position > 1;
            right_ = position < n;
            text_->setText(jr::getString((*entries_)[position - 1], "text", ""));
        }
    }
    leftOn_->setVisible(left_);
    leftOff_->setVisible(!left_);
    rightOn_->setVisible(right_);
    rightOff_->setVisible(!right_);
}

void RoadToVegasFilterSetter::step(int by) {
    // The pictures do not block a tap on an arrow that is off, so the step is refused here.
    if ((by < 0 && !left_) || (by > 0 && !right_)) return;
    // The sum is made with signed numbers, since `by` can be -1: from position 2 it gives 1.
    choose(static_cast<std::size_t>(static_cast<long long>(position_) + by));
}

// The value keeps its JSON type, so a string stays a string. An entry without a value gives 0, the
// same as no entry.
json RoadToVegasFilterSetter::getSelectedValue() const {
    if (position_ == 0 || position_ > entries_->size()) return 0;
    const json& value = jr::field((*entries_)[position_ - 1], "value");
    return value.is_null() ? json(0) : value;
}

std::string RoadToVegasFilterSetter::chosenEntryText() const { return text_ ? text_->text() : ""; }

void RoadToVegasFilterSetter::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}

// --- Window ---------------------------------------------------------------------------------------------

std::shared_ptr<RoadToVegasFilter> RoadToVegasFilter::init(const json& filterData,
                                                           std::function<void(const json&)> onPressExecuteFilter) {
    auto filter = std::make_shared<RoadToVegasFilter>();
    filter->onSearch_ = std::move(onPressExecuteFilter);
    filter->tweens_ = TWEEN->createTweenGroup();
    filter->view_ = kit::_newGrp();
    engine::screenkinds::tag(filter->view_, "view-module", kModule);
    filter->view_->setName(kModule);
    filter->view_->setPosition(kit::_screenCenterX(), kit::_screenCenterY());
    filter->darkener_ = kit::_newGrp(filter->view_);
    // Twice the screen's size, centred on the view, so that it covers the screen with room to
    // spare.
    auto shade = engine::Rect::create(filter->darkener_.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    shade->setFillColor(0, 0, 0);
    kit::Utils::stopPropagation(*shade);
    const std::size_t records = filterData.is_array() ? filterData.size() : 0;
    const bool three = records == 3;
    std::weak_ptr<RoadToVegasFilter> weak = filter;
    // The message window's own close button runs hide(), and the window neither closes nor
    // destroys itself, so it can be shown again. Its darkener is off because this view brings its
    // own, which fades separately.
    filter->window_ = uiManager->createMessageLayerPlaneVersion({.type = "content",
                                                                 .onClose = [weak] {
                                                                     if (auto self = weak.lock()) self->hide();
                                                                 },
                                                                 .contentHeight = contentHeight(records),
                                                                 .noDarkener = true,
                                                                 .autoClose = false,
                                                                 .selfDestroy = false});
    // Without a message window a plain group carries the content, and the rest can be built the
    // same way.
    auto window = filter->window_ ? filter->window_->getView() : kit::_newGrp();
    window->setScale(0.8, 0.8);
    filter->view_->insert(window);
    auto content = kit::_newGrp(window);
    kit::TextOption title;
    title.text = kit::Utils::toUpper(kit::S_("journeyv2.filter_title"));
    title.font = FNT->bold();
    title.size = 14;
    title.y = three ? -95 : -85;
    kit::Utils::createTextOption(content.get(), title);
    // Centres the choosers around 0, 38 apart. Three take 3 * 20 + 2 * 18 = 96, so they sit at
    // -38, 0 and 38; two take 58 and sit at -19 and 19.
    const double stack = static_cast<double>(records) * kSetterHeight + (records > 0 ? (records - 1) * kSetterGap : 0);
    double y = -stack / 2 + kSetterHeight / 2;
    for (std::size_t i = 0; i < records; ++i) {
        auto setter = RoadToVegasFilterSetter::init(filterData[i], kWindowWidth - 30);
        setter->getView()->setY(y);
        content->insert(setter->getView());
        filter->setters_.push_back(setter);
        y += kSetterHeight + kSetterGap;
    }
    auto searchFace = kit::_newGrp(content);
    searchFace->setY(three ? 75 : 60);
    searchFace->setScale(0.8, 0.8);
    kit::_newImg(searchFace, roadToVegasV2Asset("/filter/btn_search"));
    auto search = kit::Utils::getGenericButton(kit::Utils::toUpper(kit::S_("journeyv2.ranklist_search")), 230, [weak] {
        if (auto self = weak.lock()) self->search();
    }, themeManager->getDefaultButtonHexColor(), 40, 14);
    search.view->setName("roadtovegasv2.filter.search");
    searchFace->insert(search.view);
    filter->view_->setVisible(false);
    return filter;
}

RoadToVegasFilter::~RoadToVegasFilter() { destroy(); }

// The callback runs before the window hides. If it destroys the filter, hide() finds no view and
// returns.
void RoadToVegasFilter::search() {
    if (!view_) return;
    json result = json::array();
    for (const auto& setter : setters_) result.push_back({{"id", setter->getId()}, {"value", setter->getSelectedValue()}});
    if (onSearch_) onSearch_(result);
    hide();
}

void RoadToVegasFilter::show() {
    // A second call while shown would restart the entrance, so it is ignored.
    if (!view_ || shown_) return;
    shown_ = true;
    auto window = window_ ? window_->getView() : nullptr;
    view_->setVisible(true);
    // A fade-out from hide() may still be running and would pull against the new fade, so it is
    // cancelled first. The same goes for the window's tween below.
    tweens_->cancel(darkener_);
    darkener_->setAlpha(0);
    tweens_->to(darkener_, {.alpha = 0.7, .timeMs = 250, .easing = engine::easing::outQuad});
    if (!window) return;
    tweens_->cancel(window);
    // The window enters from 200 below its place; hide() lets it leave to 200 above.
    window->setY(200);
    window->setAlpha(0);
    tweens_->to(window, {.y = 0, .alpha = 1, .timeMs = 500, .easing = engine::easing::outBack});
}

void RoadToVegasFilter::hide() {
    if (!view_ || !shown_) return;
    shown_ = false;
    auto window = window_ ? window_->getView() : nullptr;
    tweens_->cancel(darkener_);
    tweens_->to(darkener_, {.alpha = 0, .timeMs = 250, .easing = engine::easing::outQuad});
    // Without a window there is no slide to wait for, so the view goes at once and the darkener's
    // fade is not seen.
    if (!window) return view_->setVisible(false);
    tweens_->cancel(window);
    std::weak_ptr<engine::Group> shown = view_;
    tweens_->to(window, {.y = -200,
                         .alpha = 0,
                         .timeMs = 500,
                         .easing = engine::easing::outCirc,
                         .onComplete = [this, shown](engine::DisplayObject&) {
                             // The view is hidden only at the end of the slide. If show() was
                             // called in those 500 ms, shown_ is true again and the view stays; if
                             // the view was destroyed, the weak pointer is empty.
                             if (shown.lock() && !shown_) view_->setVisible(false);
                         }});
}

// The tweens go first, so that none keeps moving objects that are being taken down. Members are
// emptied or reset afterwards, which lets the destructor run this again after an explicit call.
void RoadToVegasFilter::destroy() {
    if (tweens_) tweens_->cancelAll();
    for (auto& setter : setters_) setter->destroy();
    setters_.clear();
    if (window_) window_->close();
    window_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}
