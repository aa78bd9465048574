/*
 * Draws a jackpot joker count on a narrowed wallet plate, leaving the text and its updates to the
 * helpers shared with the chip wallet.
 */
#include "src/view/ui/mainbar-v2/components/JokerWalletComponentClass.h"

#include "engine/display/Group.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
std::string jokers() { return Utils::formatNumber(dataManager->getJackpotJoker()); }
}  // namespace

JokerWalletComponentClass::JokerWalletComponentClass(std::string tag) : tag_(std::move(tag)), content_(_newGrp()) {
    content_->setName(kModule);
    _newImg(content_, WalletComponentClass::kPlate)->setXScale(0.6);
    _newImg(content_, kIcon)->setX(-36);
    amount_ = createWalletAmount(content_.get(), 6, 13);
    // Writes the first value at once, then again on each change notice; the listener stays
    // registered under tag_ until destroy.
    showOnEveryChange(tag_, amount_, content_, jokers);
}

JokerWalletComponentClass::~JokerWalletComponentClass() = default;

void JokerWalletComponentClass::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The manager is a global that may already be gone when the wallet is taken down.
    if (connectionManager.exists()) connectionManager->removeUpdateListener(tag_);
    content_->removeSelf();
}
