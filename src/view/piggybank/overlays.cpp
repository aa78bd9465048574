/*
 * Draws the piggy bank's popups in one init, which branches on the kind given at construction. The
 * registration ties a path to a factory for its kind; init then brings up the base overlay and
 * adds the title, the amount, the piggy and the buttons to its content group. The numbers and the
 * price are read from the bank once, while drawing. Buttons act through the bank's manager or
 * close the overlay.
 */
#include "src/view/piggybank/overlays.h"

#include <utility>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/piggyBankManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

// The piggy of the Open and Help screens. The one below is smaller and sits higher, which leaves
// room for the button at y 100 on Collect and Buy.
constexpr double kPigScale = 2, kPigY = 65;
constexpr double kCollectPigScale = 1.3, kCollectPigY = 35, kCollectButtonY = 100;

// Holds localization keys, not finished texts; init passes them through S_.
struct Look {
    const char* title;
    const char* text;
};

// A new kind needs its own case here. Without one it would fall through to the empty keys at the
// end.
Look lookOf(PiggyBankOverlay::Kind kind) {
    switch (kind) {
        case PiggyBankOverlay::Kind::Buy: return {"piggybank.buy_title", "piggybank.buy_text"};
        case PiggyBankOverlay::Kind::Open: return {"piggybank.open_title", "piggybank.open_text"};
        case PiggyBankOverlay::Kind::Collect: return {"piggybank.collect_title", "piggybank.collect_text"};
        case PiggyBankOverlay::Kind::Help: return {"piggybank.help_title", "piggybank.help_text"};
    }
    return {"", ""};
}

// One line of white text at most 360 wide. The object is returned so that the caller can name its
// group.
std::shared_ptr<TextObject> line(engine::Group* parent, const std::string& text, double y, double size) {
    TextOption o;
    o.text = text;
    o.size = size;
    o.y = y;
    o.maxWidth = 360;
    o.color = "ffffff";
    return Utils::createTextOption(parent, o);
}

}  // namespace

void PiggyBankOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    // Fetched after the base has been initialised and presented; everything below is parented to
    // this group.
    auto* group = content().get();
    _newImg(group, "piggybank/panel");
    const Look look = lookOf(kind_);
    line(group, S_(look.title), -110, 22);
    const auto& bank = *piggyBankManager;
    if (kind_ == Kind::Help) {
        // The explanation wraps over the panel's upper half, over the filling piggy.
        TextOption o{.text = S_(look.text), .size = 18, .color = "ffffff", .y = -35, .maxAreaWidth = 320};
        Utils::createTextOption(group, o)->group()->setName(kHelpText);
        auto pig = _newImg(group, "bottombar-v2/piggybank/pig_full");
        pig->setScale(kPigScale, kPigScale);
        pig->setY(kPigY);
    } else {
        line(group, S_(look.text), -70, 14);
    }
    // Help shows no amount. Open shows the value that was bought, while Buy and Collect show what
    // the bank holds now, so the two getters must not be swapped.
    if (kind_ == Kind::Buy || kind_ == Kind::Open || kind_ == Kind::Collect) {
        const double value = kind_ == Kind::Open ? bank.getBoughtValue() : bank.getValue();
        line(group, Utils::formatNumber(value) + " " + S_("topbar.label_chips"), -20, 30)->group()->setName(kValueText);
    }
    if (kind_ == Kind::Open) {
        // The opened piggy fills the panel's lower half.
        auto pig = _newImg(group, "bottombar-v2/piggybank/pig_full");
        pig->setScale(kPigScale, kPigScale);
        pig->setY(kPigY);
    }
    if (kind_ == Kind::Collect || kind_ == Kind::Buy) {
        // The piggy between the chips it saved and the button that buys or takes them.
        auto pig = _newImg(group, "bottombar-v2/piggybank/pig_full");
        pig->setScale(kCollectPigScale, kCollectPigScale);
        pig->setY(kCollectPigY);
    }
    if (kind_ == Kind::Collect) {
        // The bank starts anew once the server has one.
        auto collect = Interface::createPositiveButton(group, S_("button.collect"), [this] {
            // Once close() has been called the handler goes on through the global manager and does
            // not touch this overlay again.
            close();
            piggyBankManager->resetPiggyBank();
        });
        collect.view->setY(kCollectButtonY);
        collect.view->setName(kCollectButton);
    }
    if (kind_ == Kind::Buy) {
        // The button's label is the price itself. The handler starts the purchase and leaves
        // closing the screen to others.
        auto buy = Interface::createPositiveButton(group, bank.getPrice(), [] { piggyBankManager->purchase(); });
        buy.view->setY(kCollectButtonY);
        buy.view->setName(kBuyButton);
        auto help = Interface::createTextButton(group, TextOption{.text = "?", .size = 18}, "piggybank/btn_info",
                                                [] { piggyBankManager->showInfoOverlay(); });
        help.view->setPosition(-170, -110);
        help.view->setName(kHelpButton);
    }
    // Added last and outside the kind checks, so it stands above the other parts on all four
    // screens.
    auto closeButton = Interface::createCloseButton(group, [this] { close(); });
    closeButton.view->setPosition(175, -115);
    closeButton.view->setName(kCloseButton);
}

void registerPiggyBankOverlays(OverlayRegistry& registry) {
    const std::pair<const char*, PiggyBankOverlay::Kind> screens[] = {
        {PiggyBankManager::kBuyOverlay, PiggyBankOverlay::Kind::Buy},
        {PiggyBankManager::kOpenOverlay, PiggyBankOverlay::Kind::Open},
        {PiggyBankManager::kCollectOverlay, PiggyBankOverlay::Kind::Collect},
        {PiggyBankManager::kHelpOverlay, PiggyBankOverlay::Kind::Help},
    };
    // The factory captures kind by value because the table is a local that is gone once this
    // function returns, while the factories run later.
    for (const auto& [path, kind] : screens) {
        registry.add(path, [kind] { return std::make_shared<PiggyBankOverlay>(kind); });
    }
}
