/*
 * Builds the form from six editable bars, fills them with the data the manager holds and sends the
 * player's entries back through it. Stored data come at once or later by the UPDATE_PERSONAL_DATA
 * signal; both ways end in fill. Each change in a bar leads to updateSendState, which keeps the
 * send button active only while all bars are valid. send gathers the values, and the reply comes
 * to answered. The callbacks given to bars, button and manager hold the form weakly, so a late one
 * finds nothing; view_ turns null when the form is taken down.
 */
#include "src/view/transaction-iban/components/sendPersonalInfoView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/realVuzidiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/transaction-iban/components/amountTextBarView.h"
#include "src/view/transaction-iban/components/transActionButtonView.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace bars = amountTextBarView;

namespace sendPersonalInfoView {

namespace {

// The send button keeps a margin above the panel's lower edge; the three
// birth-date bars stand the same gap apart. The name bars stand closer
// together, so the info line and the send button keep a gap to the bars.
constexpr double kInfoY = -89, kDateY = 61, kSendY = 103;

// One row per bar. build creates the bars by row number while the other methods pick them by
// Form::Field, so a row moved without the enum would send one entry under another's name. A null
// hint becomes an empty text.
struct BarPlace {
    const char* name;
    const char* label;
    const char* hint;
    const char* type;
    const char* inputType;
    std::size_t maxLen;
    double x, y;
};
// In the order of Form::Field.
const BarPlace kBars[] = {
    {"personaldata.forename", "personal_info.first_name", "transaction_payout.tab_to_edit", bars::VIEW_TYPE::GREY_BIG,
     "no-emoji", 256, 0, -56},
    {"personaldata.surname", "personal_info.last_name", "transaction_payout.tab_to_edit", bars::VIEW_TYPE::GREY_BIG,
     "no-emoji", 256, 0, -24},
    {"personaldata.email", "personal_info.email_name", "transaction_payout.tab_to_edit", bars::VIEW_TYPE::GREY_BIG,
     "email", 256, 0, 8},
    {"personaldata.day", "personal_info.day", nullptr, bars::VIEW_TYPE::GREY_TINY, "default", 2, -86, kDateY},
    {"personaldata.month", "personal_info.month", nullptr, bars::VIEW_TYPE::GREY_TINY, "default", 2, -15, kDateY},
    {"personaldata.year", "personal_info.year", nullptr, bars::VIEW_TYPE::GREY_SMALL, "default", 4, 71, kDateY},
};

}  // namespace

Record createDataVo(std::function<void()> onSendPersonalInfoCallback, bool animateIn, std::optional<int> errorId) {
    return {std::move(onSendPersonalInfoCallback), animateIn, errorId};
}

Form::Form(Key, Record record) : record_(std::move(record)) {}

Form::~Form() {
    record_.onSendPersonalInfoCallback = {};
    // After removeAll view_ is null and the listener is already gone. The listener name is the
    // same for each form, so it is not removed again here, when a newer form may be using it.
    // destroy is not called because its slide needs shared_from_this, which fails in a destructor.
    if (view_) {
        realVuzidiManager->removeSignalListener(kListener);
        removeAll();
    }
}

std::shared_ptr<Form> Form::init(Record record) {
    auto form = std::make_shared<Form>(Key{}, std::move(record));
    // Separate from the constructor because build uses weak_from_this, which needs an owning
    // shared_ptr.
    form->build();
    return form;
}

void Form::build() {
    tweens_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp();
    view_->setName("personaldata");
    kit::_newImg(view_, "real-vuzidi/cash-out/bg_layer");
    kit::_newImg(view_, "real-vuzidi/cash-out/personal_header_" + localizationManager->getLocaleShort())->setY(-112);
    kit::_newImg(view_, "real-vuzidi/cash-out/icon_info")->setPosition(-140, kInfoY);
    info_ = kit::Utils::createTextOption(view_.get(), {.text = kit::S_("personal_info.info"), .size = 11,
                                                       .color = "ffffff", .x = -125, .y = kInfoY,
                                                       .maxAreaWidth = 245, .align = "left", .anchorX = 0});
    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("personal_info.birthday"), .size = 15,
                                               .color = "ffffff", .y = kDateY - 26});
    // The form owns the bars and the button, and they keep these callbacks. A strong pointer in
    // them would form a cycle and the form would never be freed.
    std::weak_ptr<Form> weak = weak_from_this();
    auto changed = [weak](const std::string&) {
        if (auto self = weak.lock()) self->updateSendState();
    };
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const BarPlace& place = kBars[i];
        bars_[i] = bars::Bar::init(bars::createDataVo(kit::S_(place.label), place.hint ? kit::S_(place.hint) : "",
                                                     place.type, true, "", changed, place.inputType, place.maxLen));
        bars_[i]->getView()->setName(place.name);
        bars_[i]->getView()->setPosition(place.x, place.y);
        view_->insert(bars_[i]->getView());
    }
    send_ = transActionButtonView::Button::init(transActionButtonView::createDataVo(kit::S_("personal_info.send"), [weak] {
        if (auto self = weak.lock()) self->send();
    }));
    send_->getView()->setName("personaldata.send");
    send_->getView()->setY(kSendY);
    view_->insert(send_->getView());
    // Until here updateSendState returned at once, so changes reported during the setup did not
    // count; the call below catches up on them.
    building_ = false;
    updateSendState();

    // Registered before the manager is asked for data, so a signal that follows at once still
    // finds the form.
    realVuzidiManager->addSignalListener(kListener, [weak](const std::string& signal, const json& data) {
        if (signal != RealVuzidiManager::SIGNALS.UPDATE_PERSONAL_DATA) return;
        if (auto self = weak.lock()) self->fill(data);
    });
    const json& stored = realVuzidiManager->getPersonalData();
    // Null means the manager holds no personal data yet.
    if (stored.is_null()) {
        realVuzidiManager->getShopData();
    } else {
        fill(stored);
    }

    if (record_.animateIn) {
        view_->setX(-500);
        view_->setAlpha(0);
        tweens_->to(view_, {.x = 0, .alpha = 1, .timeMs = kSlideMs, .easing = engine::easing::inCubic});
    }
    // An empty errorId equals no code, so a form opened without an error gets no marks.
    if (record_.errorId == RealVuzidiManager::PAYOUT_ERRORS.NOT_OLD_ENOUGHT) {
        for (Field f : {Day, Month, Year}) bars_[f]->attention(true);
    }
}

void Form::fill(const json& record) {
    if (!view_ || !record.is_object()) return;
    const json& birthday = engine::json::field(record, "birthday");
    // The birthday decides whether the record is used: without it as text nothing is filled in,
    // not even the names or the e-mail.
    if (!birthday.is_string()) return;
    const auto parts = kit::Utils::splitString(birthday.get<std::string>(), "-");
    // "07-11-1990" fills Day with "07", Month with "11" and Year with "1990". Day + i relies on
    // the three standing in this order in the enum. With fewer parts the remaining bars keep their
    // content, and extra parts are ignored.
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) bars_[Day + i]->setInputText(json(parts[i]));
    for (const auto& [field, key] : {std::pair{Email, "email"}, {Surname, "surname"}, {Forename, "forename"}}) {
        const json& value = engine::json::field(record, key);
        if (!value.is_null()) bars_[field]->setInputText(value);
    }
    // One update after all bars are set, so the button does not depend on setInputText reporting a
    // change.
    updateSendState();
}

void Form::updateSendState() {
    if (building_ || !send_) return;
    bool all = true;
    for (const auto& bar : bars_) all = all && bar && bar->hasValidInput();
    send_->setActive(all);
}

void Form::send() {
    if (!view_) return;
    // Takes off the marks of an earlier age refusal before the new attempt.
    for (Field f : {Year, Month, Day, Surname, Forename}) bars_[f]->attention(false);
    // Only the e-mail is checked again, this time asking the bar to show the error; the other bars
    // were checked when the button became active.
    if (!bars_[Email]->hasValidInput(true)) return;
    auto text = [this](Field f) { return bars_[f]->getInputText().value_or(""); };
    // A bar without a value goes in as an empty text. The birthday is joined in the order that
    // fill splits it, with the parts as typed: 7, 11 and 1990 give "7-11-1990", without added
    // zeros.
    const json record = {{"forename", text(Forename)},
                         {"surname", text(Surname)},
                         {"email", text(Email)},
                         {"birthday", text(Day) + "-" + text(Month) + "-" + text(Year)}};
    std::weak_ptr<Form> weak = weak_from_this();
    realVuzidiManager->sendPersonalData(record, [weak](bool ok, int code) {
        if (auto self = weak.lock()) self->answered(ok, code);
    });
}

void Form::answered(bool ok, int code) {
    // The reply can arrive after the form was taken down, when bars_ and info_ are null.
    if (!view_) return;
    if (ok) {
        // A copy: the owner usually destroys this form from inside the call.
        auto callback = record_.onSendPersonalInfoCallback;
        // destroy empties the callback, so a success that arrives during the slide-out calls
        // nobody.
        if (callback) callback();
        return;
    }
    if (code != RealVuzidiManager::PAYOUT_ERRORS.NOT_OLD_ENOUGHT) return;
    for (Field f : {Day, Month, Year}) bars_[f]->attention(true);
    // The refusal takes over the info line in text and colour; send clears the marks on the bars
    // but not this line.
    info_->setText(kit::S_("personal_info.error_age", {{"age", std::to_string(realVuzidiManager->getMinAge())}}));
    info_->field()->setFill(kit::Utils::toPaint(kit::ColorSpec("E20807")));
    engine::log::info("personal data: the server refused the birth date as under age");
}

void Form::destroy(bool tweenOut) {
    if (!view_) return;
    // Listener and callback go at once, even when the form still slides out, so the leaving form
    // is neither refilled nor reports to its owner.
    realVuzidiManager->removeSignalListener(kListener);
    record_.onSendPersonalInfoCallback = {};
    if (!tweenOut) return removeAll();
    // A slide-in that is still running would pull x and alpha the other way.
    tweens_->cancel(view_);
    // The owner may drop its pointer right after this call; the strong reference in onComplete
    // keeps the form alive until the slide ends and removeAll runs.
    auto self = shared_from_this();
    tweens_->to(view_, {.x = -500, .alpha = 0, .timeMs = kSlideMs, .easing = engine::easing::inCubic,
                        .onComplete = [self](engine::DisplayObject&) { self->removeAll(); }});
}

// The tweens stop first so that none moves a view that is being removed. Each pointer is tested
// before use, so a second call finds nothing left to take down.
void Form::removeAll() {
    if (tweens_) tweens_->cancelAll();
    for (auto& bar : bars_) {
        if (bar) bar->destroy();
        bar.reset();
    }
    if (send_) send_->destroy();
    send_.reset();
    info_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
}

}  // namespace sendPersonalInfoView
