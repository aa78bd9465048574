#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/manager/magicCardManager.h"
#include "src/view/factory/base-overlay.h"

class CoinStack;
class OverlayRegistry;
class ScratchField;
class Sparkle;
namespace kit {
class TextObject;
}

// The scratch cards the player holds, one after another: a card flies in,
// the player scratches fields open (or asks to see all), the card reveals
// itself at the third winning symbol and flies out for the win: stacks of
// chips grow, a counter counts to the card's chips, and one collect books
// them; the stacks fly to the wallet and the next card follows or the
// overlay closes. The back key closes it at any moment; a card not yet
// collected stays in the inventory to be played again.
class MagicCardsOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.magiccards.overlay";
    static constexpr std::int64_t kCloseAfterMs = 1000;
    static constexpr std::int64_t kCoversOffMs = 400, kHighlightMs = 600, kOutMs = 1400;
    static constexpr std::int64_t kCollectShownMs = 5500, kCountAtMs = 2000, kCountMs = 3000;
    static constexpr std::int64_t kRiseEveryMs = 80;

    void init(const OverlayParams& params) override;
    void destroy() override;

    // What tests read of a showing.
    const std::optional<ScratchCard>& currentCard() const { return card_; }
    const std::vector<std::shared_ptr<ScratchField>>& fields() const { return fields_; }
    const std::shared_ptr<engine::Group>& card() const { return cardGrp_; }
    const std::shared_ptr<engine::DisplayObject>& closeControl() const { return closeBtn_; }
    const std::shared_ptr<engine::DisplayObject>& showAllControl() const { return showAll_; }
    const std::shared_ptr<engine::DisplayObject>& paytableControl() const { return flipBtn_; }
    const std::shared_ptr<engine::Group>& cardBack() const { return cardBack_; }
    const std::shared_ptr<kit::TextObject>& cardCounter() const { return counterText_; }
    const std::shared_ptr<engine::Group>& winGroup() const { return winGroup_; }
    const std::shared_ptr<kit::TextObject>& winCounter() const { return winCounter_; }
    const std::shared_ptr<engine::DisplayObject>& collectControl() const { return collectBtn_; }
    const std::vector<std::shared_ptr<CoinStack>>& mainStacks() const { return mainStacks_; }
    bool isRevealing() const { return revealing_; }
    bool isWalletLent() const { return walletLent_ != nullptr; }
    int winsShown() const { return winsShown_; }

private:
    void build();
    void initCard();
    void showNextCard(const ScratchCard& card);
    void tweenIn();
    void onCardTweenIn();
    void fieldRevealed(int position, int symbol, bool all, bool noGlow);
    void revealAllFields(bool noGlow);
    void tweenOutCard();
    void initFlipCardButton();
    void flipCard();
    void createCardBack();
    void initCardStackUI();
    // The win presentation and the collect.
    void initWinOverlay();
    void removeWinGroup();
    void riseStep();
    void onCollect();
    void moveStackToWallet();
    void returnWallet();
    // fn for later, run only while this showing stands.
    std::function<void()> guarded(std::function<void()> fn);
    std::string setImage(const std::string& name) const;

    std::optional<ScratchCard> card_;
    std::uint64_t showing_ = 0;
    std::shared_ptr<engine::Group> cardGrp_, grid_, cardBack_, walletContainer_, flipGrp_, counterGrp_;
    std::vector<std::shared_ptr<ScratchField>> fields_;
    std::shared_ptr<engine::DisplayObject> closeBtn_, showAll_, flipBtn_, flipIconFront_, flipIconBack_;
    std::shared_ptr<kit::TextObject> flipLabel_, counterText_;
    bool revealing_ = false;
    bool frontUp_ = true;

    std::shared_ptr<engine::Group> winGroup_, stacksGrp_, amountGrp_;
    std::shared_ptr<engine::DisplayObject> rays_, collectBtn_;
    std::shared_ptr<kit::TextObject> winCounter_;
    std::vector<std::shared_ptr<CoinStack>> mainStacks_;
    std::vector<std::function<bool()>> raisers_;  // the 15 stacks and 7 bouncing coins
    std::vector<std::function<void()>> stackCleanups_;
    std::shared_ptr<Sparkle> sparkle_;
    bool collectButtonTouched_ = false;
    std::shared_ptr<engine::Group> walletLent_;
    int winsShown_ = 0;
};

void registerMagicCardsOverlay(OverlayRegistry& registry);
