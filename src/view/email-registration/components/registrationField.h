#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Forward.h"
#include "engine/platform/native/TextField.h"
#include "src/view/baseClasses/Destroyable.h"

class TweenGroup;
namespace kit {
class NativeField;
class TextObject;
}  // namespace kit

// A text input with its own error display, used by the e-mail forms and the
// personal-jackpot payout form. Normal: badge and message hidden,
// placeholder shown. Error: badge and message shown where the input is,
// the input emptied and its placeholder cleared so the message reads
// through it.
class registrationField : public Destroyable {
public:
    struct Vo {
        std::string placeHolderText;
        bool isSecure = false;
        engine::platform::TextInputListener inputCallback;
        std::string inputType;  // "email" for address fields
    };

    static constexpr double kInputW = 255, kInputH = 22;
    static constexpr std::int64_t kSwingMs = 1000;

    static Vo createComponentVo(std::string placeHolderText = {}, bool isSecure = false,
                                engine::platform::TextInputListener inputCallback = {}, std::string inputType = {});
    // bg and errorBadgePath empty: the e-mail forms' images.
    static std::shared_ptr<registrationField> create(const Vo& vo, const std::string& bg = {},
                                                     const std::string& errorBadgePath = {});

    // The display group; the caller inserts and places it.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // An empty message keeps the previous text.
    void showErrorMessage(const std::string& message);
    void hideErrorMessage();
    std::string text() const;
    void resetInput();
    void destroy() override;

    bool isErrorShown() const;
    const std::shared_ptr<kit::NativeField>& input() const { return input_; }
    const std::shared_ptr<kit::TextObject>& message() const { return message_; }
    const std::shared_ptr<engine::DisplayObject>& badge() const { return badge_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweens_; }

    struct Key {
        explicit Key() = default;
    };
    registrationField(Key, Vo vo);

private:
    Vo vo_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> background_, badge_;
    std::shared_ptr<kit::TextObject> message_;
    std::shared_ptr<kit::NativeField> input_;
    std::shared_ptr<TweenGroup> tweens_;

    void build(const std::string& bg, const std::string& badgePath);
};

// The address rule of the e-mail forms: somewhere in the text, characters of
// A-Z a-z 0-9 . % + -, "@", more of them, ".", and two to four letters or
// digits. Not anchored: text around such a run does not matter.
bool registrationAddressRule(std::string_view text);
