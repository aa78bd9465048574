#pragma once

#include <memory>

#include "src/view/email-registration/components/customCheckbox.h"
#include "src/view/email-registration/registrationFrame.h"

class OverlayRegistry;

// The new registration: user name, e-mail, the password twice and the
// newsletter box; gives the signed-in account an e-mail login, with the
// chip bonus on the button.
class EmailRegistrationOverlay : public RegistrationFrame {
public:
    static constexpr const char* kName = "src.view.email-registration.overlay";
    static constexpr double kDefaultBonus = 1000000;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The amount on the bonus badge: `bonus_chips` of the configuration's
    // "registration" record, 1,000,000 when it has none, 0 without a record.
    static double bonusChips();

    const std::shared_ptr<registrationField>& userName() const { return fields()[0]; }
    const std::shared_ptr<registrationField>& email() const { return fields()[1]; }
    const std::shared_ptr<registrationField>& password() const { return fields()[2]; }
    const std::shared_ptr<registrationField>& passwordAgain() const { return fields()[3]; }
    const std::shared_ptr<customCheckbox>& checkbox() const { return checkbox_; }
    const std::shared_ptr<kit::TextObject>& bonusText() const { return bonusText_; }

private:
    std::shared_ptr<customCheckbox> checkbox_;
    std::shared_ptr<kit::TextObject> bonusText_;

    void onCommit();
};

// The e-mail of a player who signed in with a social provider.
class EmailForSocialOverlay : public RegistrationFrame {
public:
    static constexpr const char* kName = "src.view.email-registration.fb-overlay";

    void init(const OverlayParams& params) override;
    const std::shared_ptr<registrationField>& email() const { return fields()[0]; }

private:
    void onSend();
};

// Sends the activation e-mail again.
class ResendActivationOverlay : public RegistrationFrame {
public:
    static constexpr const char* kName = "src.view.email-registration.resend-overlay";

    void init(const OverlayParams& params) override;
};

// Adds the three under their module paths.
void registerEmailRegistrationOverlays(OverlayRegistry& registry);
