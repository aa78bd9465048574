/*
 * Shows the delivery form on the stage, checks that its fields are filled and sends them with the
 * win id. init replaces a form still open and builds the new one; _arrange then lays it out for
 * the current screen. Field events pass through listen to the keyboard follower, whose focused
 * field decides how the stage is moved. A successful send ends in sent, which hands onConfirmed to
 * the message layer's button; the close button goes through destroy and onDismissed. A non-null
 * view_ means the form is open, and late callbacks test it or a weak pointer first.
 */
#include "src/view/realprizewon/winform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/connectionManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/realprizewon/prizePicture.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

using engine::platform::TextInputKind;
using nlohmann::json;

namespace {

constexpr const char* kPrizeFormContext = "prize form";
constexpr double kRowGap = 28, kBlockWidth = 225, kFieldInset = 10;
// The picture is created in this size, and the landscape branch of _arrange computes its positions
// from the same width.
constexpr double kFormPictureW = 146, kFormPictureH = 105;
constexpr double kHeadingY = 20, kPictureBelowHeading = 65;

// One form at a time.
std::weak_ptr<PrizeDeliveryForm>& current() {
    // Being weak, this does not keep a form alive: the caller of init has to hold the returned
    // pointer, or the destructor takes the form down at once.
    static std::weak_ptr<PrizeDeliveryForm> form;
    return form;
}

// Where each field stands in the block: row and centre x; the e-mail row's
// field leaves room for its label, the date row is a group of its own.
struct Place {
    double x;
    int row;
};
// addField multiplies the row by kRowGap: "postalCode" on row 2 lands at y 56, "email" on row 4 at
// 112, level with the label that build sets at 4 * kRowGap. The birth fields have row 0 because
// they count from dateRow_. A key without a place gets {0, 0}, so a new field needs an entry here
// too.
Place placeOf(const std::string& key) {
    static const std::pair<const char*, Place> kPlaces[] = {
        {"firstName", {-57.5, 0}}, {"lastName", {57.5, 0}},   {"street", {-37.5, 1}}, {"streetNumber", {77.5, 1}},
        {"city", {-37.5, 2}},      {"postalCode", {77.5, 2}}, {"state", {-57.5, 3}},  {"country", {57.5, 3}},
        {"email", {27.5, 4}},      {"birthDay", {-55, 0}},    {"birthMonth", {0, 0}}, {"birthYear", {55, 0}},
    };
    for (const auto& [name, place] : kPlaces) {
        if (key == name) return place;
    }
    return {0, 0};
}

// With a start of 0, rfind can match only at the beginning, so this is a prefix test. It decides
// both the parent group and the centred text of a field.
bool isDateField(const std::string& key) { return key.rfind("birth", 0) == 0; }

}  // namespace

// Entries point into this table, which is possible because it is static and constant. A key is at
// once the name in the request, the key of placeOf and the one in kCheckOrder, so a renamed key
// has to change in all of them.
const std::array<PrizeDeliveryForm::FieldInfo, 12> PrizeDeliveryForm::kFields = {{
    {"firstName", "fortunewheel.first_name", TextInputKind::Default, "realprizewon/w_name", "fortunewheel.first_name",
     "fortunewheel.form_err_first_name"},
    {"lastName", "fortunewheel.last_name", TextInputKind::Default, "realprizewon/w_name", "fortunewheel.last_name",
     "fortunewheel.form_err_last_name"},
    {"street", "fortunewheel.street", TextInputKind::Default, "realprizewon/w_stadt", "fortunewheel.street",
     "fortunewheel.form_err_street"},
    {"streetNumber", "fortunewheel.number", TextInputKind::Number, "realprizewon/w_plz", "fortunewheel.number",
     "fortunewheel.form_err_nr"},
    {"city", "fortunewheel.city", TextInputKind::Default, "realprizewon/w_stadt", "fortunewheel.city",
     "fortunewheel.form_err_city"},
    {"postalCode", "fortunewheel.zip_code", TextInputKind::Number, "realprizewon/w_plz", "fortunewheel.zip_code",
     "fortunewheel.form_err_zip"},
    {"state", "fortunewheel.state", TextInputKind::Default, "realprizewon/w_name", "fortunewheel.state",
     "fortunewheel.form_err_state"},
    {"country", "fortunewheel.country", TextInputKind::Default, "realprizewon/w_name", "fortunewheel.country",
     "fortunewheel.form_err_country"},
    {"email", "fortunewheel.sample_e_mail", TextInputKind::Email, "realprizewon/w_email", "fortunewheel.e_mail",
     "fortunewheel.form_err_email"},
    {"birthDay", "fortunewheel.birth_dd", TextInputKind::Number, "realprizewon/w_day", "fortunewheel.day_birth",
     "fortunewheel.form_err_birth_day"},
    {"birthMonth", "fortunewheel.birth_mm", TextInputKind::Number, "realprizewon/w_day", "fortunewheel.month_birth",
     "fortunewheel.form_err_birth_month"},
    {"birthYear", "fortunewheel.birth_yyyy", TextInputKind::Number, "realprizewon/w_day", "fortunewheel.year_birth",
     "fortunewheel.form_err_birth_year"},
}};

// A field left out here would be sent unchecked, and a key that has no entry is passed over. The
// list must stay full: a missing element would be a null pointer, which cannot be turned into the
// string that entry takes.
const std::array<const char*, 12> PrizeDeliveryForm::kCheckOrder = {
    "firstName", "lastName", "street", "streetNumber", "city",     "postalCode",
    "country",   "state",    "email",  "birthDay",     "birthMonth", "birthYear"};

PrizeDeliveryForm::PrizeDeliveryForm(Key, json record, Hooks hooks)
    : record_(std::move(record)), hooks_(std::move(hooks)) {}

PrizeDeliveryForm::~PrizeDeliveryForm() {
    // Emptied first, so that a form dropped by its owner calls neither hook; destroy would
    // otherwise run onDismissed from inside the destructor.
    hooks_ = {};
    if (view_) destroy();
}

std::shared_ptr<PrizeDeliveryForm> PrizeDeliveryForm::init(const json& record, Hooks hooks) {
    // The old form's onDismissed runs in here, before the new form exists.
    if (auto open = current().lock()) open->destroy();
    auto form = std::make_shared<PrizeDeliveryForm>(Key{}, record.is_object() ? record : json::object(),
                                                    std::move(hooks));
    current() = form;
    // Kept out of the constructor because build calls weak_from_this, which gives an empty pointer
    // until a shared_ptr owns the object; the listeners could then never lock it.
    form->build();
    return form;
}

void PrizeDeliveryForm::build() {
    tweens_ = TWEEN->createTweenGroup();
    keyboard_ = std::make_unique<kit::Utils::KeyboardFollower>(0);
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("prizeform");
    const auto [width, height] = layoutManager->getActualSize();
    // The listeners below hang on objects that the form owns. A shared pointer in them would close
    // a circle and keep the form from ever being freed.
    std::weak_ptr<PrizeDeliveryForm> weak = weak_from_this();

    auto backdrop = engine::Rect::create(view_.get(), 0, 0, width * 1.5, height * 1.5);
    backdrop->setFillColor(0, 0, 0);
    backdrop->setAlpha(0.85);
    backdrop->setHitTestable(true);
    backdrop->addTouchListener([](const engine::TouchEvent&) { return true; });
    backdrop->addTapListener([](const engine::TapEvent&) {
        engine::platform::textInput().setFocus(nullptr);
        return true;
    });
    backdrop_ = backdrop;

    close_ = kit::Interface::createCloseButton(view_.get(), [weak] {
        if (auto self = weak.lock()) self->destroy();
    });
    close_.view->setName("prizeform.close");
    close_.button->setClickSound("click1");
    if (auto image = close_.view->numChildren() > 0 ? close_.view->child(0) : nullptr) {
        // Scales the image to a width of 25 with its proportions kept: one 50 wide gets 0.5 on
        // both axes. The test above keeps a width of 0 out of the division.
        if (image->width() > 0) image->setScale(25 / image->width(), 25 / image->width());
    }

    heading_ = kit::_newGrp(view_);
    kit::Utils::createTextOption(heading_.get(),
                                 {.text = kit::Utils::toUpper(kit::S_("fortunewheel.your_win")), .size = 15,
                                  .font = UiManager::getBoldFont(), .color = "ffffff", .glowColor = "ffd24a"});

    prizeTexts_ = kit::_newGrp(view_);
    // Title and description stay hidden until pictureArrived shows them, so they do not stand
    // beside an empty space.
    prizeTexts_->setVisible(false);
    title_ = kit::Utils::createTextOption(
        prizeTexts_.get(), {.text = engine::json::getString(record_, "title", "", kPrizeFormContext), .size = 12,
                            .font = UiManager::getBoldFont(), .color = "ffffff", .y = -36, .maxWidth = 140});
    description_ = kit::Utils::createTextOption(
        prizeTexts_.get(), {.text = engine::json::getString(record_, "description", "", kPrizeFormContext), .size = 7,
                            .font = UiManager::getRegularFont(), .color = "dddddd", .y = 8, .maxHeight = 58,
                            .maxAreaWidth = 140});

    fieldBlock_ = kit::_newGrp(view_);
    emailRow_ = kit::_newGrp(fieldBlock_);
    kit::Utils::createTextOption(emailRow_.get(),
                                 {.text = kit::S_("fortunewheel.e_mail") + ":", .size = 10,
                                  .font = UiManager::getBoldFont(), .color = "ffffff", .x = -kBlockWidth / 2,
                                  .y = 4 * kRowGap, .maxWidth = 50, .align = "left", .anchorX = 0});
    dateRow_ = kit::_newGrp(view_);
    kit::Utils::createTextOption(dateRow_.get(), {.text = kit::S_("fortunewheel.date_of_birth") + ":", .size = 10,
                                                  .font = UiManager::getBoldFont(), .color = "ffffff", .y = -22});
    // The loop has to come before the country is looked up, as entry searches what addField has
    // stored. The preset country counts as filled in send unless the player clears it.
    for (const auto& info : kFields) addField(info, isDateField(info.key) ? *dateRow_ : *fieldBlock_);
    if (auto* country = entry("country")) country->field->field()->setText(kit::S_("fortunewheel.germany"));

    send_ = kit::Interface::createTextButton(view_.get(),
                                             {.text = kit::S_("fortunewheel.send"), .size = 12,
                                              .font = UiManager::getRegularFont(), .color = "ffffff"},
                                             "realprizewon/w_send_btn", [weak] {
                                                 if (auto self = weak.lock()) self->send();
                                             });
    send_.view->setName("prizeform.send");

    // Last: a cached picture arrives at once and lays out the finished form.
    if (auto path = realprize::picturePath(record_)) {
        // If onLoaded runs inside create, picture_ is not assigned yet. That is why _arrange tests
        // it, and why the call at the end of build is still needed to place the picture.
        picture_ = kit::RemoteSourceImage::create({.url = *path, .width = kFormPictureW, .height = kFormPictureH,
                                                   .onLoaded =
                                                       [weak](kit::RemoteSourceImage&) {
                                                           if (auto self = weak.lock()) self->pictureArrived();
                                                       },
                                                   .fromContentServer = true});
        view_->insert(picture_->getDisplayGroup());
        picture_->getDisplayGroup()->setName("prizeform.picture");
    }

    kit::Utils::activateAndroidResizeHandler([weak] {
        if (auto self = weak.lock()) kit::Utils::androidMoveStageAboveKeyboard(self->focused().get());
    });
    _arrange();
}

void PrizeDeliveryForm::addField(const FieldInfo& info, engine::Group& parent) {
    auto box = kit::_newGrp(&parent);
    const Place place = placeOf(info.key);
    box->setPosition(place.x, place.row * kRowGap);
    auto background = kit::_newImg(box, info.background);
    background->setName(std::string("prizeform.field.") + info.key);
    // The lower limits keep the native field from getting a tiny or negative size: a background
    // 100 wide gives a field of 90, one 15 wide gives 10 and not 5.
    auto field = kit::NativeField::create(background, std::max(background->width() - kFieldInset, 10.0),
                                          std::max(background->height() - 4, 10.0));
    auto& f = *field->field();
    f.hasBackground = false;
    f.returnKey = "done";
    f.fontName = UiManager::getRegularFont();
    f.fontSize = 10;
    f.placeholder = kit::S_(info.placeholder);
    f.setInputKind(info.kind);
    if (isDateField(info.key)) f.align = "center";
    // A tap on the field's box (around the native field) gives it the focus.
    std::weak_ptr<kit::NativeField> weakField = field;
    background->setHitTestable(true);
    background->addTapListener([weakField](const engine::TapEvent&) {
        if (auto target = weakField.lock()) engine::platform::textInput().setFocus(target->field());
        return true;
    });
    // listen takes only weak pointers from the entry, so the listeners stay valid when a later
    // push_back moves the vector's elements.
    entries_.push_back({&info, box, field});
    listen(entries_.back());
}

void PrizeDeliveryForm::listen(const Entry& entry) {
    std::weak_ptr<PrizeDeliveryForm> weak = weak_from_this();
    std::weak_ptr<kit::NativeField> weakField = entry.field;
    entry.field->field()->setListener([weak, weakField](const engine::platform::TextInputEvent& e) {
        auto self = weak.lock();
        if (!self || !self->keyboard_) return;
        auto field = weakField.lock();
        if (e.phase == "began") {
            self->keyboard_->setFocused(field);
            self->lastFocused_ = field;
        } else if (e.phase == "ended" || e.phase == "submitted") {
            // Only the field that still has the focus may clear it. When the player goes from
            // "city" to "state" and the "began" of "state" comes first, the late "ended" of "city"
            // must not wipe out the new focus.
            if (self->keyboard_->focused() == field) self->keyboard_->setFocused(nullptr);
            // The return key of iOS keeps the keyboard up by itself.
            if (e.phase == "submitted" && engine::runtime().device().platform == "ios") {
                engine::platform::textInput().setFocus(nullptr);
            }
        }
        // The move waits kKeyboardFollowMs and then asks for the focused field afresh, so after a
        // quick change of fields the stage follows the newer one. With no field focused a null
        // pointer is passed on. destroy cancels the timers that are still waiting.
        self->tweens_->timer(kKeyboardFollowMs, [weak] {
            if (auto me = weak.lock(); me && me->keyboard_) kit::Utils::androidMoveStageAboveKeyboard(me->focused().get());
        });
    });
    // A tap on a field that kept the keyboard brings no "began".
    entry.field->field()->setTapListener([weak, weakField] {
        if (auto self = weak.lock(); self && self->keyboard_) self->keyboard_->setFocused(weakField.lock());
    });
}

void PrizeDeliveryForm::pictureArrived() {
    // The picture may arrive after destroy has released the groups.
    if (!view_) return;
    prizeTexts_->setVisible(true);
    _arrange();
}

void PrizeDeliveryForm::_arrange() {
    if (!view_) return;
    const auto [width, height] = layoutManager->getActualSize();
    const bool notch = deviceConfig->hasNotch();
    // view_ sits at the centre of the screen, so its children count from there: on a 480 x 320
    // screen left is -240 and top is -160, and the foot is at -top.
    const double top = -height / 2, left = -width / 2;
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    close_.view->setPosition(width / 2 - 25, top + 22);
    heading_->setPosition(0, top + kHeadingY);

    // The note is made anew at each layout because its wrapping width depends on the screen.
    // Without the removal the old note would stay beneath the new one.
    if (info_) info_->group()->removeSelf();
    const double infoWidth = width * (notch ? 0.9 : 0.95);
    info_ = kit::Utils::createTextOption(
        view_.get(), {.text = kit::S_("fortunewheel.sent_prize_form_needed"), .size = 9,
                      .font = UiManager::getRegularFont(), .color = "c8c8c8", .maxAreaWidth = infoWidth,
                      .align = "center", .anchorX = 0, .anchorY = 1, .width = infoWidth, .height = 58});

    const double pictureY = top + kHeadingY + kPictureBelowHeading;
    if (width > height) {
        // Fields on the left half, picture, birth date and send on the right,
        // the note along the foot.
        const double rightCentre = width / 4;
        fieldBlock_->setPosition(-width / 4 + (notch ? 15 : 0), top + 55);
        // At 480 x 320 the picture's x is 240 - 73 - 10 = 157 and the texts go to 157 - 73 - 80 =
        // 4. pictureY is -160 + 20 + 65 = -75, which puts the date row at 20 and the send button
        // at 60.
        const double pictureX = width / 2 - kFormPictureW / 2 - 10;
        if (picture_) picture_->getDisplayGroup()->setPosition(pictureX, pictureY);
        prizeTexts_->setPosition(pictureX - kFormPictureW / 2 - 80, pictureY);
        dateRow_->setPosition(rightCentre, pictureY + 95);
        send_.view->setPosition(rightCentre, pictureY + 135);
        info_->group()->setPosition(left + (notch ? 40 : 10), -top - 4);
    } else {
        if (picture_) picture_->getDisplayGroup()->setPosition(45, pictureY);
        prizeTexts_->setPosition(-75, pictureY);
        // Stacked in one column: at 320 x 480 pictureY is -155, so the field block starts at -20
        // and its e-mail row lies at 92. The date row follows at 140 and the button at 180; a
        // sixth row in the block would need both moved down.
        fieldBlock_->setPosition(0, pictureY + 135);
        dateRow_->setPosition(0, pictureY + 135 + 5 * kRowGap + 20);
        send_.view->setPosition(0, pictureY + 135 + 5 * kRowGap + 60);
        info_->group()->setPosition(-infoWidth / 2, pictureY + 120);
    }
    view_->toFront();
}

void PrizeDeliveryForm::send() {
    if (!view_ || sending_) return;
    // The first empty field ends the send with its own alert, so the player sees one message at a
    // time. With both "state" and "country" empty, the alert is the one for "country".
    for (const char* key : kCheckOrder) {
        const Entry* e = entry(key);
        if (e && e->field->text().empty()) {
            engine::platform::alerts().show(kit::S_(e->info->alertTitle), kit::S_(e->info->alertMessage),
                                            {kit::S_("div.label_ok")}, {});
            return;
        }
    }
    json fields = json::object();
    fields["id"] = engine::json::field(record_, "winningId");
    for (const auto& e : entries_) fields[e.info->key] = e.field->text();
    // Set before the request goes out, so that a second tap returns at the top. Both answers clear
    // it again.
    sending_ = true;
    uiManager->showWaitBlocker();
    engine::platform::textInput().setFocus(nullptr);
    if (keyboard_) keyboard_->setFocused(nullptr);
    // The keyboard goes away here, so the stage must not stay shifted while the request is out.
    engine::stage().setVerticalOffset(0);
    std::weak_ptr<PrizeDeliveryForm> weak = weak_from_this();
    connectionManager->sendDetailsNew(
        fields,
        [weak](const json&) {
            // Stands before the lock because the blocker does not belong to the form: it has to go
            // even when the form was released during the request.
            uiManager->hideWaitBlocker();
            if (auto self = weak.lock()) self->sent();
        },
        [weak](const json&) {
            // The form stays as filled for another try.
            if (auto self = weak.lock()) self->sending_ = false;
        });
}

void PrizeDeliveryForm::sent() {
    sending_ = false;
    if (!view_) return;
    // onConfirmed is taken out before the hooks are emptied, and they are emptied before destroy,
    // which would otherwise report a dismissal for a form that was sent. The message layer's
    // button then owns the callback, so it no longer depends on the form.
    auto confirmed = std::move(hooks_.onConfirmed);
    hooks_ = {};
    destroy();
    uiManager->showMessageLayer({.type = "message",
                                 .title = kit::S_("fortunewheel.successfully_sent"),
                                 .desc = kit::S_("fortunewheel.successfully_sent_desc"),
                                 .button = kit::S_("general.ok"),
                                 .onButton = std::move(confirmed)});
}

void PrizeDeliveryForm::settleStage() {
    kit::Utils::deactivateAndroidResizeHandler();
    engine::platform::textInput().setFocus(nullptr);
    // Uses lastFocused_ because an "ended" may already have cleared the follower's own field. The
    // offset is set to 0 afterwards, so that value is the one that remains.
    kit::Utils::androidMoveStageAboveKeyboard(lastFocused_.get());
    engine::stage().setVerticalOffset(0);
    if (keyboard_) keyboard_->stop();
    keyboard_.reset();
}

void PrizeDeliveryForm::destroy() {
    if (!view_) return;
    // Moved to a local because the callback runs at the very end, when the members are already
    // cleared.
    auto dismissed = std::move(hooks_.onDismissed);
    hooks_ = {};
    settleStage();
    if (tweens_) tweens_->cancelAll();
    for (auto& e : entries_) e.field->removeSelf();
    entries_.clear();
    lastFocused_.reset();
    if (picture_) picture_->destroy();
    picture_.reset();
    view_->removeSelf();
    view_.reset();
    // Only this form's own registration is removed. Called from the destructor, lock gives null
    // and nothing matches, as the last owner is already gone.
    if (current().lock().get() == this) current().reset();
    // Last, since the callback may release the form or open another one; no member is touched
    // after it. A destroy called from within it returns at once, as view_ is already null.
    if (dismissed) dismissed();
}

std::shared_ptr<kit::NativeField> PrizeDeliveryForm::fieldFor(const std::string& key) const {
    const Entry* e = entry(key);
    return e ? e->field : nullptr;
}

std::shared_ptr<kit::NativeField> PrizeDeliveryForm::focused() const {
    // Null as well once settleStage has released the follower, so callers have to expect it at any
    // time.
    return keyboard_ ? keyboard_->focused() : nullptr;
}

// The result points into entries_ and is valid only until that vector changes. After destroy the
// vector is empty and each key gives null, which fieldFor passes on.
const PrizeDeliveryForm::Entry* PrizeDeliveryForm::entry(const std::string& key) const {
    for (const auto& e : entries_) {
        if (key == e.info->key) return &e;
    }
    return nullptr;
}
