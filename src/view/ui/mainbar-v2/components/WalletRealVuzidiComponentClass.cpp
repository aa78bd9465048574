/*
 * Draws the real-money balance beside its coin. It formats the number itself and borrows the
 * plate, the text style and the update listener from the chip wallet's code, but has no rain or
 * counting.
 */
#include "src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.h"

#include "engine/display/Group.h"
#include "engine/display/ScreenKinds.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr double kWalletAmountX = 8, kAmountSize = 14, kWalletCoinX = -44;
std::string balance() { return Utils::formatNumber(static_cast<double>(dataManager->getRealWallet())); }
}  // namespace

WalletRealVuzidiComponentClass::WalletRealVuzidiComponentClass(std::string tag)
    : tag_(std::move(tag)), content_(_newGrp()) {
    content_->setName(kName);
    // Scripts know it by its name; the tag says which view it is.
    engine::screenkinds::tag(content_, "view-module", kModule);
    _newImg(content_, WalletComponentClass::kPlate);
    _newImg(content_, kCoin)->setX(kWalletCoinX);
    amount_ = createWalletAmount(content_.get(), kWalletAmountX, kAmountSize);
    // balance is called afresh on each notice, so the text follows dataManager rather than the
    // notice's own contents.
    showOnEveryChange(tag_, amount_, content_, balance);
}

WalletRealVuzidiComponentClass::~WalletRealVuzidiComponentClass() = default;

// The tag has to be released here, as the default destructor does not remove the listener; without
// this it would stay registered, doing nothing.
void WalletRealVuzidiComponentClass::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (connectionManager.exists()) connectionManager->removeUpdateListener(tag_);
    content_->removeSelf();
}
