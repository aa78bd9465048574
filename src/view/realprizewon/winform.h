#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "utils/kit/Interface.h"

class TweenGroup;
namespace engine::platform {
enum class TextInputKind;
}
namespace kit {
class NativeField;
class RemoteSourceImage;
class TextObject;
namespace Utils {
class KeyboardFollower;
}
}  // namespace kit

// The delivery form of a physical prize: twelve native fields for the
// player's address, e-mail and birth date, sent with the win id. A layer of
// its own on the stage (above the prize overlay, which its opener keeps
// open beneath it), one form at a time. The values typed here are personal:
// they go into the request and nowhere else, no log line, no file.
class PrizeDeliveryForm : public std::enable_shared_from_this<PrizeDeliveryForm> {
public:
    static constexpr const char* kName = "src.view.realprizewon.winform";
    static constexpr std::int64_t kKeyboardFollowMs = 300;

    struct FieldInfo {
        const char* key;          // what it is sent as; the field object is "prizeform.field." + key
        const char* placeholder;  // slug
        engine::platform::TextInputKind kind;
        const char* background;
        const char* alertTitle;   // slugs of the alert when it is empty
        const char* alertMessage;
    };
    // In screen order.
    static const std::array<FieldInfo, 12> kFields;
    // The order the send checks them in: country comes before state.
    static const std::array<const char*, 12> kCheckOrder;

    struct Hooks {
        // The player confirmed the success message.
        std::function<void()> onConfirmed = {};
        // The form went without a send (close button, or its owner's destroy).
        std::function<void()> onDismissed = {};
    };

    // Builds and shows the form for a prize record; a form still open is
    // destroyed first.
    static std::shared_ptr<PrizeDeliveryForm> init(const nlohmann::json& record, Hooks hooks);
    ~PrizeDeliveryForm();
    PrizeDeliveryForm(const PrizeDeliveryForm&) = delete;
    PrizeDeliveryForm& operator=(const PrizeDeliveryForm&) = delete;

    // Lays the form out for the screen as it is now.
    void _arrange();
    void send();
    // Removes the form; no callback of the success road runs.
    void destroy();

    // What tests look at and touch.
    bool isOpen() const { return view_ != nullptr; }
    bool isSending() const { return sending_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::shared_ptr<kit::NativeField> fieldFor(const std::string& key) const;
    const kit::Interface::Button& closeButton() const { return close_; }
    const kit::Interface::TextButton& sendButton() const { return send_; }
    const std::shared_ptr<engine::DisplayObject>& backdrop() const { return backdrop_; }
    const std::shared_ptr<kit::RemoteSourceImage>& picture() const { return picture_; }
    std::shared_ptr<kit::NativeField> focused() const;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    PrizeDeliveryForm(Key, nlohmann::json record, Hooks hooks);

private:
    struct Entry {
        const FieldInfo* info;
        std::shared_ptr<engine::Group> box;  // background and the field's anchor
        std::shared_ptr<kit::NativeField> field;
    };

    void build();
    void addField(const FieldInfo& info, engine::Group& parent);
    void listen(const Entry& entry);
    void pictureArrived();
    void sent();
    void settleStage();
    const Entry* entry(const std::string& key) const;

    nlohmann::json record_;
    Hooks hooks_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_, heading_, fieldBlock_, dateRow_, emailRow_, prizeTexts_;
    std::shared_ptr<engine::DisplayObject> backdrop_;
    std::shared_ptr<kit::TextObject> title_, description_, info_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::vector<Entry> entries_;
    kit::Interface::Button close_;
    kit::Interface::TextButton send_;
    std::unique_ptr<kit::Utils::KeyboardFollower> keyboard_;
    std::shared_ptr<kit::NativeField> lastFocused_;
    bool sending_ = false;
};
