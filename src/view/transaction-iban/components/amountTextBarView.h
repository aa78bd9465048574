#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class NativeField;
class TextObject;
}  // namespace kit
namespace engine::platform {
struct TextInputEvent;
}

// The cash-out forms' value bar: a bar picture with a label at its left and
// a value or hint at its right; an editable bar carries a native field,
// keeps the committed value, reports changes and can blink an error
// background. The value may be personal (names, e-mail, birth date): it is
// held here and handed to the owner, never logged.
namespace amountTextBarView {

// The looks; each names the bar picture "real-vuzidi/cash-out/bg_display_"
// + type and its "_error" copy.
struct VIEW_TYPE {
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* BIG = "big";
    static constexpr const char* GREY = "grey";
    static constexpr const char* GREY_BIG = "grey_big";
    static constexpr const char* GREY_SMALL = "grey_small";
    static constexpr const char* GREY_TINY = "grey_tiny";
};

struct Record {
    std::string leftText;
    std::string rightText;
    std::string type = VIEW_TYPE::DEFAULT;
    bool editAble = false;
    nlohmann::json editText = "";  // text or number
    std::function<void(const std::string&)> onChangeText;
    std::string inputType = "default";  // "default", "email", "no-emoji"
    std::size_t textMaxLen = 256;
};

Record createDataVo(std::string leftText = "", std::string rightText = "", std::string type = VIEW_TYPE::DEFAULT,
                    bool editAble = false, nlohmann::json editText = "",
                    std::function<void(const std::string&)> onChangeText = {}, std::string inputType = "default",
                    std::size_t textMaxLen = 256);

// The empty rule: absent, "", "0" and "nil" are no value.
std::optional<std::string> valueOf(const nlohmann::json& value);
// The first `count` characters of UTF-8 text (characters, not bytes).
std::string firstCharacters(const std::string& utf8, std::size_t count);

class Bar : public std::enable_shared_from_this<Bar> {
public:
    static constexpr std::int64_t kKeyboardFollowMs = 300;
    static constexpr int kBlinkCycles = 3;
    static constexpr std::int64_t kBlinkHalfMs = 500;

    static std::shared_ptr<Bar> init(Record record);
    ~Bar();
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    void changeRightText(const std::optional<std::string>& text);
    void setInputText(const std::optional<nlohmann::json>& text);
    void changeInputText(const nlohmann::json& text);
    std::optional<std::string> getInputText() const { return value_; }
    bool hasValidInput(bool showAttention = false);
    void attention(bool on);
    std::optional<std::string> getRightText() const { return std::nullopt; }
    void destroy();

    // What tests and owners look at.
    const std::shared_ptr<kit::NativeField>& field() const { return field_; }
    const std::shared_ptr<engine::DisplayObject>& errorBackground() const { return error_; }
    bool labelsShown() const;
    int blinkCyclesLeft() const { return blinksLeft_; }

private:
    void fitLabels();
    struct Key {
        explicit Key() = default;
    };

public:
    Bar(Key, Record record);

private:
    void build();
    void commit(const nlohmann::json& value, bool notify = true);
    void onInput(const engine::platform::TextInputEvent& e);
    void hideKeyboard();
    bool emailTest();
    void blink();
    void showLabels(bool shown);

    Record record_;
    nlohmann::json stored_;  // the last committed value, null for none
    std::optional<std::string> value_;
    bool valid_ = false;
    int blinksLeft_ = 0;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> bar_, error_;
    std::shared_ptr<kit::TextObject> label_, right_;
    std::shared_ptr<kit::NativeField> field_, focused_;
};

}  // namespace amountTextBarView
