#pragma once

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// The piggy bank's four screens, each drawn from the bank's getters: buy
// (the saved value, the price, buy and help), open (the value just bought),
// collect (the value and a button that takes it), and help. A close button closes each.
class PiggyBankOverlay : public BaseOverlay {
public:
    enum class Kind { Buy, Open, Collect, Help };
    // Names of the screens' buttons, for taps by name.
    static constexpr const char* kBuyButton = "piggybank.buy";
    static constexpr const char* kHelpButton = "piggybank.help";
    static constexpr const char* kValueText = "piggybank.value";
    static constexpr const char* kCloseButton = "piggybank.close";
    static constexpr const char* kCollectButton = "piggybank.collect";
    static constexpr const char* kHelpText = "piggybank.help.text";

    explicit PiggyBankOverlay(Kind kind) : kind_(kind) {}
    void init(const OverlayParams& params) override;

private:
    Kind kind_;
};

void registerPiggyBankOverlays(OverlayRegistry& registry);
