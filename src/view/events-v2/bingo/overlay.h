#pragma once

#include <memory>

#include "src/view/events-v2/bingo/bingoViewLinks.h"
#include "src/view/factory/base-overlay.h"

class BingoCard;
class WelcomeView;
class OverlayRegistry;

// The bingo event's one screen: the welcome view, the card or the reward
// view, switched by bingoManager as the game goes. It hands itself to the
// manager when it opens; closing it ends every view and timer of the game.
class BingoOverlay : public BaseOverlay, public BingoOverlayLink {
public:
    BingoOverlay();
    ~BingoOverlay() override;

    void init(const OverlayParams& params) override;
    void destroy() override;

    void showWelcomeView() override;
    void showBingoFieldView() override;
    void showRewardView() override;
    void closeOverlay() override;
    BingoCardLink* card() override;
    std::shared_ptr<TweenGroup> drawTweenGroup() override { return tweenGroup(); }

    const std::shared_ptr<BingoCard>& bingoCard() const { return bingoField_; }
    const std::shared_ptr<WelcomeView>& welcomeView() const { return welcomeView_; }
    const std::shared_ptr<engine::Group>& shownView() const { return oldContentView_; }

private:
    void removeOldView();
    void dropCard();
    void dropWelcome();

    std::shared_ptr<BingoCard> bingoField_;
    std::shared_ptr<WelcomeView> welcomeView_;
    std::shared_ptr<engine::Group> oldContentView_;
};

void registerBingoScreens(OverlayRegistry& registry);
