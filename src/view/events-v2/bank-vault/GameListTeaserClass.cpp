/*
 * Adds today's raffle time to the vault's games-list picture and registers the vault's three
 * teaser kinds under one folder name. The registry calls the factories with a slug when a teaser
 * is wanted; the picture itself is left to the image teaser base.
 */
#include "src/view/events-v2/bank-vault/GameListTeaserClass.h"

#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/themeManager.h"
#include "src/view/events-v2/bank-vault/GameViewTeaserClass.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "utils/kit/TextKit.h"

std::string BankVaultGameListTeaser::raffleTimeText() const { return raffleTime_ ? raffleTime_->text() : ""; }

void BankVaultGameListTeaser::drawExtras(engine::Group& content) {
    // Outside the prize version nothing is created, so raffleTime_ stays null and raffleTimeText()
    // returns an empty string.
    if (!bankVaultManager->isPrizeVersion()) return;
    kit::TextOption o;
    o.text = bankVaultManager->getTodayRaffleTimeString();
    o.font = FNT->numberCondensed();
    o.size = 14;
    o.x = 4;
    o.y = 82;
    o.maxWidth = 108;
    // Each end of the gradient falls back to white on its own, so a theme may define just one.
    o.color = kit::Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                                   themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
    o.shadowColor = "000000";
    o.shadowAlpha = 0.5;
    o.rotation = -9;
    raffleTime_ = kit::Utils::createTextOption(&content, o);
}

void registerBankVaultTeasers(TeaserClassRegistry& registry) {
    registry.add(BankVaultGameListTeaser::kFolder, TeaserKind::GameList, [](const std::string& slug) {
        return ImageTeaser::create<BankVaultGameListTeaser>(
            slug, {.kind = TeaserKind::GameList, .prizePart = true,
                   .countdown = ImageTeaserLook::Countdown::WhenAsked, .stripY = 96, .textY = 96, .retry = true});
    });
    // The in-game teaser also needs its surrounding frame, which it receives as a plain pointer
    // without owning it.
    registry.addGameView(BankVaultGameListTeaser::kFolder, [](const std::string& slug, GameViewFrameClass& frame) {
        return std::make_shared<GameViewTeaserBankVault>(slug, &frame);
    });
    // The flag is the plain flag.
    registry.add(BankVaultGameListTeaser::kFolder, TeaserKind::GameViewMini,
                 [](const std::string& slug) { return std::make_shared<GameViewMiniBaseClass>(slug); });
}
