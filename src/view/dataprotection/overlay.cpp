/*
 * Shows the full-screen data-protection notice and holds it in front until the player approves.
 * showGDPRView() blocks offers, covers the native text fields, builds the group with its
 * background, scroll view and approve button, and has fill() put the texts and expandable boxes
 * into the scroll view. A tap on a box goes through toggle(), which changes its text and height
 * and lets restack() move what lies below. approve() lifts the block, reports the approval, tears
 * the page down through close() and then runs the stored callback. A non-null group_ means that a
 * page is showing.
 */
#include "src/view/dataprotection/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/dataProtectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/themeManager.h"
#include "utils/kit/AddressRule.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

engine::Global<DataProtectionPage> dataProtectionPage;

namespace {

// Names the offer block: showGDPRView() sets it and approve() removes it under this same key, so
// both must keep using one string.
constexpr const char* kReason = "dataprotection";

// Anchors the text at its top left corner, so that positions and heights can be added up from the
// top when boxes are stacked. A null hex leaves the text's default fill.
std::shared_ptr<engine::Text> leftText(engine::Group* parent, const std::string& text, const std::string& font,
                                       double size, double width, const char* hex) {
    auto t = engine::Text::create(parent, {.text = text, .font = font, .fontSize = size, .width = width});
    t->setAnchor(0, 0);
    if (hex) t->setFill(kit::Utils::toPaint(kit::ColorSpec(hex)));
    return t;
}

}  // namespace

DataProtectionPage::~DataProtectionPage() {
    // The timer's callback captures this, so it has to be cancelled before the object is gone.
    if (frontTimer_) engine::runtime().cancelTimer(frontTimer_);
    if (group_) {
        group_->removeSelf();
        // A page that goes with its holder takes its cover of the text fields with it.
        engine::platform::textInput().setCovered(false);
    }
}

void DataProtectionPage::showGDPRView(std::function<void()> callback) {
    if (group_) {
        // One page at a time: a second request waits for the same approval.
        engine::log::warn("dataprotection: the notice is already shown");
        // The stored callback is wrapped rather than replaced, so callers run in the order in
        // which they asked: after requests A, B and C one approval runs A, B, C. Either side may
        // be empty.
        auto first = std::move(callback_);
        callback_ = [first, callback] {
            if (first) first();
            if (callback) callback();
        };
        return;
    }
    callback_ = std::move(callback);
    closed_ = false;
    // Asks for a block of 6000 seconds, which is 100 minutes; approve() ends it earlier.
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kReason);

    group_ = engine::Group::create(engine::stage().topLayer().get());
    group_->setName("dataprotection");
    auto [w, h] = layoutManager->getActualSize();
    const double left = layoutManager->getLeft(), top = layoutManager->getTop();
    auto background = kit::_newImg(group_, "dataprotection/background");
    background->setPosition(left + w / 2, top + h / 2);
    // An image without a size would lead to a division by zero. Each axis is scaled by itself, so
    // a 400 by 300 picture on an 800 by 450 page gets the factors 2 and 1.5.
    if (background->width() > 0 && background->height() > 0) {
        background->setScale(w / background->width(), h / background->height());
    }
    kit::Utils::stopPropagation(*background);
    // The front timer keeps screens of the display tree beneath the page;
    // native text fields (a fallback login shown when the session is lost)
    // are drawn above the tree, so they wait hidden until the approval.
    engine::platform::textInput().setCovered(true);

    // The count 0 lets the timer repeat until close() or the destructor cancels it.
    frontTimer_ = engine::runtime().performWithDelay(kFrontMs, [this](const engine::TimerEvent&) {
        if (group_) group_->toFront();
    }, 0);

    // The view ends 50 units above the page's bottom edge; the approve button, centred 22 units
    // above that edge, stands in the strip left free.
    scroll_ = engine::widgets::ScrollView::create(
        group_.get(), {.left = left, .top = top, .width = w, .height = h - 50, .horizontalLocked = true,
                       .bottomPadding = 40});

    kit::TextOption label{.text = kit::S_("dataprotection.btn_approve"), .size = 20, .font = FNT->bold()};
    approve_ = kit::Interface::createTextButton(group_.get(), label, "dataprotection/btn_green", [this] { approve(); });
    approve_.view->setName("dataprotection.btn_approve");
    approve_.view->setPosition(left + w / 2, top + h - 22);

    fill(w);
}

// Lays the content out from top to bottom in the scroll view's own coordinates, so the page's left
// and top offsets play no part here. The text column keeps 50 units free on both sides: a width of
// 480 gives texts 380 wide starting at x 50.
void DataProtectionPage::fill(double width) {
    auto& content = *scroll_->content();
    const double textWidth = width - 100, x = 50;
    auto logo = kit::_newImg(scroll_->content(), themeManager->getLogoTheme(deviceConfig->getDeviceLocale()));
    logo->setScale(0.5, 0.5);
    logo->setPosition(width / 2, 35);

    auto title = engine::Text::create(&content, {.text = kit::S_("dataprotection.main_title"), .font = FNT->bold(),
                                                 .fontSize = 10, .width = width,
                                                 .align = engine::TextAlign::Center});
    title->setAnchor(0.5, 0);
    title->setPosition(width / 2, 75);
    auto intro = leftText(&content, kit::S_("dataprotection.main_text"), FNT->regular(), 9, textWidth, "dddddd");
    intro->setPosition(x, title->y() + title->height());

    // Only the number of entries counts. A missing table gives no boxes and
    // is stored as an empty one, so later readers find a table.
    if (dataManager->getConfigValue("data_protection").is_null()) {
        dataManager->setConfigValue("data_protection", nlohmann::json::object());
    }
    // The entries are counted from 1 because the text slugs are: three entries use title1 to
    // title3 and text1 to text3, while their places in boxes_ are 0 to 2.
    const std::size_t n = kit::Utils::tablelength(dataManager->getConfigValue("data_protection"));
    boxes_.clear();
    double y = intro->y() + intro->height() + kSpacing;
    for (std::size_t i = 1; i <= n; ++i) {
        TextBox box;
        box.expandedText = "dataprotection.text" + std::to_string(i);
        // A collapsed box shows the same label whichever entry it stands for; its own text appears
        // once it is expanded.
        box.collapsedText = "dataprotection.label_text";
        // The rectangle is made before the two texts so that it lies behind them. Its size of 10
        // by 10 is provisional, as the real one depends on the height of the texts.
        box.roundedRect = engine::RoundedRect::create(&content, 0, 0, 10, 10, 10);
        box.roundedRect->setFillColor(0, 0, 0, 0.3);
        box.roundedRect->setAnchor(0, 0);
        box.roundedRect->setName("dataprotection.box" + std::to_string(i));
        box.titleField = leftText(&content, kit::S_("dataprotection.title" + std::to_string(i)), FNT->bold(), 9,
                                  textWidth, nullptr);
        box.textField = leftText(&content, kit::S_(box.collapsedText), FNT->regular(), 8, textWidth, "dddddd");
        box.roundedRect->setPosition(x - 10, y);
        box.roundedRect->setWidth(box.textField->width() + 20);
        box.roundedRect->setHeight(box.textField->height() + box.titleField->height() + 2 * kMargin);
        // The listener keeps the index and not a reference to the box, because boxes_ may move its
        // elements while it grows.
        const std::size_t index = i - 1;
        box.roundedRect->addTapListener([this, index](const engine::TapEvent&) {
            toggle(index);
            return true;
        });
        y += box.roundedRect->height() + kSpacing;
        boxes_.push_back(std::move(box));
    }
    endText_ = leftText(&content, kit::S_("dataprotection.end_text"), FNT->regular(), 8, textWidth, nullptr);
    linkText_ = leftText(&content, kit::S_("dataprotection.link_text"), FNT->regular(), 8, textWidth, "ebb96d");
    linkText_->setName("dataprotection.link");
    linkText_->addTapListener([](const engine::TapEvent&) {
        const auto& url = dataManager->getConfigValueSave("faqContent::dataprotectionURL");
        if (url.is_string() && !url.get_ref<const std::string&>().empty()) {
            const std::string& address = url.get_ref<const std::string&>();
            // An address that is configured but not accepted as a link is not opened. The tap
            // counts as handled in either case.
            if (kit::address::isUsable(address, kit::address::Use::Link, "dataprotection link"))
                engine::platform::urls().openURL(address);
        } else {
            engine::log::info("dataprotection: no data-protection address configured");
        }
        return true;
    });
    endText_->setX(x);
    linkText_->setX(x);
    // restack() returns at once when there are no boxes, so the two closing texts get their place
    // below the intro here.
    if (boxes_.empty()) {
        endText_->setY(intro->y() + intro->height() + kSpacing);
        linkText_->setY(endText_->y() + endText_->height() + kSpacing);
    }
    // Puts the titles and texts into their boxes, which so far have only their own positions, and
    // the closing texts below the last box. The content is measured afterwards, when the heights
    // are final.
    restack();
    scroll_->measureContent();
}

// Switches one box between its label and its full text. The new text has to be set before the
// height is read, since the box's height follows from it; then the boxes below move and the scroll
// range is measured again. An index outside boxes_ is ignored.
void DataProtectionPage::toggle(std::size_t index) {
    if (index >= boxes_.size()) return;
    auto& box = boxes_[index];
    box.expanded = !box.expanded;
    box.textField->setText(kit::S_(box.expanded ? box.expandedText : box.collapsedText));
    box.roundedRect->setHeight(box.textField->height() + box.titleField->height() + 2 * kMargin);
    restack();
    if (scroll_) scroll_->measureContent();
}

// Stacks the boxes from the first one's y, which stays fixed, each kSpacing below the bottom of
// the one before. With the first box at y 100 and 40 high the second starts at 142, and its title
// at 147. The heights must be up to date before this runs.
void DataProtectionPage::restack() {
    if (boxes_.empty()) return;
    double top = boxes_.front().roundedRect->y();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        auto& box = boxes_[i];
        if (i > 0) {
            const auto& previous = *boxes_[i - 1].roundedRect;
            top = previous.y() + previous.height() + kSpacing;
            box.roundedRect->setY(top);
        }
        box.titleField->setPosition(box.roundedRect->x() + 10, top + kMargin);
        box.textField->setPosition(box.roundedRect->x() + 10, top + kMargin + box.titleField->height());
    }
    const auto& last = *boxes_.back().roundedRect;
    endText_->setY(last.y() + last.height() + kSpacing);
    linkText_->setY(endText_->y() + endText_->height() + kSpacing);
}

void DataProtectionPage::approve() {
    // Only the first approval of a showing counts.
    if (closed_) return;
    offerManager->removeHardBlock(kReason);
    dataProtecionManager->approved();
    // close() leaves callback_ alone, so it is still there for the call below. By then group_ is
    // empty and closed_ is set, so a callback that shows the notice again gets a new page whose
    // state is not overwritten here.
    close();
    closed_ = true;
    if (auto callback = std::move(callback_)) callback();
}

// Returns the page to its state before a showing. The text fields are uncovered only if a group
// existed, which pairs this with the cover set in showGDPRView(); a second call finds nothing left
// to undo.
void DataProtectionPage::close() {
    if (frontTimer_) engine::runtime().cancelTimer(frontTimer_);
    frontTimer_ = {};
    if (group_) {
        group_->removeSelf();
        engine::platform::textInput().setCovered(false);
    }
    group_.reset();
    scroll_.reset();
    boxes_.clear();
    endText_.reset();
    linkText_.reset();
    approve_ = {};
}

void showGDPRView(std::function<void()> callback) { dataProtectionPage->showGDPRView(std::move(callback)); }
