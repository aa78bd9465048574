/*
 * Builds the winner's contact form and carries it from typing through sending to the answer.
 * collect() checks the two fields, copies their texts, calls lock() and books the prize; the
 * answer comes back through claimAnswered(), which leaves the form locked or calls unlock() to
 * make fresh fields. Callbacks that need the form hold it weakly, so one that arrives after the
 * form's end does nothing.
 */
#include "src/view/events-v2/shop-tombola/components/claimForm.h"

#include <optional>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

namespace {

constexpr const char* kErrorFallback = "Sending failed, please try again";

std::string lineText(const char* first) {
    return kit::S_(first) + " " + kit::S_("shoptombola.input_send");
}

std::shared_ptr<kit::TextObject> smallText(engine::Group& parent, const std::string& text, double y,
                                           const char* color = "FFFFFF", double size = 10,
                                           std::optional<double> leftX = std::nullopt) {
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.color = color;
    o.maxAreaWidth = 210;
    o.y = y;
    if (leftX) {
        o.align = "left";
        o.anchorX = 0;
        o.x = *leftX;
    }
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

// build() takes weak references to the form, which work only once a shared_ptr owns it, so it runs
// here and not in the constructor. The form keeps a plain reference to the tween group, which must
// therefore outlive it.
std::shared_ptr<ClaimForm> ClaimForm::create(engine::Group& parent, TweenGroup& tween) {
    auto form = std::make_shared<ClaimForm>(Key{}, tween);
    form->build(parent);
    return form;
}

// destroy() may have run before; the second pass then finds the fields and the view already empty.
ClaimForm::~ClaimForm() { destroy(); }

// Serves both build() and unlock(), because lock() throws the fields away and reopening needs new
// ones with their listeners.
std::shared_ptr<kit::NativeField> ClaimForm::makeField(const std::shared_ptr<engine::Group>& anchor,
                                                         const std::string& label, bool email) {
    auto field = kit::NativeField::create(anchor, kFieldWidth, kFieldHeight);
    auto& native = *field->field();
    native.hasBackground = false;
    native.returnKey = "done";
    native.placeholder = label;
    native.setInputKind(email ? engine::platform::TextInputKind::Email : engine::platform::TextInputKind::Phone);
    // A quick-play account's placeholder address is not set, so it stays out.
    if (email && dataManager->isUserEmailSet()) native.setText(dataManager->getUserEmail());
    std::weak_ptr<ClaimForm> weak = weak_from_this();
    // A plain pointer, since a shared one held by the field's own listener could keep the field
    // alive.
    kit::NativeField* raw = field.get();
    native.setListener([weak, raw](const engine::platform::TextInputEvent& e) {
        if (auto self = weak.lock()) self->onInput(raw, e.phase);
    });
    return field;
}

void ClaimForm::build(engine::Group& parent) {
    view_ = kit::_newGrp(&parent);
    std::weak_ptr<ClaimForm> weak = weak_from_this();
    double y = -70;
    // One pass per field, e-mail first: y runs from -70 over -15 to 40, which puts the info line
    // at 45 and the button at 85.
    for (bool email : {true, false}) {
        const std::string label = kit::S_(email ? "shoptombola.input_email" : "shoptombola.input_tel");
        auto title = createTitle(*view_, label, 14, 180, "left");
        title->setPosition(-kFieldWidth / 2, y);
        (email ? emailLabel_ : phoneLabel_) = title;
        auto box = kit::_newGrp(nullptr);
        auto white = engine::Rect::create(box.get(), 0, 0, kFieldWidth, kFieldHeight);
        white->setFillColor(1, 1, 1);
        auto anchor = kit::Interface::createTouchButton(view_.get(), box, [weak, email] {
            auto self = weak.lock();
            if (!self) return;
            // Looked up at the tap, because lock() and unlock() replace the field while the box
            // and this callback stay.
            auto& field = email ? self->email_ : self->phone_;
            if (!field) return;
            self->focused_ = field.get();
            engine::platform::textInput().setFocus(field->field());
        });
        anchor.view->setName(email ? kEmailName : kPhoneName);
        anchor.view->setY(y + 22);
        (email ? emailBox_ : phoneBox_) = anchor.view;
        (email ? emailAnchor_ : phoneAnchor_) = box;
        (email ? email_ : phone_) = makeField(box, label, email);
        y += 55;
    }
    info_ = smallText(*view_, lineText("shoptombola.input_info"), y + 5);
    info_->group()->setName("shoptombola.claim.info");
    collect_ = createBottomButton(*view_, tween_, kit::S_("shoptombola.input_collect"), [weak] {
        if (auto self = weak.lock()) self->collect();
    });
    collect_->setName(kCollectName);
    collect_->setY(y + 45);
}

void ClaimForm::onInput(kit::NativeField* field, const std::string& phase) {
    if (phase == "began" || phase == "editing") focused_ = field;
    if (phase == "ended") focused_ = nullptr;
    if (phase == "submitted") {
        focused_ = nullptr;
        engine::platform::textInput().setFocus(nullptr);
        deviceConfig->hideSystemStatusBarUI();
    }
    std::weak_ptr<ClaimForm> weak = weak_from_this();
    // The timer reads focused_ when it runs, not now. Going from one field to the other can give
    // "ended" and then "began"; if both come within the delay, the stage follows the new field
    // instead of dropping in between.
    tween_.timer(kKeyboardFollowMs, [weak] {
        if (auto self = weak.lock()) kit::Utils::androidMoveStageAboveKeyboard(self->focused_);
    });
}

void ClaimForm::collect() {
    // A tap while a claim is being sent, or after it was accepted, ends here, as does one after
    // destroy().
    if (state_ != State::Open || !email_ || !phone_) return;
    const std::string email = email_->text(), phone = phone_->text();
    if (email.empty() || phone.empty()) {
        if (email.empty()) {
            kit::Anim::bounce(emailLabel_, 0.8, 100);
            tween_.timer(100, [] { shopTombolaManager->playSound("bing"); });
        }
        if (phone.empty()) {
            // With both fields empty the phone's bounce and sound start at 300 ms, 200 ms after
            // the e-mail's; alone they start at 100 ms.
            const std::int64_t at = email.empty() ? 300 : 100;
            kit::Anim::bounce(phoneLabel_, 0.8, at);
            tween_.timer(at, [] { shopTombolaManager->playSound("bing"); });
        }
        return;
    }
    // Copied before lock() removes the fields. The copies feed the locked labels and refill the
    // new fields after a refusal.
    sentEmail_ = email;
    sentPhone_ = phone;
    // The lock comes before bookPrize(): if the answer came within that call, a later lock would
    // overwrite the state it had set.
    lock();
    shopTombolaManager->playSound("blingblingshine");
    std::weak_ptr<ClaimForm> weak = weak_from_this();
    shopTombolaManager->bookPrize(email, phone, [weak](bool accepted) {
        if (auto self = weak.lock()) self->claimAnswered(accepted);
    });
}

void ClaimForm::lock() {
    state_ = State::Sending;
    collect_->setVisible(false);
    for (auto* field : {&email_, &phone_}) {
        if (*field) (*field)->removeSelf();
        field->reset();
    }
    // The fields are gone, so a keyboard timer still pending must not find a pointer to one of
    // them.
    focused_ = nullptr;
    emailBox_->setVisible(false);
    phoneBox_->setVisible(false);
    // Each value starts where its field did, under its left-aligned label.
    lockedEmail_ = smallText(*view_, sentEmail_, emailBox_->y(), "AAAAAA", 16, -kFieldWidth / 2);
    lockedPhone_ = smallText(*view_, sentPhone_, phoneBox_->y(), "AAAAAA", 16, -kFieldWidth / 2);
    info_->setText("");
}

void ClaimForm::claimAnswered(bool accepted) {
    // After destroy() the form can still be held by someone; a late answer must then not touch the
    // removed labels.
    if (!view_) return;
    if (accepted) {
        state_ = State::Sent;
        info_->setText(lineText("shoptombola.input_thx"));
        return;
    }
    unlock(true);
}

// Takes back what lock() did: the grey labels go, the boxes return, and new fields on the old
// anchors get the sent texts. That setText() also replaces the account address makeField() may
// have filled in, so the player sees what was typed. The copies are cleared once both fields hold
// the texts.
void ClaimForm::unlock(bool failed) {
    state_ = State::Open;
    if (lockedEmail_) lockedEmail_->group()->removeSelf();
    if (lockedPhone_) lockedPhone_->group()->removeSelf();
    lockedEmail_.reset();
    lockedPhone_.reset();
    emailBox_->setVisible(true);
    phoneBox_->setVisible(true);
    email_ = makeField(emailAnchor_, kit::S_("shoptombola.input_email"), true);
    email_->field()->setText(sentEmail_);
    phone_ = makeField(phoneAnchor_, kit::S_("shoptombola.input_tel"), false);
    phone_->field()->setText(sentPhone_);
    sentEmail_.clear();
    sentPhone_.clear();
    collect_->setVisible(true);
    if (failed) {
        const bool known = localizationManager->hasLocaSlug("shoptombola.input_error");
        info_->setText(known ? kit::S_("shoptombola.input_error") : kErrorFallback);
    }
}


void ClaimForm::destroy() {
    for (auto* field : {&email_, &phone_}) {
        if (*field) (*field)->removeSelf();
        field->reset();
    }
    focused_ = nullptr;
    sentEmail_.clear();
    sentPhone_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
}

}  // namespace shoptombola
