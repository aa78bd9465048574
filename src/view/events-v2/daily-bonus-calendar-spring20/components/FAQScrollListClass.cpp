/*
 * Shows questions as a scrolling column of headers that open and close their answers on a tap. The
 * constructor makes one box per entry, and a box's answer group exists only while it is open, so
 * that pointer is also its open state. Opening or closing changes a box's height, so stack() has
 * to run afterwards to place the whole column anew.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/FAQScrollListClass.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kFirstY = 20;
constexpr double kGap = 5;
constexpr double kTextTop = 30;
constexpr const char* kContext = "dbc.faq";

}  // namespace

FAQScrollList::FAQScrollList(std::shared_ptr<TweenGroup> tweenGroup, const engine::DisplayObject& bg,
                             const nlohmann::json& textData, std::string headerPath, std::string color,
                             double rounding, double alpha, FAQConfig config)
    : tweenGroup_(std::move(tweenGroup)),
      headerPath_(std::move(headerPath)),
      color_(std::move(color)),
      rounding_(rounding),
      alpha_(alpha),
      config_(std::move(config)),
      view_(kit::_newGrp()) {
    engine::widgets::ScrollViewOptions options;
    // The anchor term finds the background's left edge: at x 0, 400 wide and anchored at 0.5, the
    // edge is -200 and the list starts at -190.
    options.left = bg.x() - bg.width() * bg.anchorX() + 10;
    options.top = bg.y() - bg.height() * bg.anchorY() + config_.top;
    options.width = bg.width() - 10 + config_.width;
    options.height = bg.height() - 58 + config_.height;
    options.horizontalLocked = true;
    options.scrollBar = false;
    options.bottomPadding = 20;
    scrollView_ = engine::widgets::ScrollView::create(view_.get(), options);

    // Anything but an array leaves an empty list, with its scroll view already in place.
    if (!textData.is_array()) return;
    for (const auto& entry : textData) {
        Box box;
        box.group = kit::_newGrp();
        box.header = kit::_newImg(box.group, themeImage(headerPath_));
        box.header->setAnchor(0, 0);
        // Centred on the background, whose left edge lies 10 before the list's.
        box.group->setX(std::max(0.0, bg.width() / 2 - 10 - box.header->width() / 2));
        kit::TextOption title;
        title.text = engine::json::getString(entry, "name", {}, kContext);
        title.font = FontManager().bold();
        title.size = 15;
        title.shadowColor = "000000";
        title.maxWidth = box.header->width() - 20;
        title.x = box.header->width() / 2;
        title.y = box.header->height() / 2;
        box.group->insert(kit::Utils::createTextOption(nullptr, title)->group());
        box.body = engine::json::getString(entry, "conText", {}, kContext);
        const std::size_t index = boxes_.size();
        box.header->setName("faq.question." + std::to_string(index + 1));
        box.header->setHitTestable(true);
        // The handler keeps the index rather than a reference to the box, because boxes_ may move
        // its elements as it grows.
        box.header->addTapListener([this, index](const engine::TapEvent&) {
            toggle(index);
            return true;
        });
        scrollView_->insert(box.group);
        boxes_.push_back(std::move(box));
        // Only a real JSON true opens the answer at the start. The box is opened after it is
        // stored, so the answer belongs to the element in boxes_.
        if (engine::json::field(entry, "convis") == nlohmann::json(true)) open(boxes_.back());
    }
    // One pass after the loop is enough, as no box has been placed vertically until then.
    stack();
}

// The headers' taps reach this list only while its view is shown.
FAQScrollList::~FAQScrollList() { view_->removeSelf(); }

bool FAQScrollList::answerShown(std::size_t index) const { return index < boxes_.size() && boxes_[index].text; }

void FAQScrollList::toggle(std::size_t index) {
    if (index >= boxes_.size()) return;
    auto& box = boxes_[index];
    if (box.text) {
        box.text->removeSelf();
        box.text.reset();
    } else {
        open(box);
    }
    stack();
}

// Builds the answer anew from the stored body each time. It expects a closed box and moves nothing
// else, so both callers follow it with stack().
void FAQScrollList::open(Box& box) {
    box.text = kit::_newGrp();
    const double width = box.header->width();
    kit::TextOption text;
    text.text = box.body;
    text.font = FontManager().regular();
    text.size = 10;
    text.color = config_.textColor;
    text.maxAreaWidth = width - 20;
    text.align = "left";
    text.anchorX = 0;
    text.anchorY = 0;
    text.x = 10;
    text.y = kTextTop;
    // The label is made before the panel, whose height depends on it, but inserted after it, so
    // the text lies on top.
    auto label = kit::Utils::createTextOption(nullptr, text);
    if (config_.textBg) {
        // The panel starts at the header's top while the text starts 30 lower, so the extra 40
        // leaves 10 below: a label 60 high gets a panel of 100.
        auto panel = engine::RoundedRect::create(box.text.get(), width / 2, 0, width, label->getHeight() + 40, rounding_);
        panel->setAnchorY(0);
        const auto rgb = kit::Utils::hex2rgb(color_);
        panel->setFillColor(rgb.r, rgb.g, rgb.b);
        panel->setAlpha(alpha_);
    }
    box.text->insert(label->group());
    // Behind the header, so the title stays on top.
    box.group->insert(0, box.text);
}

void FAQScrollList::stack() {
    double y = kFirstY;
    double total = 0;
    for (const auto& box : boxes_) {
        box.group->setY(y);
        // The group's height includes an open answer, which is what pushes later boxes down. With
        // two closed boxes 40 high, the first stands at 20 and the second at 20 + 40 + 5 = 65.
        const double height = box.group->height();
        y += height + kGap;
        total += height;
    }
    scrollView_->setScrollHeight(total);
}

}  // namespace dbc
