/*
 * Shows a popup in which the player writes a text, sends it to the server and may get chips back.
 * init() reads the parameters and build() lays out the parts with the texts hidden; the arrival of
 * the background picture then runs pictureLoaded(), which reveals them. send() passes the text on,
 * and a reply closes the popup and starts the coin stack. Closing plays a leaving animation before
 * uiManager hides the overlay. Delayed callbacks hold weak references, many of them also to
 * alive_, which destroy() resets, so a late answer finds nothing to change.
 */
#include "src/view/feedback/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/TouchEvent.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextField.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/popup/picturePopupParts.h"
#include "src/view/ui/animatedCoinStackLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

using kit::S_;

namespace {

constexpr std::int64_t kButtonCallbackDelayMs = 245;

}  // namespace

// Matters when the object is dropped without destroy(), which leaves both pointers null.
FeedbackOverlay::~FeedbackOverlay() {
    if (window_) window_->removeSelf();
    if (textBox_) textBox_->removeSelf();
}

// With layer name "feedback" and the short locale "en" this gives "popup/feedback/info_bg_en.png".
std::string FeedbackOverlay::pictureAddress(const std::string& layerName) {
    return "popup/" + layerName + "/info_bg_" + localizationManager->getLocaleShort() + ".png";
}

// A second call while the window is up asks for the offer block again and leaves the rest as it
// is.
void FeedbackOverlay::init(const OverlayParams& params) {
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kOfferReason);
    if (window_) return;
    const auto& data = params.data();
    // Data or callback alone is enough to build; with just the callback the defaults below apply
    // and the button sits at (0, 137).
    if (data.empty() && !params.get<std::function<void()>>("buttonCallBack")) return;
    layerName_ = engine::json::getString(data, "layerName", "", "feedback");
    buttonX_ = engine::json::getNumber(data, "buttonX", 0, "feedback");
    buttonY_ = engine::json::getNumber(data, "buttonY", 137, "feedback");
    const auto* callback = params.get<std::function<void()>>("buttonCallBack");
    buttonCallBack_ = callback ? *callback : std::function<void()>();
    closing_ = shown_ = sending_ = focused_ = false;
    // A new token for each opening. Callbacks keep it weakly, so one left from an earlier opening
    // finds it expired even if this object has been initialised again.
    alive_ = std::make_shared<int>(0);
    tweens_ = TWEEN->createTweenGroup();
    const auto& reward = engine::json::field(data, "reward");
    build();
    if (texts_) {
        kit::TextOption header2;
        // A reward that is missing or not a number leaves the amount empty in the sentence.
        const std::string amount = reward.is_number() ? kit::Utils::formatNumber(reward.get<double>()) : std::string();
        header2.text = S_("feedback.header2", {{"amount", amount}});
        header2.font = FNT->regular();
        header2.size = 8;
        header2.maxAreaWidth = 200;
        // The middle of the text area, the same x that build() works out for the first header; at
        // this width the text may reach from -68 to 132.
        header2.x = 32;
        header2.y = -50;
        header2.anchorY = 0;
        kit::Utils::createTextOption(texts_.get(), header2);
    }
}

// The picture has to be requested last: a cached one runs pictureLoaded() inside create(), and
// that uses the spinner, the texts, both buttons and the layer group made before it.
void FeedbackOverlay::build() {
    window_ = engine::Group::create(engine::stage().topLayer().get());
    window_->setName(kName);
    window_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    darkener_ = picturePopup::darkener(*window_);

    std::weak_ptr<Overlay> weak = weak_from_this();
    // weak_from_this() gives the base type, hence the cast. The buttons hold no strong reference,
    // so they don't keep the overlay alive, and a tap after its end does nothing.
    auto self = [weak] { return std::dynamic_pointer_cast<FeedbackOverlay>(weak.lock()); };
    layerGroup_ = kit::_newGrp(window_);

    closeButton_ = picturePopup::closeButton(*window_, [self] {
        if (auto s = self()) s->close();
    }, {}, 220, -125);
    closeButton_->setName("feedback.close");

    const std::string label = S_("feedback.btn");
    // An empty label means no send button at all, which is why send() tests sendButton_ before it
    // changes the alpha.
    if (!label.empty()) {
        sendButton_ = picturePopup::button(*window_, label, 150, [self] {
            if (auto s = self()) s->send();
        }, buttonX_, buttonY_);
        sendButton_->setName("feedback.send");
    }

    spinner_ = kit::_newGrp(window_);
    auto turning = kit::_newImg(spinner_, "common/loading");
    turning->setAlpha(0);
    tweens_->to(turning, {.alpha = 1, .rotation = 360, .timeMs = 1000, .iterations = 0});

    texts_ = kit::_newGrp(layerGroup_);
    // Hidden until the picture they stand on has arrived.
    texts_->setVisible(false);
    kit::TextOption header1;
    header1.text = S_("feedback.header1");
    header1.font = FNT->regular();
    header1.size = 8;
    // A 370 wide box whose top-left corner is 153 left of and 100 above the centre.
    header1.maxAreaWidth = 370;
    header1.anchorY = 0;
    // The left edge plus half the width: the centre lies at 32 and the box spans -153 to 217.
    header1.x = -153 + 185;
    header1.y = -100;
    kit::Utils::createTextOption(texts_.get(), header1);

    // The native field is not a child of window_. It therefore takes screen coordinates with the
    // centre added in, and has to be removed on its own wherever the window goes.
    textBox_ = engine::platform::TextField::createBox(layoutManager->getCenterX() - 153, layoutManager->getCenterY() + 8,
                                                      370, 125);
    textBox_->hasBackground = false;
    textBox_->isEditable = true;
    textBox_->color[0] = textBox_->color[1] = textBox_->color[2] = 1;
    textBox_->placeholder = S_("feedback.text_default");
    textBox_->setListener([weak](const engine::platform::TextInputEvent& event) {
        if (auto s = std::dynamic_pointer_cast<FeedbackOverlay>(weak.lock())) s->onTextEvent(event.phase);
    });

    picture_ = kit::RemoteSourceImage::create({.url = pictureAddress(layerName_),
                                               // A cached picture arrives before create() returns, so
                                               // picture_ is taken from the arrival itself.
                                               .onLoaded = [weak](kit::RemoteSourceImage& image) {
                                                   if (auto s = std::dynamic_pointer_cast<FeedbackOverlay>(weak.lock())) {
                                                       if (!s->picture_) s->picture_ = image.shared_from_this();
                                                       s->pictureLoaded();
                                                   }
                                               },
                                               .fromContentServer = true});
}

void FeedbackOverlay::pictureLoaded() {
    // A picture that arrives while the popup is leaving is dropped, or it would start the arrival
    // animation against the leaving one.
    if (!window_ || closing_) return;
    if (spinner_) {
        tweens_->cancel(spinner_->numChildren() ? spinner_->children().front() : nullptr);
        spinner_->setVisible(false);
    }
    // Index 0 puts the picture behind the texts, which are already in the group.
    layerGroup_->insert(0, picture_->getDisplayGroup());
    picturePopup::arrive(*tweens_, darkener_, layerGroup_, {closeButton_, sendButton_});
    // A tap on the layer takes the focus from the text box; returning true marks the tap as
    // handled.
    layerGroup_->addTapListener([](const engine::TapEvent&) {
        engine::platform::textInput().setFocus(nullptr);
        return true;
    });
    texts_->setVisible(true);
    shown_ = true;
}

// sending_ is set before the request goes out and cleared by the reply or the failure, so further
// taps in between return at the first line.
void FeedbackOverlay::send() {
    if (sending_ || closing_ || !window_) return;
    sending_ = true;
    if (sendButton_) sendButton_->setAlpha(0.5);
    const std::string text = textBox_ ? textBox_->text() : std::string();
    std::weak_ptr<int> alive = alive_;
    // Two tests are needed: the token tells whether this opening still stands, the weak pointer
    // whether the object still exists.
    auto self = [weak = std::weak_ptr<Overlay>(weak_from_this()), alive] {
        return alive.expired() ? nullptr : std::dynamic_pointer_cast<FeedbackOverlay>(weak.lock());
    };
    connectionManager->sendFeedback(
        text, "feedback",
        [self](const nlohmann::json& reply) {
            if (auto s = self()) s->replied(reply);
        },
        [self](const nlohmann::json&) {
            if (auto s = self()) {
                s->sending_ = false;
                if (s->sendButton_) s->sendButton_->setAlpha(1);
                // The text stays for another try; the player learns why nothing happened. The
                // native text box would stand over the message, so it waits under it.
                if (s->textBox_) s->textBox_->setVisible(false);
                servicealerts::showRefusedRequest([self] {
                    if (auto shown = self(); shown && shown->textBox_) shown->textBox_->setVisible(true);
                });
            }
        });
    if (buttonCallBack_) {
        // Copied because destroy() clears the member, possibly before the 245 ms are over. The
        // callback runs whether or not the request succeeds.
        auto fn = buttonCallBack_;
        engine::runtime().performWithDelay(kButtonCallbackDelayMs, [fn](const engine::TimerEvent&) { fn(); });
    }
}

void FeedbackOverlay::replied(const nlohmann::json& reply) {
    sending_ = false;
    close();
    // Chips are read from a reply such as {"feedback": {"result": {"chips": 500}}}; anything but a
    // number there ends the method with the popup closing and no coins shown.
    const auto chips = engine::json::field(engine::json::field(engine::json::field(reply, "feedback"), "result"), "chips");
    if (!chips.is_number()) return;
    auto header = engine::Rect::create(nullptr, 0, 0, 200, 100);
    header->setVisible(false);
    // Once the chips reached the wallet the layer goes, or its faded darkener would keep swallowing the
    // lobby's touches.
    auto shown = std::make_shared<std::weak_ptr<AnimatedCoinStackLayer>>();
    // The callback is handed to create() before the layer exists, so it reaches the layer through
    // a shared slot filled right afterwards. The slot is weak because a strong one could make the
    // layer keep itself alive.
    auto done = [shown] {
        if (auto layer = shown->lock()) layer->fadeOut([shown] {
            if (auto faded = shown->lock()) faded->destroy();
        });
    };
    reward_ = AnimatedCoinStackLayer::create(
        header, {.bonusChips = chips.get<double>(), .scoreDuration = 1500, .delay = 1000, .onStackMovedToWallet = done});
    *shown = reward_;
    // The layer builds its view without a parent; unplaced, the player would never see the reward.
    if (reward_ && reward_->getView()) {
        engine::stage().topLayer()->insert(reward_->getView());
        reward_->getView()->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    }
}

void FeedbackOverlay::stopMotion() {
    if (tweens_) tweens_->cancelAll();
}

// The running tweens are stopped before leave() starts its own in the same group; the other way
// round the leaving animation would be cancelled too. closing_ is set first, so a second tap or a
// reply during the animation returns at once.
void FeedbackOverlay::close() {
    if (closing_ || !window_) return;
    closing_ = true;
    stopMotion();
    offerManager->removeHardBlock(kOfferReason);
    if (textBox_) textBox_->removeSelf();
    if (!darkener_) {
        uiManager->hideOverlay();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    picturePopup::leave(*tweens_, darkener_, layerGroup_, {sendButton_, closeButton_}, [alive] {
        // hideOverlay() names no overlay, so it is called only while this opening still stands;
        // after destroy() it could hit another one.
        if (!alive.expired()) uiManager->hideOverlay();
    });
}

// The delayed timer reads focused_ when it fires, not when the event came. If "ended" is quickly
// followed by "began", both timers see the field focused and the stage does not jump back. Plain
// typing changes no focus and sets no timer.
void FeedbackOverlay::onTextEvent(const std::string& phase) {
    if (phase == "began") focused_ = true;
    if (phase == "ended" || phase == "submitted") focused_ = false;
    if (phase == "editing") return;
    std::weak_ptr<int> alive = alive_;
    tweens_->timer(300, [this, alive] {
        // The token is tested before any member is touched, since the timer holds a bare this.
        if (alive.expired() || !textBox_) return;
        auto& root = *engine::stage().root();
        if (focused_) {
            const double visibleH = layoutManager->getHeight();
            // Shortens to half the height minus the box's y minus 90: with a height of 320 and a
            // box at 168 the root goes to -98.
            root.setY(-visibleH / 2 + (visibleH - textBox_->y() - 90));
        } else {
            root.setY(0);
            engine::platform::textInput().setFocus(nullptr);
        }
    });
}

// Can be called twice, since each pointer is tested before use. Resetting alive_ silences the
// requests and timers still under way. reward_ is not released here, so this does not cut the
// flying coins short.
void FeedbackOverlay::destroy() {
    stopMotion();
    // The keyboard may have moved the stage; nothing else puts it back.
    if (window_) engine::stage().root()->setY(0);
    if (picture_) picture_->destroy();
    picture_.reset();
    if (textBox_) textBox_->removeSelf();
    textBox_.reset();
    if (window_) window_->removeSelf();
    window_.reset();
    layerGroup_.reset();
    texts_.reset();
    sendButton_.reset();
    closeButton_.reset();
    spinner_.reset();
    darkener_.reset();
    buttonCallBack_ = {};
    alive_.reset();
    shown_ = sending_ = false;
}

void FeedbackOverlay::toFront() {
    if (window_) window_->toFront();
}

void FeedbackOverlay::removeSelf() {
    if (window_) window_->removeSelf();
}
