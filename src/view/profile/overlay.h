#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class ProfileTabBase;
class TwoStatesButton;
class WalletComponentClass;
namespace kit {
class TextObject;
}

// "src.view.profile.overlay": the player's own profile with a header, the
// chips wallet, a side menu of tab buttons and one tab at a time, built anew
// each time it is shown. Opened with {tabId}; "profile" when none is given.
class ProfileOverlay final : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.profile.overlay";
    static constexpr const char* kOtherProfile = "src.view.profile.otherprofile";
    static constexpr double kTabX = 15;

    ProfileOverlay();
    ~ProfileOverlay() override;
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // Shows the tab of that id in place of the current one; false (and
    // nothing changed) when it is already shown.
    bool switchToTab(const std::string& tabId);
    void activateButton(const std::string& id);

    WalletComponentClass* wallet() const { return wallet_.get(); }
    const std::optional<std::string>& currentTabId() const { return currentTabId_; }
    const std::shared_ptr<ProfileTabBase>& currentTab() const { return currentTab_; }
    const std::map<std::string, std::shared_ptr<TwoStatesButton>>& buttons() const { return buttons_; }
    std::string profileHeaderText() const;
    // Where a tab lays out: right of the side menu, below the header.
    static double menuWidth() { return 90; }
    static double headerHeight() { return 50; }

private:
    void buildSideMenu();
    void addButton(const std::string& id, const std::string& offPath, const std::string& onPath, double y,
                   const std::string& label);
    void onButtonTap(const std::string& id);

    std::map<std::string, std::shared_ptr<TwoStatesButton>> buttons_;
    std::optional<std::string> currentTabId_;
    std::shared_ptr<ProfileTabBase> currentTab_;
    std::shared_ptr<kit::TextObject> headerTxt_;
    std::shared_ptr<WalletComponentClass> wallet_;
    std::shared_ptr<engine::Group> menu_;
};

void registerProfileOverlays(OverlayRegistry& registry);
