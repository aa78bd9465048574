/*
 * Runs the coupon panel: show builds it, the redeem button sends the typed code, and the reply
 * becomes a message. One static Panel holds the open panel's group, field and buttons; callbacks
 * reach it through current() when they run, so they must cope with a panel closed or replaced
 * since. Focus changes are noted there first and then passed on by followKeyboard, which reads
 * them to move the stage.
 */
#include "src/view/shop/coupon.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;
using nlohmann::json;

namespace {

constexpr const char* kContext = "coupon reply";
constexpr double kBoxWidth = 300, kBoxHeight = 40, kFieldWidth = 280, kFieldHeight = 31;

// focused is null while the field does not have the keyboard; otherwise it points to field, which
// the same Panel owns.
struct Panel {
    std::shared_ptr<engine::Group> group;
    std::shared_ptr<NativeField> field;
    const NativeField* focused = nullptr;
    Interface::TextButton redeem, back;
};

// The one open panel; `show` replaces it.
Panel& current() {
    static Panel panel;
    return panel;
}

void followKeyboard() {
    if (engine::runtime().device().platform == "ios") {
        Utils::iosMoveStageAboveKeyboard(current().focused);
    } else {
        Utils::androidMoveStageAboveKeyboard(current().focused);
    }
}

TextOption boldText(std::string text, const char* colour, double y) {
    TextOption o;
    o.text = std::move(text);
    o.size = 16;
    o.font = FNT->bold();
    o.color = colour;
    o.y = y;
    return o;
}

// Clears focused itself, so that a followKeyboard right after it sees no focus without waiting for
// the field's "ended" event.
void dismissKeyboard() {
    engine::platform::textInput().setFocus(nullptr);
    current().focused = nullptr;
}

void message(const std::string& type, const std::string& text, std::optional<double> amount = {},
             std::function<void()> onButton = {}) {
    uiManager->showMessageLayer({.type = type, .title = S_(coupon::kTitle), .desc = S_(text),
                                 .onButton = std::move(onButton), .amount = amount});
}

void restorePlaceholder() {
    // The field is looked up when the message's button is pressed, as the panel may be closed by
    // then.
    if (auto* f = coupon::field()) f->field()->placeholder = S_("shop.your_coupon_code_input");
}

void redeem() {
    auto* f = coupon::field();
    if (!f) return;
    f->field()->placeholder.clear();
    uiManager->showWaitBlocker();
    dismissKeyboard();
    followKeyboard();
    const std::string code = f->text();
    // Identifies the panel that sent the code without keeping it alive. The reply clears the text
    // only if that same panel is still open; one opened meanwhile keeps what was typed into it.
    std::weak_ptr<engine::Group> panel = current().group;
    auto settled = [panel] {
        uiManager->hideWaitBlocker();
        if (auto* open = coupon::field(); open && current().group == panel.lock()) open->field()->setText({});
    };
    connectionManager->redeemCoupon(
        code,
        [settled, panel](const json& reply) {
            settled();
            // answer is evaluated first, so its message shows even when the panel is gone. With no
            // panel open both pointers could be null and equal, hence the separate test of group.
            if (coupon::answer(reply) && current().group && current().group == panel.lock()) coupon::close();
        },
        [settled](const json&) {
            settled();
            message("message", "shop.coupon_response_error");
        });
}

}  // namespace

namespace coupon {

kit::NativeField* field() { return current().field.get(); }

// True only for a redeemed currency coupon, on which the caller closes the panel. "redeemed" with
// type "currency" and amount 500 shows the bonus message with 500; "redeemed" with another type
// shows the plain success text and returns false, so the panel stays open. An unknown result
// counts as invalid, an empty one as an error.
bool answer(const json& reply) {
    const json& record = engine::json::getObject(reply, "coupon", kContext);
    const std::string result = engine::json::getString(record, "result", "", kContext);
    const std::string type = engine::json::getString(record, "type", "", kContext);
    if (result.empty()) {
        message("message", "shop.coupon_response_error");
        return false;
    }
    if (result == "redeemed" && type == "currency") {
        message("coinbonus", "shop.coupon_response_success", engine::json::getNumber(record, "amount", 0, kContext),
                restorePlaceholder);
        return true;
    }
    if (result == "used") {
        message("message", "shop.coupon_response_used");
    } else if (result == "redeemed") {
        message("message", "shop.coupon_response_success");
    } else {
        message("message", "shop.coupon_response_invalid2");
    }
    return false;
}

// The group is returned without a parent for the caller to insert; close takes it out again.
std::shared_ptr<engine::Group> show() {
    close();
    Panel& panel = current();
    panel.group = _newGrp();
    panel.group->setName("shop.coupon.panel");
    Utils::stopPropagation(*panel.group);
    auto darkener = engine::Rect::create(panel.group.get(), 0, 0, layoutManager->getWidth(), _screenHeight());
    darkener->setFillColor(0, 0, 0, 0.8);
    darkener->setAlpha(0.5);
    Utils::stopPropagation(*darkener);

    _newImg(panel.group, "featureloader/bg");
    auto head = Utils::createTextOption(panel.group.get(), boldText(S_("shop.ad_head"), "FFD200", -75));
    auto chip = _newImg(panel.group, "common-v2/ico_chip");
    // The x puts the chip's position 20 beyond half the head's width: a head 100 wide gives -50 -
    // 20 = -70.
    chip->setPosition(-head->group()->width() / 2 - 20, -75);

    Utils::createTextOption(panel.group.get(), boldText(S_("shop.enter_your_coupon_code_title"), "FFFFFF", -35));

    auto box = engine::RoundedRect::create(panel.group.get(), 0, 10, kBoxWidth, kBoxHeight, 5);
    box->setFillColor(1, 1, 1);
    box->setAlpha(0.95);
    box->setName("shop.coupon.field");
    panel.field = NativeField::create(box, kFieldWidth, kFieldHeight);
    auto& native = *panel.field->field();
    native.hasBackground = false;
    native.placeholder = S_("shop.your_coupon_code_input");
    native.fontName = FNT->regular();
    native.fontSize = 18;
    native.returnKey = "done";
    native.isEditable = true;
    const NativeField* self = panel.field.get();
    native.setListener([self](const engine::platform::TextInputEvent& event) {
        // An event from a field that is no longer the open one must not change focused or move the
        // stage. self is compared before any other use, so it may outlive its field.
        if (current().field.get() != self) return;
        if (event.phase == "began") current().focused = self;
        if (event.phase == "ended" || event.phase == "submitted") current().focused = nullptr;
        followKeyboard();
    });

    panel.redeem = Utils::getGenericButton(S_("shop.redeem_code_button"), 120, redeem, "3FA535", 42, 10);
    panel.redeem.view->setName("shop.coupon.redeem");
    panel.redeem.view->setPosition(70, 65);
    panel.group->insert(panel.redeem.view);
    panel.back = Utils::getGenericButton(S_("login.back_button"), 120, close, "8C8C8C", 42, 10);
    panel.back.view->setName("shop.coupon.back");
    panel.back.view->setPosition(-70, 65);
    panel.group->insert(panel.back.view);
    return panel.group;
}

void close() {
    Panel& panel = current();
    // Without an open panel nothing happens, which lets show call this unconditionally.
    if (!panel.group) return;
    dismissKeyboard();
    followKeyboard();
    deviceConfig->hideSystemStatusBarUI();
    if (panel.field) panel.field->removeSelf();
    panel.group->removeSelf();
    // Comes last, since the steps above still need the old values; from here on field() returns
    // null.
    panel = Panel{};
}

}  // namespace coupon
