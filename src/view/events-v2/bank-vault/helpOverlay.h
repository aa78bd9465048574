#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class HelpView;

// The vault's help alone, as the in-game teaser's info button opens it; the
// help's close button closes the whole overlay.
class VaultHelpOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.bank-vault.helpOverlay";

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    const std::shared_ptr<HelpView>& help() const { return help_; }

private:
    std::shared_ptr<HelpView> help_;
};
