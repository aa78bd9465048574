/*
 * Keeps the one keyboard focus, the list of live fields, the cover and the injected keyboard
 * height, and passes field changes on to the backend. Fields are held weakly, so their creators
 * own them. Focus leaves in two ways: setFocus() raises "ended", while dropFocusOf() tells the
 * backend alone.
 */
#include "engine/platform/native/TextInput.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace engine::platform {

TextInput::TextInput() { runtime().addResetHook([this] { reset(); }); }

void TextInput::added(const std::shared_ptr<TextField>& field) {
    // Creation is the moment when dead entries are cleared out; the readers merely skip them.
    std::erase_if(fields_, [](const std::weak_ptr<TextField>& w) { return w.expired(); });
    fields_.push_back(field);
    changed(*field, "created");
}

void TextInput::changed(const TextField& field, const char* what) {
    if (backend_) backend_->fieldChanged(field, what);
}

void TextInput::setFocus(const std::shared_ptr<TextField>& field) {
    auto previous = focused_.lock();
    // A refused field leaves the present focus where it is.
    if (field && (field->isRemoved() || !field->isShown())) return;
    if (previous == field) return;
    focused_ = field;
    if (backend_) backend_->focusChanged(field.get());
    if (previous) previous->emit(TextInputEvent{"ended", previous->text()});
    // The "ended" listener may have moved the focus on or removed this field; "began" is raised
    // only if the field still has it.
    if (field && focused_.lock() == field) field->emit(TextInputEvent{"began", field->text()});
}

void TextInput::dropFocusOf(const TextField* field) {
    if (focused_.lock().get() != field) return;
    focused_.reset();
    if (backend_) backend_->focusChanged(nullptr);
}

void TextInput::setCovered(bool covered) {
    if (covered_ == covered) return;
    // Set before the focus is dropped, so a backend told of the lost focus already sees the fields
    // as not shown. Lifting the cover does not give the focus back.
    covered_ = covered;
    if (covered) {
        if (auto field = focused()) dropFocusOf(field.get());
    }
    for (const auto& field : fields()) changed(*field, "covered");
}

void TextInput::setKeyboardHeight(int heightPx) {
    const int before = keyboardHeight_;
    // A negative height counts as 0. If it was 0 before, -20 still raises the height event, with
    // 0, but no "resize".
    keyboardHeight_ = std::max(0, heightPx);
    runtime().events().dispatchEvent("onKeyboardHeightChanged", {{"height", keyboardHeight_}});
    // An Android phone shrinks its window to make room for the keyboard and
    // grows it back afterwards, which the app hears as a window resize.
    if (runtime().device().platform == "android" && keyboardHeight_ != before) {
        runtime().events().dispatchEvent("resize");
    }
}

std::vector<std::shared_ptr<TextField>> TextInput::fields() const {
    std::vector<std::shared_ptr<TextField>> out;
    for (const auto& w : fields_) {
        if (auto f = w.lock(); f && !f->isRemoved()) out.push_back(f);
    }
    return out;
}

std::shared_ptr<TextField> TextInput::fieldAt(double x, double y) const {
    const auto shown = fields();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const TextField& f = **it;
        // The right and bottom edges are outside: a field at x 10 with width 100 holds 10 up to
        // but not including 110, so two fields side by side never share a point.
        if (f.isShown() && x >= f.x() && x < f.x() + f.width() && y >= f.y() && y < f.y() + f.height()) return *it;
    }
    return nullptr;
}

void TextInput::reset() {
    focused_.reset();
    fields_.clear();
    backend_.reset();
    keyboardHeight_ = 0;
    covered_ = false;
}

TextInput& textInput() {
    static TextInput instance;
    return instance;
}

void typeInto(const std::shared_ptr<TextField>& field, const std::string& utf8) {
    if (!field || field->isRemoved()) return;
    if (!field->hasFocus()) textInput().setFocus(field);
    field->typeCharacters(utf8);
}

void submitField(const std::shared_ptr<TextField>& field) {
    if (field && field->hasFocus()) field->pressReturn();
}

void leaveField(const std::shared_ptr<TextField>& field) {
    if (field && field->hasFocus()) textInput().setFocus(nullptr);
}

void tapField(const std::shared_ptr<TextField>& field) {
    if (!field || field->isRemoved() || !field->isShown()) return;
    // Focus comes before the tap, and tapping a read-only field takes the focus from whichever
    // field had it.
    textInput().setFocus(field->isEditable ? field : nullptr);
    field->tap();
}

}  // namespace engine::platform
