#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
class CoinEffects;
class registrationField;

namespace pjpmoney {

// The payout form: the e-mail address twice and an optional telephone
// number. A valid form removes itself and hands the texts on once; the
// fields are emptied when the form goes, so the texts stay nowhere else.
class Form : public std::enable_shared_from_this<Form> {
public:
    enum FieldIndex { Email = 0, Repeat = 1, Phone = 2 };
    static constexpr const char* kRequest = "pjp.winmoney.request";
    static constexpr std::int64_t kKeyboardFollowMs = 300;
    using Submit = std::function<void(const std::string& email, const std::string& telephone)>;

    static std::shared_ptr<Form> create(const std::shared_ptr<TweenGroup>& tween, Submit onTouch);
    ~Form();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<registrationField>& field(FieldIndex i) const { return fields_[i]; }
    // The checks of a press of the request button.
    void request();
    // Empties the fields and removes the form (the coin stream stays with the overlay).
    void remove();
    const std::shared_ptr<CoinEffects>& coins() const { return coins_; }
    // Every input event of a field: the address errors go, the field's focus
    // is remembered, and a moment later the focused field is kept above the
    // soft keyboard.
    void onInput(FieldIndex field, const std::string& phase);
    // The field being typed in, or null.
    const registrationField* focusedField() const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<CoinEffects> coins_;
    std::array<std::shared_ptr<registrationField>, 3> fields_;
    Submit onTouch_;
    std::optional<FieldIndex> focused_;
};

// The confirmation: the e-mail is on its way, with the support code.
std::shared_ptr<engine::Group> FormConfirm(const std::shared_ptr<TweenGroup>& tween, const nlohmann::json& moneyTransfer,
                                           std::function<void()> onResume);

// The refused request: the payout was not asked for and the prize is still
// there to take; its button (kBack) leads the player back (onBack).
std::shared_ptr<engine::Group> FormFailed(const std::shared_ptr<TweenGroup>& tween, std::function<void()> onBack);
constexpr const char* kFailed = "pjp.winmoney.failed";
constexpr const char* kFailedText = "pjp.winmoney.failed.text";
constexpr const char* kBack = "pjp.winmoney.back";

}  // namespace pjpmoney
