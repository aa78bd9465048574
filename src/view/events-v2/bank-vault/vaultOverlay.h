#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/bank-vault/vaultOverlayLink.h"
#include "src/view/factory/base-overlay.h"

class BigLogo;
class HelpView;
class MainMenu;
class PlusBuyView;
class OverlayRegistry;
class VaultMenuButton;
class VaultSectionView;
class WinView;

// The bank vault's main screen: the event's background, the menu with the
// time left and the section buttons, the big logo, close and info buttons,
// and one section at a time (main, raffle, Plus); pop-ups open over it. It
// registers itself with the manager while it is open.
class VaultOverlay : public BaseOverlay, public VaultOverlayLink {
public:
    static constexpr const char* kModule = "src.view.events-v2.bank-vault.vaultOverlay";
    static constexpr const char* kHelpTeaserModule = "src.view.events-v2.bank-vault.helpteaser-overlay";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    // What the views and the manager call.
    bool showsRaffleView() const override;
    void showRaffleView(const nlohmann::json& raffleId) override;
    void raffleAttention() override;
    void showMainView() override;
    void showPlusView() override;

    // What tests look at.
    const std::shared_ptr<VaultSectionView>& actualView() const { return actualView_; }
    const std::shared_ptr<VaultMenuButton>& mainButton() const { return mainButton_; }
    const std::shared_ptr<VaultMenuButton>& raffleButton() const { return raffleButton_; }
    const std::shared_ptr<VaultMenuButton>& plusButton() const { return plusButton_; }
    const BigLogo* logo() const { return logo_.get(); }

private:
    void placeSection(std::shared_ptr<VaultSectionView> view);
    void activate(const std::shared_ptr<VaultMenuButton>& button);
    void showHelp();

    std::shared_ptr<VaultSectionView> actualView_;
    // Sections on their way out, destroyed when their animation ends.
    std::vector<std::shared_ptr<VaultSectionView>> leaving_;
    std::shared_ptr<MainMenu> menu_;
    std::shared_ptr<VaultMenuButton> mainButton_, raffleButton_, plusButton_;
    std::unique_ptr<BigLogo> logo_;
    std::shared_ptr<engine::Group> logoContainer_;
    // Pop-ups over the section, kept until they close or the overlay does.
    std::vector<std::shared_ptr<HelpView>> helps_;
    std::vector<std::shared_ptr<PlusBuyView>> plusOffers_;
    std::vector<std::shared_ptr<WinView>> wins_;
};

// The vault's overlay under its module path and the help overlay. (Its
// event help layer, kHelpTeaserModule, is the default one, registered where
// both libraries meet.)
void registerBankVaultScreens(OverlayRegistry& overlays);
