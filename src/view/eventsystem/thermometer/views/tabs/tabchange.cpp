/*
 * Builds the postcode form and turns what is typed there into a city list handed on to the
 * "tablocation" page. Text field events, taps on the box, keyboard height events and the city
 * lookup all reach the page through callbacks holding a raw page pointer. They compare a captured
 * showing_ number with the current one, because the same object is built and torn down repeatedly.
 * destroy must therefore run between two calls of init, to raise that number and release the
 * listener, the timers and the native field.
 */
#include "src/view/eventsystem/thermometer/views/tabs/tabchange.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr double kLeftX = -115, kRightX = 90;

constexpr const char* kCityColour = "c6e91e";

// Gives an empty string when the manager's city is not a string, so the status line starts blank
// instead of failing on the conversion.
std::string cityText() {
    const json city = thermometerEventManager->getCity();
    return city.is_string() ? city.get<std::string>() : std::string();
}

}  // namespace


// tweens_ must exist before temperatureBlock receives it, and showing_ is raised before any
// callback captures it. With init and destroy each adding one, the first showing is number 1 and
// the next is 3, so a late callback from the first no longer matches.
void ThermometerLocationPage::init(const std::string& pageId, ThermometerOverview& overview, const json&) {
    id_ = pageId;
    overview_ = &overview;
    ++showing_;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("thermometer.page.tabchange");

    auto left = kit::_newGrp(view_);
    left->setX(kLeftX);
    thermometerview::temperatureBlock(*left, *tweens_);
    kit::_newImg(left, "thermometerevent/position_text_" + localizationManager->getLocaleShort())->setY(88);
    // At the size and place of the terms page's: inside the panel.
    auto coconut = kit::_newImg(view_, "thermometerevent/overlaycoconut");
    coconut->setPosition(200, 95);
    coconut->setScale(0.6, 0.6);

    auto right = kit::_newGrp(view_);
    right->setX(kRightX);
    thermometerview::pageTitle(*right, "thermometerevent.term_change_position", 0, -95);
    auto lines = engine::Rect::create(right.get(), 0, -62, 190, 40);
    lines->setFillColor(0, 0, 0, 0.3);
    for (const auto& [slug, y] : {std::pair{"thermometerevent.term_change_position_line1", -70.0},
                                  std::pair{"thermometerevent.term_change_position_line2", -55.0}}) {
        kit::Utils::createTextOption(right.get(), {.text = kit::S_(slug), .size = 9, .font = UiManager::getBoldFont(),
                                                   .y = y, .maxWidth = 170, .width = 170});
    }
    auto box = engine::RoundedRect::create(right.get(), 0, -15, 120, 34, 4);
    box->setFillColor(1, 1, 1);
    box->setName("thermometer.plz");
    // The native field is a little smaller than its 120 by 34 box, leaving 5 units at each side
    // and 1.5 above and below, so the white box shows as a rim.
    field_ = kit::NativeField::create(box, 110, 31);
    auto& native = *field_->field();
    native.hasBackground = false;
    native.placeholder = kit::S_("thermometerevent.your_plz");
    native.align = "center";
    native.fontName = UiManager::getRegularFont();
    native.fontSize = 16;
    native.returnKey = "default";
    native.isEditable = true;
    // Kept only as the value that focused_ takes while this field is being edited; the listener
    // does not dereference it.
    const kit::NativeField* self = field_.get();
    ThermometerLocationPage* page = this;
    const std::uint64_t showing = showing_;
    native.setListener([page, self, showing](const engine::platform::TextInputEvent& event) {
        if (page->showing_ != showing) return;
        if (event.phase == "began") page->focused_ = self;
        // A new postcode takes back the refusal of the one before, which
        // would otherwise stand under it as if it were this one's.
        if (event.phase == "editing" && page->status_) {
            page->status_->setText(cityText());
            const auto green = kit::Utils::hex2rgb(kCityColour);
            if (auto field = page->status_->field()) field->setFillColor(green.r, green.g, green.b);
        }
        if (event.phase == "ended" || event.phase == "submitted") page->focused_ = nullptr;
        if (event.phase == "submitted" && engine::runtime().device().platform == "ios") {
            engine::platform::textInput().setFocus(nullptr);
        }
        // focused_ is read when the timer fires, not when it is set. If the field ends and begins
        // again within 300 ms, both timers see it focused. The callback has no showing check of
        // its own and relies on destroy cancelling the group.
        page->tweens_->timer(300, [page] { kit::Utils::androidMoveStageAboveKeyboard(page->focused_); });
    });
    // A tap on the box gives the field the focus (a scripted run types into it).
    box->addTapListener([page, showing](const engine::TapEvent&) {
        if (page->showing_ == showing && page->field_) engine::platform::textInput().setFocus(page->field_->field());
        return true;
    });
    // A dark strip under the status line, like the one under the two lines
    // above: the red refusal would hardly read on the page's blue.
    auto statusStrip = engine::Rect::create(right.get(), 0, 12, 190, 16);
    statusStrip->setFillColor(0, 0, 0, 0.45);
    status_ = kit::Utils::createTextOption(right.get(), {.text = cityText(), .size = 10,
                                                         .font = UiManager::getBoldFont(), .color = kCityColour, .y = 12});
    status_->group()->setName("thermometer.status");
    auto button = kit::Utils::getGenericButton(kit::S_("thermometerevent.select_your_city"), 110,
                                               [page] { page->selectCity(); },
                                               themeManager->getDefaultBuyButtonHexColor(), 35, 10);
    button.view->setName("thermometer.selectCity");
    button.view->setY(45);
    right->insert(button.view);
    kit::Utils::createTextOption(right.get(), {.text = kit::S_("thermometerevent.term_change_positiononlyonce"),
                                               .size = 7, .font = UiManager::getBoldFont(), .x = -95, .y = 85,
                                               .maxAreaWidth = 190, .align = "left", .anchorX = 0});
    // Any positive height gives the same lift: 260 moves the stage to -80, while 0, a missing
    // height or a non-number puts it back to 0. The contains check matters because reading an
    // absent key from a const json object is undefined.
    keyboardListener_ = engine::runtime().events().addEventListener(
        "onKeyboardHeightChanged", [page, showing](const engine::NamedEvent& event) {
            if (page->showing_ != showing) return;
            // A shown keyboard lifts the stage so the postcode box stays above it.
            const json& height = event.fields.contains("height") ? event.fields["height"] : json();
            engine::stage().root()->setY(height.is_number() && height.get<double>() > 0 ? -kKeyboardLift : 0);
        });
}

// Covers an object that dies without destroy having run: the listener holds a raw page pointer and
// must not outlive it. After destroy the handle is empty and nothing is removed twice.
ThermometerLocationPage::~ThermometerLocationPage() {
    if (keyboardListener_) engine::runtime().events().removeEventListener(keyboardListener_);
}

// The postcode is copied out before the field is cleared, so the request still has it. An empty
// field sends nothing and leaves the status line as it was.
void ThermometerLocationPage::selectCity() {
    if (!field_ || !view_) return;
    const std::string zip = field_->text();
    if (zip.empty()) return;
    field_->field()->setText({});
    ThermometerLocationPage* page = this;
    const std::uint64_t showing = showing_;
    thermometerEventManager->getCities(zip, [page, showing, alive = aliveToken()](const json& reply) {
        // The token is tested first, since page may only be dereferenced while the object exists.
        // The showing number then rejects an answer that belongs to an earlier showing of the same
        // object.
        if (alive.expired() || page->showing_ != showing || !page->view_) return;
        const json& federals = jr::getArray(reply, "federals", "thermometer cities");
        // Leaves at once after the switch, so the refusal below is written only when the list is
        // missing or empty, and status_ is not touched once the page has been left.
        if (federals.is_array() && !federals.empty()) return page->overview_->switchTab("tablocation", federals);
        page->status_->setText(kit::S_("thermometerevent.invalid_plz"));
        if (auto field = page->status_->field()) field->setFillColor(1, 0, 0);
    });
}

void ThermometerLocationPage::destroy() {
    // Raised before anything is taken down, so events fired by removing the field or the focus are
    // already ignored by the listeners.
    ++showing_;
    if (keyboardListener_) engine::runtime().events().removeEventListener(keyboardListener_);
    keyboardListener_ = {};
    // With the keyboard listener gone, nothing else here would lower a lifted stage, and the next
    // page would stand 80 units too high.
    engine::stage().root()->setY(0);
    focused_ = nullptr;
    // Drops the pending 300 ms timers, which would otherwise run against a page that has no field.
    if (tweens_) tweens_->cancelAll();
    if (field_) field_->removeSelf();
    field_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    status_.reset();
}
