/*
 * Asks the player for an opinion in three screens that replace each other within one group: the
 * smilies, then either a message window or a request to rate the app in the store. beginScreen()
 * clears away the previous screen before each new one and lays a dark backdrop under it. The
 * message is typed into a native text field, which is held apart from the drawn screen and has to
 * be removed separately. While that field is in use, the keyboard's height moves the whole stage,
 * and destroy() puts it back. Each way out first updates the start count for the next request and
 * then hides the overlay.
 */
#include "src/view/ratebox/overlay.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/transition/Easing.h"
#include "engine/transition/Transition.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using kit::S_;

namespace {

constexpr const char* kAppStoreHost = "https://itunes.apple.com";
constexpr const char* kPlayStoreHost = "https://play.google.com";
constexpr double kSmileySpacing = 130;

// The iOS store's review: the platform's own prompt from iOS 10.3 on (the
// version read as major and minor number, "10.3.1" -> 10, 3), before it the
// store's review page of the app.
bool openAppStoreReview(const std::string& platformVersion) {
    auto& urls = engine::platform::urls();
    int major = 0, minor = 0;
    // One number is enough: "11" leaves minor at 0 and gets the prompt, "10.2" gets the store
    // page. For an empty or unreadable text sscanf answers less than 1, and the store page is
    // opened as well.
    if (std::sscanf(platformVersion.c_str(), "%d.%d", &major, &minor) >= 1 &&
        (major > 10 || (major == 10 && minor >= 3))) {
        urls.showReviewPrompt();
        return true;
    }
    const auto& id = dataManager->getConfigValue("apple_store_id");
    // The configured id may be a string or a number; a number is written out as its digits, any
    // other type gives an empty id.
    const std::string appId = id.is_string() ? id.get<std::string>() : id.is_number() ? id.dump() : std::string();
    return urls.openURL(std::string(kAppStoreHost) + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" + appId +
                        "&pageNumber=0&sortOrdering=2&type=Purple+Software&mt=8");
}

// The panel's size; a missing picture (a 10 x 10 placeholder) still leaves
// the texts room.
std::pair<double, double> panelSize(const engine::DisplayObject& panel) {
    // One side above 10 is enough for the picture to count as loaded, and its own size is then
    // used for both sides.
    if (panel.width() > 10 || panel.height() > 10) return {panel.width(), panel.height()};
    return {460, 280};
}

std::shared_ptr<kit::TextObject> boldTitle(engine::Group* parent, const std::string& text, double size, double width,
                                           double y) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.maxAreaWidth = width;
    o.shadowColor = "000000";
    o.shadowAlpha = 0.6;
    o.shadowSizeX = 0;
    o.y = y;
    return kit::Utils::createTextOption(parent, o);
}

}  // namespace

// Clears up what is still there when the box goes without destroy(). After a destroy() the three
// members are empty and nothing happens here.
RateBox::~RateBox() {
    if (keyboardListener_) engine::runtime().events().removeEventListener(keyboardListener_);
    if (textBox_) textBox_->removeSelf();
    if (group_) group_->removeSelf();
}

bool RateBox::isDue() {
    const auto due = dataManager->getAppStartCountForReview();
    // A due count of -1 switches the request off. Otherwise it is due from that start on: with 5
    // it is false at the 4th start and true at the 5th and later ones.
    return due != -1 && dataManager->getAppStartCounter() >= due;
}

// Answers whether something was opened. An Android store other than the two named here, or a
// platform that is neither Android nor iOS, gives false, which rate() only logs.
bool RateBox::openStoreReview() {
    auto& urls = engine::platform::urls();
    if (deviceConfig->isAndroidDevice()) {
        const std::string bundleId = engine::platform::nativePlugin().getBundleId();
        const std::string store = deviceConfig->getTargetAppStore();
        if (store == "google") return urls.openURL(std::string(kPlayStoreHost) + "/store/apps/details?id=" + bundleId);
        if (store == "amazon") return urls.openURL("amzn://apps/android?p=" + bundleId);
        return false;
    }
    const auto& device = engine::runtime().device();
    if (device.platform != "ios") return false;
    return openAppStoreReview(device.platformVersion);
}

void RateBox::init(const OverlayParams&) {
    // The name is read at the first init() only and kept for later ones.
    if (!appNameRead_) {
        appName_ = dataManager->getAppName();
        appNameRead_ = true;
    }
    // A box that is still open is cleared away first. That also takes back its
    // displayGroupShown(), so the calls stay in pairs.
    if (group_) destroy();
    uiManager->displayGroupShown();
    // Remembers that displayGroupShown() has been called, so that destroy() answers it with one
    // displayGroupHidden().
    counted_ = true;
    group_ = engine::Group::create(engine::stage().topLayer().get());
    group_->setName(kName);
    group_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    showSmilies();
}

void RateBox::beginScreen(Screen screen, const char* trackingName) {
    // Must come before the text box is released: focused_ is only a weak pointer, and with the box
    // gone endEditing() could no longer find the field and take its focus away.
    endEditing();
    if (screenView_) screenView_->removeSelf();
    if (textBox_) textBox_->removeSelf();
    textBox_.reset();
    screen_ = screen;
    googleAnalyticsManager->trackScreen(trackingName);
    screenView_ = kit::_newGrp(group_);
    auto [w, h] = layoutManager->getActualSize();
    auto backdrop = engine::Rect::create(screenView_.get(), 0, 0, w, h);
    backdrop->setName("ratebox.backdrop");
    backdrop->setFillColor(0, 0, 0);
    backdrop->setAlpha(0.8);
    backdrop->setHitTestable(true);
    // Answers true for touches so that they don't pass through to the view behind; the tap
    // listener below does the same for taps and also puts the keyboard away.
    backdrop->addTouchListener([](const engine::TouchEvent&) { return true; });
    std::weak_ptr<Overlay> weak = weak_from_this();
    backdrop->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::dynamic_pointer_cast<RateBox>(weak.lock())) self->endEditing();
        return true;
    });
}

// The panel the smilies and the rating share, with the bouncing headline of
// the player's language on its top edge; answers the panel's size.
std::pair<double, double> RateBox::addPanelWithHeadline() {
    auto panel = kit::_newImg(screenView_, "feedback/feedback_bg");
    const auto size = panelSize(*panel);
    auto headline = kit::_newImg(screenView_, "feedback/feedback_headline_" + localizationManager->getLocaleShort());
    // Half the panel's height up from its middle is its top edge: -140 for a panel 280 high.
    headline->setY(-size.second / 2);
    kit::Anim::bounce(headline);
    return size;
}

void RateBox::showSmilies() {
    beginScreen(Screen::Smilies, "Feedback Smilies");
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The buttons get this helper instead of the box itself. The box owns the screen and so its
    // buttons, and a strong pointer in them would close a circle that never frees.
    auto self = [weak] { return std::dynamic_pointer_cast<RateBox>(weak.lock()); };
    const auto [panelW, panelH] = addPanelWithHeadline();
    auto title = boldTitle(screenView_.get(), S_("feedback.smilieview_title", {{"appname", appName_}}), 15,
                           panelW - 20, -90);
    title->group()->setName("ratebox.title");
    title->group()->setAlpha(0);
    // The title starts invisible and squeezed flat at y = -90, then unfolds down to -55.
    title->group()->setScale(1, 0.01);
    engine::transition::to(title->group(), {.y = -55, .alpha = 1, .yScale = 1, .timeMs = 750,
                                            .easing = engine::easing::outBack});
    const char* images[] = {"feedback/smiley_01", "feedback/smiley_02", "feedback/smiley_03"};
    const char* sounds[] = {"pop3", "pop2", "pop1"};
    for (int i = 0; i < 3; ++i) {
        // `i` is captured by value, so each button keeps its own number after the loop has moved
        // on.
        auto smiley = kit::Interface::createImageButton(screenView_.get(), images[i], [self, i] {
            if (auto s = self()) s->chooseSmiley(i + 1);
        });
        smiley.view->setName(std::string("ratebox.smiley.") + std::to_string(i + 1));
        // The three stand at x = -130, 0 and 130.
        smiley.view->setPosition((i - 1) * kSmileySpacing, 25);
        smiley.view->setScale(0.1, 0.1);
        smiley.view->setAlpha(0);
        engine::transition::to(smiley.view, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500,
                                             .delayMs = 200 * (i + 1), .easing = engine::easing::outBack});
        // Each sound comes 50 ms after its smiley begins to grow: the smilies start at 200, 400
        // and 600 ms, the sounds at 250, 450 and 650 ms.
        soundManager->playDelayedSound(sounds[i], 250 + 200 * i);
    }
    auto close = kit::Interface::createCloseButton(screenView_.get(), [self] {
        if (auto s = self()) s->closeSmilies();
    });
    close.view->setName("ratebox.close");
    // On a screen with a notch the close button moves 10 further in from the right edge.
    const double inset = deviceConfig->hasNotch() ? 40 : 30;
    close.view->setPosition(layoutManager->getWidth() / 2 - inset, -layoutManager->getHeight() / 2 + 30);
}

void RateBox::showFeedback() {
    beginScreen(Screen::Feedback, "Feedback Userinput");
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<RateBox>(weak.lock()); };

    // The framed message window with its button and close control.
    auto window = kit::_newGrp(screenView_);
    window->setName("ratebox.window");
    auto frame = engine::RoundedRect::create(window.get(), 0, -10, 460, 200 + 80, 12);
    frame->setFillColor(0.12, 0.06, 0.22);
    frame->setStroke(engine::Color{0.93, 0.73, 0.3, 1}, 3);
    // A touch on the frame stops here; otherwise it would reach the backdrop behind, whose tap
    // ends the editing.
    kit::Utils::stopPropagation(*frame);
    auto button = kit::Interface::createPositiveButton(window.get(), S_("feedback.feedbackview_btn"), [self] {
        if (auto s = self()) s->sendFeedbackAndClose();
    });
    button.view->setName("ratebox.send");
    button.view->setY(105);
    auto close = kit::Interface::createCloseButton(window.get(), [self] {
        if (auto s = self()) s->closeFeedback();
    });
    close.view->setName("ratebox.close");
    close.view->setPosition(222, -142);

    kit::TextOption title;
    title.text = S_("feedback.feedbackview_title");
    title.font = FNT->bold();
    title.size = 20;
    // A theme that lacks one of the two colours gets white in its place.
    title.color = kit::Utils::gradient(themeManager->getDesignText("default_gradient_title_color_top").value_or("ffffff"),
                                       themeManager->getDesignText("default_gradient_title_color_below").value_or("ffffff"));
    title.y = -100;
    kit::Utils::createTextOption(window.get(), title);
    kit::TextOption desc;
    desc.text = S_("feedback.feedbackview_desc", {{"appname", appName_}});
    desc.font = FNT->regular();
    desc.size = 12;
    desc.maxAreaWidth = 400;
    desc.y = -65;
    kit::Utils::createTextOption(window.get(), desc);
    auto textFrame = kit::_newImg(window, "feedback/feedback_text");
    textFrame->setY(15);

    // The field is 5 lower than its frame picture, so that it stays inside the border.
    const double fw = textFrame->width(), fh = textFrame->height() - 5;
    // The field is placed by its top left corner in screen coordinates, while the window counts
    // from its middle. So the screen's centre is added, with the 15 by which the frame sits lower,
    // and half the size taken off: with the centre at 240, a field 400 wide starts at x = 40.
    textBox_ = engine::platform::TextField::createBox(layoutManager->getCenterX() - fw / 2,
                                                      layoutManager->getCenterY() + 15 - fh / 2, fw, fh);
    textBox_->hasBackground = false;
    textBox_->placeholder = S_("chat.c_enter_message");
    textBox_->fontName = FNT->regular();
    textBox_->fontSize = 13;
    textBox_->color[0] = textBox_->color[1] = textBox_->color[2] = 1;
    textBox_->returnKey = "default";
    textBox_->isEditable = true;
    // The listener is kept by the field, so it holds the field weakly; a shared pointer would make
    // the field own itself.
    std::weak_ptr<engine::platform::TextField> box = textBox_;
    textBox_->setListener([weak, box](const engine::platform::TextInputEvent& event) {
        auto s = std::dynamic_pointer_cast<RateBox>(weak.lock());
        if (!s) return;
        // focused_ follows the field's own events, so endEditing() knows whether there is a field
        // to release.
        if (event.phase == "began") s->focused_ = box;
        if (event.phase == "ended" || event.phase == "submitted") s->focused_.reset();
        // On iOS a submitted text also gives up the focus here, which puts the keyboard away.
        if (event.phase == "submitted" && engine::runtime().device().platform == "ios")
            engine::platform::textInput().setFocus(nullptr);
    });
    keyboardListener_ = engine::runtime().events().addEventListener(
        "onKeyboardHeightChanged", [weak](const engine::NamedEvent& event) {
            auto s = std::dynamic_pointer_cast<RateBox>(weak.lock());
            // A missing height, or one that is no number, counts as 0 and so puts the stage back
            // in its place.
            const auto& h = event.fields.contains("height") ? event.fields["height"] : nlohmann::json();
            if (s) s->onKeyboardHeight(h.is_number() ? h.get<double>() : 0);
        });
}

void RateBox::onKeyboardHeight(double height) {
    auto& root = *engine::stage().root();
    if (height > 0 && textBox_) {
        // The field's middle was laid at the screen's centre + 15. After this shift it is at 23
        // plus half the field's height, which leaves the top edge 23 below the screen's top,
        // whatever the keyboard's height. With the centre at 160 and a field 80 high the stage
        // moves to -112, and the field's middle goes from 175 to 63.
        root.setY(-layoutManager->getCenterY() + 8 + textBox_->height() / 2);
    } else {
        root.setY(0);
    }
}

void RateBox::showRating() {
    beginScreen(Screen::Rating, "Feedback Rating");
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<RateBox>(weak.lock()); };
    const auto [panelW, panelH] = addPanelWithHeadline();
    boldTitle(screenView_.get(),
              S_("feedback.rateview_title") + "\n" + S_("feedback.rateview_desc", {{"appname", appName_}}), 15,
              panelW - 20, -20);
    auto button = kit::Interface::createPositiveButton(screenView_.get(), S_("feedback.rateview_btn"), [self] {
        if (auto s = self()) s->rate();
    });
    button.view->setName("ratebox.rate");
    // Keeps the button 42 above the panel's lower edge: y = 98 for a panel 280 high.
    button.view->setY(panelH / 2 - 42);
    auto close = kit::Interface::createCloseButton(screenView_.get(), [self] {
        if (auto s = self()) s->closeRating();
    });
    close.view->setName("ratebox.close");
    close.view->setPosition(layoutManager->getWidth() / 2 - 30, -layoutManager->getHeight() / 2 + 30);
    kit::Anim::bounce(close.view, 0.5);
}

void RateBox::endEditing() {
    // Does nothing when no field is being edited or the field is already gone, so each screen can
    // call it without asking. The focus is taken away only if this field still has it.
    if (auto field = focused_.lock()) {
        if (field->hasFocus()) engine::platform::textInput().setFocus(nullptr);
    }
    focused_.reset();
}

void RateBox::closeSmilies() {
    // Leaving at the smilies or at the rating passes false to the start count; rating, and both
    // ways out of the message window, pass true.
    dataManager->updateNextAppStartCountForReview(false);
    uiManager->hideOverlay();
}

void RateBox::chooseSmiley(int which) {
    // Counted from 1, left to right: the third smiley leads to the store rating, the first two to
    // the message window.
    if (which == 3) {
        showRating();
    } else {
        showFeedback();
    }
}

void RateBox::sendFeedbackAndClose() {
    endEditing();
    dataManager->updateNextAppStartCountForReview(true);
    // The text is read before the overlay is hidden, while the field still exists. An empty one is
    // not sent, but the box closes and the count moves on just the same.
    const std::string text = textBox_ ? textBox_->text() : std::string();
    if (!text.empty()) connectionManager->sendFeedback(text, "ratebox");
    uiManager->hideOverlay();
}

void RateBox::closeFeedback() {
    // The text typed so far is dropped; only the send button passes it on.
    endEditing();
    dataManager->updateNextAppStartCountForReview(true);
    uiManager->hideOverlay();
}

void RateBox::rate() {
    // The count is updated before the store is opened and regardless of whether that works, and
    // the box closes in both cases.
    dataManager->updateNextAppStartCountForReview(true);
    if (!openStoreReview()) engine::log::info("rate box: no store review could be opened here");
    uiManager->hideOverlay();
}

void RateBox::closeRating() {
    dataManager->updateNextAppStartCountForReview(false);
    uiManager->hideOverlay();
}

void RateBox::destroy() {
    // counted_ lets this run once for each init(), so a repeated destroy() doesn't count the group
    // as hidden twice.
    if (counted_) uiManager->displayGroupHidden();
    counted_ = false;
    // The listener goes before the stage is put back, so a later keyboard event can't move it
    // again.
    if (keyboardListener_) engine::runtime().events().removeEventListener(keyboardListener_);
    keyboardListener_ = {};
    // The keyboard may have moved the stage; nothing else puts it back.
    engine::stage().root()->setY(0);
    // The native field is removed by its own call, since removing the drawn screen doesn't take it
    // along.
    if (textBox_) textBox_->removeSelf();
    textBox_.reset();
    focused_.reset();
    if (screenView_) screenView_->removeSelf();
    screenView_.reset();
    if (group_) group_->removeSelf();
    group_.reset();
    screen_ = Screen::None;
}

void RateBox::toFront() {
    // Without a group, before init() or after destroy(), this does nothing.
    if (group_) group_->toFront();
}

void RateBox::removeSelf() {
    // Takes only the drawn group off the stage; the text field, the listener and the shown count
    // are left to destroy().
    if (group_) group_->removeSelf();
}
