/*
 * Builds a scrolling list of numbered questions from the localized texts and unfolds the answer
 * when a question is tapped. The constructor collects the entries once and makes a box for each; a
 * tap goes to toggle, which creates or drops the answer's group and then has arrange restack the
 * boxes. Taps find their entry by index, so entries_ must keep its order after construction.
 */
#include "src/view/revarevs-treasure/components/FAQScrollList.h"

#include <utility>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr int kMaxEntries = 20;
constexpr const char* kSlug = "revarevstreasure.faq_part";
}  // namespace

FAQScrollList::FAQScrollList(engine::Group* parent, Style style, std::shared_ptr<TweenGroup> tweenGroup)
    : style_(std::move(style)), tweenGroup_(std::move(tweenGroup)) {
    view_ = kit::_newGrp(parent);
    view_->setName("revarevstreasure.faq");
    const auto appName = dataManager->getRealAppName();
    const kit::TextParams names = {{"vuzidi", appName}, {"VuzidiName", appName}, {"vuzidiName", appName}};
    for (int i = 1; i <= kMaxEntries; ++i) {
        const auto title = kSlug + std::to_string(i) + "_title";
        // A gap is skipped and does not end the list: with titles 1, 2 and 4 the questions keep
        // the numbers "1.", "2." and "4.".
        if (!localizationManager->hasLocaSlug(title)) continue;
        Entry entry;
        entry.number = i;
        entry.name = std::to_string(i) + ". " + kit::S_(title, names);
        entry.content = kit::S_(kSlug + std::to_string(i) + "_text", names);
        entries_.push_back(std::move(entry));
    }
    auto content = kit::_newGrp(view_);
    if (auto mask = assetManager->getAssetMask(style_.maskPath)) mask->applyTo(*content, 1);
    scrollView_ = engine::widgets::ScrollView::create(
        content.get(), {.left = -style_.width / 2 + 10, .top = -style_.height / 2, .width = style_.width - 10,
                        .height = style_.height, .horizontalLocked = true, .bottomPadding = 40, .scrollBar = false});
    boxes_ = kit::_newGrp(scrollView_->content());
    // Half the scroll view's width, so that boxes built around x 0 stand in its middle: a style
    // width of 300 gives 145.
    boxes_->setX((style_.width - 10) / 2);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        auto& entry = entries_[index];
        entry.box = kit::_newGrp(boxes_);
        entry.box->setName("revarevstreasure.faq." + std::to_string(entry.number));
        entry.closedHeader = kit::_newImg(entry.box, style_.headerDefaultPath);
        kit::Utils::createTextOption(entry.box.get(), {.text = entry.name, .size = 12, .font = UiManager::getBoldFont(),
                                                       .color = "ffffff", .shadowColor = "000000",
                                                       .maxWidth = style_.boxWidth - 20});
        entry.box->setHitTestable(true);
        // The listener holds a bare pointer to the list, which therefore has to stay alive and in
        // place while its boxes can be tapped.
        entry.box->addTapListener([this, index](const engine::TapEvent&) {
            toggle(index);
            return true;
        });
        if (entry.open) openBox(entry);
    }
    arrange();
}

void FAQScrollList::openBox(Entry& entry) {
    entry.closedHeader->setVisible(false);
    entry.textBox = kit::_newGrp();
    // Index 0 puts the answer behind the question's title, which is already in the box and must
    // stay readable.
    entry.box->insert(0, entry.textBox);
    const double headerWidth = entry.closedHeader->width();
    auto text = kit::Utils::createTextOption(nullptr, {.text = entry.content, .size = 10,
                                                       .font = UiManager::getRegularFont(), .color = style_.fontColor,
                                                       .maxAreaWidth = headerWidth - 20, .align = "left",
                                                       .anchorY = 0});
    // The text is created without a parent because its height is needed for the panel that goes in
    // beneath it. A text 60 high gives a panel of 100, centred at 50 and so starting at 0; the
    // text begins at 30 and leaves 10 free below.
    const double height = text->getHeight() + 40;
    auto rect = engine::RoundedRect::create(entry.textBox.get(), 0, height / 2, style_.boxWidth, height, style_.rounding);
    const auto rgb = kit::Utils::hex2rgb(style_.color);
    rect->setFillColor(rgb.r, rgb.g, rgb.b);
    rect->setAlpha(style_.alpha);
    entry.textBox->insert(text->group());
    text->group()->setY(30);
    kit::_newImg(entry.textBox, style_.headerPath);
}

void FAQScrollList::toggle(std::size_t index) {
    if (index >= entries_.size()) return;
    auto& entry = entries_[index];
    entry.open = !entry.open;
    if (entry.open) {
        openBox(entry);
    } else {
        entry.closedHeader->setVisible(true);
        if (entry.textBox) entry.textBox->removeSelf();
        entry.textBox.reset();
    }
    arrange();
}

// Each box is shifted by its own upper bound, so its top edge meets y whatever its origin. Bounds
// of -15 to 15 at y 20 put the box at 35 and the next top edge at 20 + 30 + 3 = 53. This has to
// run after each opening or closing, as the scroll height comes from the same sum.
void FAQScrollList::arrange() {
    double y = 20;
    for (auto& entry : entries_) {
        const auto bounds = entry.box->childrenBounds();
        entry.box->setY(y - bounds.yMin);
        y += bounds.yMax - bounds.yMin + 3;
    }
    scrollView_->setScrollHeight(y);
}
