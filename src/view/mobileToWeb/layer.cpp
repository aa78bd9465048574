/*
 * Builds and runs a popup window whose background picture is loaded by address, in a teaser or a
 * code variant. Opening it lays out the texts and buttons behind a spinner, and the picture's
 * arrival brings the panel in. The code variant also runs a loop in which a request leads to a
 * reply, the reply to a timer and the timer to the next request, until the window closes.
 * Callbacks hold the layer weakly, and those of the loop and the closing animation also check a
 * token that teardown drops, so late answers find nothing to act on.
 */
#include "src/view/mobileToWeb/layer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "app_config.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/mobileToWebManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/popup/picturePopupParts.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/RemoteSourceImage.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/TextKit.h"

using kit::S_;
using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr const char* kContext = "mobileToWeb";

// Adds one white line of text. With "left" x is the text's left edge, otherwise its centre: a left
// line at -200 may reach to 70, a centred one at 0 spans at most -190 to 190.
std::shared_ptr<kit::TextObject> line(engine::Group* parent, const std::string& text, const std::string& font,
                                      double size, double x, double y, const std::string& align) {
    kit::TextOption o;
    o.text = text;
    o.font = font;
    o.size = size;
    o.x = x;
    o.y = y;
    o.align = align;
    o.anchorX = align == "left" ? 0 : 0.5;
    // Wide enough that the code address stays on one line: the teaser's
    // left column ends before the browser window, the centred lines use the plate.
    o.maxAreaWidth = align == "left" ? 270 : 380;
    o.color = "ffffff";
    return kit::Utils::createTextOption(parent, o);
}

}  // namespace

// After destroy() window_ is already empty; this covers a layer that is released without it.
MobileToWebLayer::~MobileToWebLayer() {
    if (window_) window_->removeSelf();
}

// The picture depends on the language: layer "a" with the short locale "en" gives
// "popup/a/info_bg_en.png".
std::string MobileToWebLayer::pictureAddress(const std::string& layerName) {
    return "popup/" + layerName + "/info_bg_" + localizationManager->getLocaleShort() + ".png";
}

std::string MobileToWebLayer::codeAddress() {
    // An entry that is missing, empty or not a string falls through to the built-in address, so
    // the texts are not filled with a blank from the configuration.
    const json& configured = dataManager->getConfigValueSave("codeurl");
    if (configured.is_string() && !configured.get<std::string>().empty()) return configured.get<std::string>();
    return appConfig->codeWebAddress;
}

// Returns a check that holds until destroy() drops alive_. A weak pointer to the layer is not
// enough, since the object can outlive its window, and build() makes a new token, so a callback
// from an earlier opening stays dead after the layer is opened again.
std::function<bool()> MobileToWebLayer::liveCheck() {
    std::weak_ptr<int> alive = alive_;
    return [alive] { return !alive.expired(); };
}

void MobileToWebLayer::init(const OverlayParams& params) {
    // A layer that is already open ignores a second call. Only destroy() empties window_ and so
    // allows a new opening.
    if (window_ || params.data().empty()) return;
    build(params);
}

void MobileToWebLayer::build(const OverlayParams& params) {
    const auto& data = params.data();
    layerName_ = jr::getString(data, "layerName", "", kContext);
    const auto* callback = params.get<std::function<void()>>("buttonCallBack");
    // The callback is optional; without one the button just closes the window.
    buttonCallBack_ = callback ? *callback : std::function<void()>();
    closing_ = shown_ = false;
    alive_ = std::make_shared<int>(0);
    tweens_ = TWEEN->createTweenGroup();

    window_ = engine::Group::create(engine::stage().topLayer().get());
    window_->setName(kind_ == Kind::Code ? MobileToWebManager::kCodeOverlay : MobileToWebManager::kTeaserOverlay);
    window_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    std::weak_ptr<Overlay> weak = weak_from_this();
    // The handlers lock the layer only while they run. A strong pointer here would form a cycle,
    // as the layer owns the window and the window holds the handlers.
    auto self = [weak] { return std::dynamic_pointer_cast<MobileToWebLayer>(weak.lock()); };
    darkener_ = picturePopup::darkener(*window_, [self] {
        if (auto s = self()) s->close();
    });

    panel_ = kit::_newGrp(window_);
    content_ = kit::_newGrp(panel_);
    // The code screen's content waits out of sight for its picture.
    if (kind_ == Kind::Code) content_->setY(-600);

    closeButton_ = picturePopup::closeButton(*window_, [self] {
        if (auto s = self()) s->close();
    }, "popup/btn_close", jr::getNumber(data, "closeX", 118, kContext), jr::getNumber(data, "closeY", -70, kContext));
    closeButton_->setName("mobileToWeb.close");

    const std::string label = jr::getString(data, "buttonText", "", kContext);
    // Without a label there is no button, and button_ stays null.
    if (!label.empty()) {
        button_ = picturePopup::button(*window_, label, kind_ == Kind::Teaser ? 150 : 120, [self] {
            if (auto s = self()) s->onButton();
        }, jr::getNumber(data, "buttonX", 0, kContext), jr::getNumber(data, "buttonY", 87, kContext));
        button_->setName("mobileToWeb.button");
    }

    spinner_ = picturePopup::spinner(*window_, *tweens_);

    if (kind_ == Kind::Teaser) {
        buildTeaserTexts();
    } else {
        // The texts come first because they create codeSlot_, which onCode() fills when the
        // request is answered.
        buildCodeTexts();
        requestCode();
    }
    // Has to be the last step: a cached picture runs pictureLoaded() inside this call, and that
    // needs the panel, the content, the spinner and the buttons.
    loadPicture();
}

// The screen's background; the window shows the spinner until it arrives.
void MobileToWebLayer::loadPicture() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto self = [weak] { return std::dynamic_pointer_cast<MobileToWebLayer>(weak.lock()); };
    picture_ = kit::RemoteSourceImage::create({.url = pictureAddress(layerName_),
                                               // A cached picture arrives before create() returns, so
                                               // picture_ is taken from the arrival itself.
                                               .onLoaded = [self](kit::RemoteSourceImage& image) {
                                                   if (auto s = self()) {
                                                       if (!s->picture_) s->picture_ = image.shared_from_this();
                                                       s->pictureLoaded();
                                                   }
                                               },
                                               .fromContentServer = true});
    picture_->setErrorCallback([](const std::string& address) {
        engine::log::warn("mobile-to-web: the picture " + address + " could not be loaded; the screen keeps waiting");
    });
}

void MobileToWebLayer::buildTeaserTexts() {
    auto* g = content_.get();
    const std::string url = codeAddress();
    line(g, S_("mobileToWeb.teasertext1"), FNT->regular(), 14, -200, -60, "left");
    line(g, S_("mobileToWeb.teasertext2", {kit::TextParam("codeurl", url)}), FNT->bold(), 14, -200, -20, "left");
    line(g, S_("mobileToWeb.teasertext3"), FNT->regular(), 14, -200, 20, "left");
}

void MobileToWebLayer::buildCodeTexts() {
    auto* g = content_.get();
    line(g, S_("mobileToWeb.header"), FNT->regular(), 15, 0, -75, "center");
    // The code gets a group of its own, so that onCode() can empty it and leave the lines around
    // it alone.
    codeSlot_ = kit::_newGrp(content_);
    codeSlot_->setName("mobileToWeb.code");
    codeSlot_->setY(-25);
    // Turns where the code will stand until one comes in (a refused request is asked again).
    picturePopup::spinner(*codeSlot_, *tweens_);
    line(g, S_("mobileToWeb.text1", {kit::TextParam("codeurl", codeAddress())}), FNT->regular(), 13, 0, 30, "center");
    line(g, S_("mobileToWeb.text2"), FNT->regular(), 13, 0, 55, "center");
    line(g, S_("mobileToWeb.text3"), FNT->regular(), 13, 0, 80, "center");
}

void MobileToWebLayer::pictureLoaded() {
    // A picture that arrives during the closing animation or after destroy() is ignored.
    if (!window_ || closing_) return;
    tweens_->cancelAll();
    spinner_->setVisible(false);
    // Index 0 puts the picture beneath the content, which is already in the panel.
    panel_->insert(0, picture_->getDisplayGroup());
    // Brings the code screen's content back from -600; the teaser's is at 0 already.
    content_->setY(0);
    picturePopup::arrive(*tweens_, darkener_, panel_, {closeButton_, button_});
    std::weak_ptr<Overlay> weak = weak_from_this();
    panel_->addTapListener([weak](const engine::TapEvent&) {
        if (auto s = std::dynamic_pointer_cast<MobileToWebLayer>(weak.lock())) s->close();
        return true;
    });
    shown_ = true;
}

void MobileToWebLayer::onButton() {
    // close() does not tell whether it did anything, so the check is needed here too: without it a
    // second tap would schedule the callback twice.
    if (closing_) return;
    close();
    if (buttonCallBack_) loginSession->later(kButtonCallbackDelayMs, buttonCallBack_);
}

void MobileToWebLayer::close() {
    // Only the first of quick taps counts.
    if (closing_ || !window_) return;
    // Set before anything else, because the code loop, the picture and the button all check it to
    // stop their work during the closing animation.
    closing_ = true;
    tweens_->cancelAll();
    if (codeTimer_) engine::runtime().cancelTimer(codeTimer_);
    codeTimer_ = {};
    if (!darkener_) {
        uiManager->hideOverlay();
        return;
    }
    auto live = liveCheck();
    // The animation takes time, and destroy() may come before it ends. The check then keeps this
    // from hiding an overlay that was opened since.
    picturePopup::leave(*tweens_, darkener_, panel_, {button_, closeButton_}, [live] {
        if (live()) uiManager->hideOverlay();
    });
}

// Asks for a code and counts the request. Success goes to onCode(), failure to scheduleCode(), so
// either answer leads to the next request while the window is open.
void MobileToWebLayer::requestCode() {
    ++codeRequests_;
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto live = liveCheck();
    auto self = [weak, live]() -> std::shared_ptr<MobileToWebLayer> {
        return live() ? std::dynamic_pointer_cast<MobileToWebLayer>(weak.lock()) : nullptr;
    };
    connectionManager->retrieveMobile2Web(
        [self](const json& reply) {
            if (auto s = self()) s->onCode(reply);
        },
        [self](const json&) {
            // Asked again, so an expired code does not stay up as if valid.
            if (auto s = self(); s && !s->closing_) s->scheduleCode(kRetrySeconds);
        });
}

// Shows the code from the reply and schedules the next request. If the code is not a string or the
// expiry not a number, whatever the slot shows stays, be it the spinner or the previous code.
void MobileToWebLayer::onCode(const json& reply) {
    if (closing_) return;
    const json& transfer = jr::field(reply, "transfer");
    const json& code = jr::field(transfer, "code");
    const json& expires = jr::field(transfer, "expires");
    double remaining = -1;
    if (code.is_string() && expires.is_number()) {
        code_ = code.get<std::string>();
        // The time left is measured against the server's clock, so a wrong clock on the device
        // does not matter. With an expiry of 1000 and a server time of 940 it is 60 s.
        remaining = expires.get<double>() - static_cast<double>(dataManager->getServerTime());
        // Removes the spinner the first time and the previous code after that.
        codeSlot_->removeChildren();
        kit::TextOption o;
        o.text = code_;
        o.font = FNT->bold();
        o.size = 60;
        // Stroked, not ringed with offset copies: at this size copies six
        // units apart leave ragged corners and read as a blurred double.
        auto text = createTextField({.text = o, .textHex = "ffffff", .borderHex = "000000", .scale = 1.5});
        codeSlot_->insert(text->view());
    } else {
        engine::log::warn("mobile-to-web: the code answer holds no code");
    }
    // A negative rest means there was no usable code or it has already expired; both use the short
    // retry. For 60 s left the next request follows after 63 s, for a retry after 6 s, as
    // scheduleCode() adds its 3 s to either.
    scheduleCode(remaining < 0 ? kRetrySeconds : engine::json::wholeNumber(remaining, kRetrySeconds, engine::json::range::kSeconds, "mobile-to-web:expires"));
}

// The next code 3 s after this one expires.
void MobileToWebLayer::scheduleCode(std::int64_t seconds) {
    // At most one request is pending: a new schedule replaces the one before.
    if (codeTimer_) engine::runtime().cancelTimer(codeTimer_);
    std::weak_ptr<Overlay> weak = weak_from_this();
    auto live = liveCheck();
    codeTimer_ = loginSession->later(seconds * 1000 + 3000, [weak, live] {
        auto s = live() ? std::dynamic_pointer_cast<MobileToWebLayer>(weak.lock()) : nullptr;
        if (!s || s->closing_) return;
        // The timer has fired, so its handle is cleared before the next request can set a new one.
        s->codeTimer_ = {};
        s->requestCode();
    });
}

// Ends everything that could still call back, then empties the state so that init() can open the
// layer again. codeRequests_ is not reset and counts on over several openings.
void MobileToWebLayer::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (codeTimer_) engine::runtime().cancelTimer(codeTimer_);
    codeTimer_ = {};
    if (picture_) picture_->destroy();
    picture_.reset();
    if (window_) window_->removeSelf();
    window_.reset();
    panel_.reset();
    content_.reset();
    button_.reset();
    closeButton_.reset();
    spinner_.reset();
    codeSlot_.reset();
    darkener_.reset();
    buttonCallBack_ = {};
    layerName_.clear();
    code_.clear();
    // The pending code and closing callbacks end here. They cannot rely on closing_, which the
    // next line sets back to false.
    alive_.reset();
    closing_ = shown_ = false;
}

void MobileToWebLayer::toFront() {
    if (window_) window_->toFront();
}

// Only takes the window off the display. window_ stays set, so init() still treats the layer as
// open until destroy() runs.
void MobileToWebLayer::removeSelf() {
    if (window_) window_->removeSelf();
}

void registerMobileToWebOverlays(OverlayRegistry& registry) {
    // The factories make a new layer for each call, under the same names that build() gives the
    // windows.
    registry.add(MobileToWebManager::kTeaserOverlay,
                 [] { return std::make_shared<MobileToWebLayer>(MobileToWebLayer::Kind::Teaser); });
    registry.add(MobileToWebManager::kCodeOverlay,
                 [] { return std::make_shared<MobileToWebLayer>(MobileToWebLayer::Kind::Code); });
}
