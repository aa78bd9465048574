/*
 * Builds the panels of the money payout: the entry form, the confirmation and the failure notice.
 * Form::create() lays out the fields and the button, whose callbacks reach the form through weak
 * pointers. Input events go to onInput(), which tracks the focus for the keyboard shift. A press
 * goes to request(), which checks the addresses, takes the texts, removes the form and only then
 * calls the submit callback. The two free functions return groups that the caller inserts.
 */
#include "src/view/personal-jackpots/overlays/win-money/components/Form.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/email-registration/components/registrationField.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace pjpmoney {

namespace {
constexpr const char* kAddressError = "#Valid Email address must be entered";
}  // namespace

std::shared_ptr<Form> Form::create(const std::shared_ptr<TweenGroup>& tween, Submit onTouch) {
    auto form = std::make_shared<Form>();
    form->tween_ = pjpscreen::subTween(tween);
    form->onTouch_ = std::move(onTouch);
    form->view_ = kit::_newGrp();
    form->view_->setName("pjp.winmoney.form");
    form->coins_ = std::make_shared<CoinEffects>(form->tween_);
    form->view_->insert(form->coins_->view());
    std::vector<std::string> banknotes;
    for (int i = 1; i <= 6; ++i) banknotes.push_back("personaljackpots/win_layer/currency/cash" + std::to_string(i));
    form->coins_->stream(200, true, false, std::move(banknotes), 0.5);
    auto panel = kit::_newImg(form->view_, "personaljackpots/enter_email/bg");
    // Sizes come from the panel image, with 380 by 300 as the fallback, and the layout counts from
    // its centre with y growing downwards. At h = 300 the header sits at -150, the first text at
    // -110 and the button at 120.
    const auto [w, h] = pjpscreen::panelSize(*panel, 380, 300);
    kit::_newImg(form->view_, "personaljackpots/daily_number/headertext_" + kit::_locale())->setY(-h / 2);
    pjpscreen::text(form->view_.get(), kit::S_("#Um dir den Betrag auszahlen zu können, benötigen wir deine Daten"), 14, -h / 2 + 40,
                    true, w - 40);
    pjpscreen::text(form->view_.get(), kit::S_("#Check your SPAM folder"), 9, -h / 2 + 62, false);
    // The form owns the fields and the view holding the button, so callbacks with a strong pointer
    // to it would form a cycle and keep it from being destroyed.
    std::weak_ptr<Form> weak = form;
    // These three arrays follow the order of FieldIndex; reordering one alone would give a field
    // the wrong prompt, input kind or name.
    const char* placeholders[] = {"#Enter a valid email address", "#Enter the email address again",
                                  "#(Optional) Enter your phone number"};
    const char* kinds[] = {"email", "email", "phone"};
    const char* names[] = {"pjp.winmoney.email", "pjp.winmoney.repeat", "pjp.winmoney.phone"};
    double y = -20;
    for (int i = 0; i < 3; ++i) {
        auto onInput = [weak, i](const engine::platform::TextInputEvent& e) {
            if (auto self = weak.lock()) self->onInput(static_cast<FieldIndex>(i), e.phase);
        };
        auto vo = registrationField::createComponentVo(kit::S_(placeholders[i]), false, onInput, kinds[i]);
        form->fields_[static_cast<std::size_t>(i)] =
            registrationField::create(vo, "personaljackpots/enter_email/textfield_normal", "personaljackpots/enter_email/warning");
        auto& f = *form->fields_[static_cast<std::size_t>(i)];
        f.view()->setName(names[i]);
        f.view()->setY(y);
        form->view_->insert(f.view());
        y += registrationField::kInputH / 2 + 18;
    }
    auto button = pjpkit::Button(form->view_.get(), form->tween_, kit::S_("#Request Payout"), [weak] {
        if (auto self = weak.lock()) self->request();
    });
    button.view->setY(h / 2 - 30);
    button.view->setName(kRequest);
    kit::Anim::bounce(button.view, 0.4);
    return form;
}

Form::~Form() {
    for (auto& f : fields_) {
        if (f) f->destroy();
    }
}

void Form::onInput(FieldIndex field, const std::string& phase) {
    // Typing in any field takes the address errors away again.
    fields_[Email]->hideErrorMessage();
    fields_[Repeat]->hideErrorMessage();
    if (phase == "began") {
        focused_ = field;
    } else if (phase == "ended" || phase == "submitted") {
        focused_.reset();
        if (phase == "submitted" && deviceConfig->getPlatform() == "ios") engine::platform::textInput().setFocus(nullptr);
    }
    // The focused field stays above the soft keyboard once it has come up.
    std::weak_ptr<Form> weak = weak_from_this();
    // The focus is read when the timer fires, not when the event came, so after a quick change of
    // field the latest state counts. The weak pointer covers a form that went away during the 300
    // ms.
    tween_->timer(kKeyboardFollowMs, [weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto* focused = self->focusedField();
        kit::Utils::androidMoveStageAboveKeyboard(focused ? focused->input().get() : nullptr);
    });
}

const registrationField* Form::focusedField() const { return focused_ ? fields_[*focused_].get() : nullptr; }

// Stops at the first failed check, so a press shows at most one error and the form stays open with
// its texts.
void Form::request() {
    auto& email = *fields_[Email];
    auto& repeat = *fields_[Repeat];
    const std::string first = email.text(), second = repeat.text();
    email.hideErrorMessage();
    repeat.hideErrorMessage();
    if (first.empty() || !registrationAddressRule(first)) return email.showErrorMessage(kit::S_(kAddressError));
    // The second address needs no rule check of its own: it must equal the first, which has
    // passed. The comparison below is exact, so a difference in letter case alone is a mismatch.
    if (second.empty()) return repeat.showErrorMessage(kit::S_(kAddressError));
    // The two addresses differ: the message names addresses, not passwords.
    if (first != second) return repeat.showErrorMessage(kit::S_("pjp.email_no_match"));
    // Read before remove(), which resets the inputs. The number is optional and goes on unchecked,
    // so the callback may get an empty string.
    const std::string telephone = fields_[Phone]->text();
    auto submit = onTouch_;
    remove();
    if (submit) submit(first, telephone);
}

// Can run twice: from request() and again when the overlay is destroyed. view_ is kept after the
// removal, so the parent check decides whether the coins still have to be moved.
void Form::remove() {
    for (auto& f : fields_) {
        if (f) f->resetInput();
    }
    if (view_) {
        // The coin stream stays with the overlay, behind everything in it:
        // the notes rain behind the close button and what follows the form.
        if (coins_ && view_->parent()) view_->parent()->insert(0, coins_->view());
        view_->removeSelf();
    }
}

std::shared_ptr<engine::Group> FormConfirm(const std::shared_ptr<TweenGroup>& tween, const nlohmann::json& moneyTransfer,
                                           std::function<void()> onResume) {
    auto own = pjpscreen::subTween(tween);
    auto group = kit::_newGrp();
    group->setName("pjp.winmoney.confirm");
    auto panel = kit::_newImg(group, "personaljackpots/emailsent_confirmation/emailsent_confirmation_bg");
    const auto [w, h] = pjpscreen::panelSize(*panel, 380, 260);
    kit::_newImg(group, "personaljackpots/emailsent_confirmation/headertext_" + kit::_locale())->setY(-h / 2 + 20);
    pjpscreen::text(group.get(), kit::S_("pjp.check_email"), 14, -40, true, w - 40);
    pjpscreen::text(group.get(), kit::S_("#Support Code:"), 14, 0);
    // A reply that is not a JSON object gives an empty code; the panel still opens, with nothing
    // under the label.
    const std::string code = moneyTransfer.is_object() ? engine::json::getString(moneyTransfer, "supportCode", "", "pjp payout") : "";
    pjpscreen::text(group.get(), code, 14, 22)->group()->setName("pjp.winmoney.code");
    std::weak_ptr<engine::Group> weak = group;
    // onResume runs first and may already tear the group down, so the group is locked afterwards
    // and removed only if it still exists. A strong pointer here would let the group own itself
    // through its button.
    auto button = pjpkit::Button(group.get(), own, kit::S_("#CONTINUE!"), [weak, onResume = std::move(onResume)] {
        if (onResume) onResume();
        if (auto g = weak.lock()) g->removeSelf();
    });
    button.view->setY(h / 2 - 30);
    button.view->setName("pjp.winmoney.continue");
    kit::Anim::bounce(button.view, 0.4);
    return group;
}

// Unlike the button in FormConfirm(), this one does not remove its group; the caller's onBack has
// to take the notice off the screen.
std::shared_ptr<engine::Group> FormFailed(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onBack) {
    auto own = pjpscreen::subTween(tween);
    auto group = kit::_newGrp();
    group->setName(kFailed);
    auto panel = kit::_newImg(group, "personaljackpots/enter_email/bg");
    const auto [w, h] = pjpscreen::panelSize(*panel, 380, 300);
    pjpscreen::text(group.get(), kit::S_("pjp.payout_failed_title"), 17, -h / 2 + 40, true, w - 60);
    pjpscreen::text(group.get(), kit::S_("pjp.payout_failed"), 13, -10, true, w - 60)->group()->setName(kFailedText);
    auto button = pjpkit::Button(group.get(), own, kit::S_("pjp.ok"), [onBack = std::move(onBack)] {
        if (onBack) onBack();
    });
    button.view->setY(h / 2 - 30);
    button.view->setName(kBack);
    kit::Anim::bounce(button.view, 0.4);
    return group;
}

}  // namespace pjpmoney
