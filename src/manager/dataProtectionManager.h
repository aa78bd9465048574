#pragma once

#include <functional>

#include "engine/core/Global.h"

// The data-protection consent, approved once per device. The approval is
// stored at once; the server's acknowledgement of it is awaited: until
// "user/setUserData" {privacyAccepted 1} has been answered, the consent
// stays pending and is sent again at the next start.
class DataProtectionManager {
public:
    static constexpr const char* kApprovedKey = "dataprotection_gdpr_approved";
    static constexpr const char* kPendingKey = "dataprotection_gdpr_pending";

    // Approved before: callback at once (a pending consent is sent again);
    // else the notice, and callback once the player approves.
    void showGDPRNotice(std::function<void()> callback);
    bool isApproved() const;
    bool isPending() const;
    // The page's approval: stored, then sent to the server.
    void approved();

    int notices = 0;  // showGDPRNotice calls so far (tests read it)

private:
    void sendConsent();
};

// Spelt as the rest of the app knows it.
extern engine::Global<DataProtectionManager> dataProtecionManager;
