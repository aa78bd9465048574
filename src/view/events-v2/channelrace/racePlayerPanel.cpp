/*
 * Builds a player's wallet, avatar and level row once, then keeps the figures current from
 * connection updates. The constructor chooses between two layouts by walletBackground and wraps
 * the avatar and level area in a button when onTap is given. It then calls refresh for the first
 * values and registers the listener that repeats it. alive_ ties that listener to the panel:
 * destroy drops it, and a notification that still arrives does nothing.
 */
#include "src/view/events-v2/channelrace/racePlayerPanel.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/leagueManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace channelrace {

namespace {
constexpr double kTextX = 12, kWalletY = -7, kLevelY = 7, kAvatarInset = 14;
}

RacePlayerPanel::RacePlayerPanel(engine::Group& parent, Look look) : look_(std::move(look)), view_(kit::_newGrp(&parent)) {
    // With a tap of its own the area is one button; the wallet then lies
    // outside it, so its shop tap stays its own.
    auto body = look_.onTap ? kit::_newGrp() : view_;
    auto bg = kit::_newImg(body, look_.background);
    const auto top = themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff");
    const auto bottom = themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffd200");
    auto wallet = kit::_newGrp();
    wallet_ = kit::Utils::createTextOption(wallet.get(), {.text = "", .size = 7, .font = UiBlockers::getBoldFont(),
                                                          .color = kit::Utils::gradient(top, bottom),
                                                          .maxWidth = look_.walletWidth});
    if (look_.walletBackground.empty()) {
        auto shop = kit::TouchGroupButton::create(wallet, [] { uiManager->openShop(); });
        shop->view()->setName("race.panel.wallet");
        shop->view()->setPosition(kTextX, kWalletY);
        view_->insert(shop->view());
    } else {
        // A child of the parent and not of view_, so moving or hiding view_ leaves this block
        // where it is; the owner has to place both.
        walletView_ = kit::_newGrp(&parent);
        // The block and its counter are one shop button: two buttons stacked
        // for the same tap would hide each other from the finger.
        auto face = kit::_newGrp();
        kit::_newImg(face, look_.walletBackground);
        face->insert(wallet);
        auto shop = kit::TouchGroupButton::create(face, [] { uiManager->openShop(); });
        shop->view()->setName("race.panel.wallet");
        walletView_->insert(shop->view());
    }
    const auto& status = leagueManager->getUserStatusVO();
    // Divisions 1 to 11 are accepted; 0, 12 or a missing status give 10. The value picks the frame
    // picture, so 3 loads "league/frame_ranking_3". It is read once, and refresh does not change
    // it.
    division_ = status && status->division >= 1 && status->division <= 11 ? static_cast<int>(status->division) : 10;
    auto avatar = kit::_newGrp(body.get());
    // Measured from the plate's left edge, with the plate centred on the group: a width of 100
    // gives -50 + 14 = -36.
    avatar->setX(-bg->width() / 2 + kAvatarInset);
    SlotRaceSetup setup;
    slotrace::addAvatar(*avatar, setup, dataManager->shownAvatar(), look_.avatarSize, "", "race panel",
                        {.scale = look_.avatarScale, .resourceMask = "assets/masks/player_img_mask.png",
                         .maskScale = look_.avatarMaskScale});
    kit::_newImg(avatar, "league/frame_ranking_" + std::to_string(division_))->setScale(look_.frameScale, look_.frameScale);
    // With the wallet in a block of its own, the level row takes the plate's middle.
    const double levelY = look_.walletBackground.empty() ? kLevelY : 0;
    levelBar_ = kit::_newGrp(body.get());
    levelBar_->setPosition(kTextX, levelY);
    levelFill_ = kit::_newImg(levelBar_, look_.levelFill);
    // The mask sits on the group around the fill, and its scale is set only if the mask could be
    // applied.
    if (engine::setMask(*levelBar_, look_.levelMask)) {
        engine::setMaskScale(*levelBar_, look_.levelMaskScale, look_.levelMaskScale);
    }
    level_ = kit::Utils::createDropShadowText({.text = "", .size = 6, .font = UiBlockers::getBoldFont(),
                                               .color = std::string("ffffff"), .x = kTextX, .y = levelY},
                                              "000000", 0.8, 1);
    // The number goes into body and not into levelBar_, where the sliding mask would cut it.
    body->insert(level_->group());
    if (look_.onTap) {
        auto area = kit::TouchGroupButton::create(body, look_.onTap);
        area->view()->setName("race.panel.profile");
        view_->insert(area->view());
    }
    // The texts were created empty, so they need this first fill before any notification comes.
    refresh();
    std::weak_ptr<int> alive = alive_;
    connectionManager->addUpdateListener(look_.listenerKey, [this, alive](const changedInfo&) {
        if (!alive.expired()) refresh();
    });
}

RacePlayerPanel::~RacePlayerPanel() { destroy(); }

void RacePlayerPanel::refresh() {
    if (!view_) return;
    wallet_->setText(kit::Utils::formatNumber(static_cast<double>(dataManager->getWallet())));
    level_->setText(kit::Utils::formatNumber(dataManager->getLevel()));
    // The mask slides so that the bar shows the level progress (0 to 1).
    const double progress = jsonvalues::toNumber(dataManager->userField("levelProgress")).value_or(0);
    // For a fill 40 wide, progress 0.25 gives 40 * -0.75 = -30, progress 0 gives -40 and progress
    // 1 gives 0, the whole bar.
    levelMaskX_ = levelFill_->width() * (progress - 1);
    engine::setMaskX(*levelBar_, levelMaskX_);
}

void RacePlayerPanel::destroy() {
    // alive_ doubles as the mark of an ended panel, so the destructor after an explicit destroy
    // does nothing.
    if (!alive_) return;
    alive_.reset();
    // The manager may already be gone at shutdown, hence the test. The display groups are not
    // removed here; they stay in the parent.
    if (connectionManager.exists()) connectionManager->removeUpdateListener(look_.listenerKey);
}

const std::string& RacePlayerPanel::panelWalletText() const { return wallet_->text(); }

}  // namespace channelrace
