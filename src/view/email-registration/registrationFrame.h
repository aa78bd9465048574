#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/email-registration/components/registrationField.h"
#include "src/view/factory/base-overlay.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Interface.h"

// What the three e-mail overlays share: the frame (background, close
// button, small logo with the flashing badge, the main button at the bottom
// edge) and, for the forms, the fields with their keyboard handling: every
// input event hides all error messages, the focused field is kept above
// the soft keyboard, and 300 ms after each event the stage follow-up runs.
class RegistrationFrame : public BaseOverlay {
public:
    static constexpr std::int64_t kBadgeFlashMs = 10000;
    static constexpr std::int64_t kKeyboardFollowMs = 300;

    void destroy() override;

    const std::vector<std::shared_ptr<registrationField>>& fields() const { return fields_; }
    const kit::Interface::Button& closeButton() const { return close_; }
    const kit::Interface::TextButton& mainButton() const { return main_; }
    const std::shared_ptr<engine::DisplayObject>& logo() const { return logo_; }

protected:
    // closeEvent: the analytics event of the close button ("" for none);
    // logoMaxHeight 0 leaves the logo at its size.
    void buildFrame(const std::string& closeEvent, double logoMaxHeight);
    void addMainButton(const std::string& slug, double fontSize, kit::Interface::Tap onTap);
    std::shared_ptr<registrationField> addField(const std::string& placeholderSlug, bool secure,
                                                const std::string& inputType, double y);
    void hideAllErrors();
    // Starts following the keyboard (from present until destroy).
    void followKeyboard();

private:
    std::vector<std::shared_ptr<registrationField>> fields_;
    std::unique_ptr<kit::Utils::KeyboardFollower> keyboard_;
    kit::Interface::Button close_;
    kit::Interface::TextButton main_;
    std::shared_ptr<engine::DisplayObject> logo_;

    void onInput(const std::shared_ptr<registrationField>& field, const engine::platform::TextInputEvent& e);
};
