#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/factory/base-overlay.h"
#include "src/view/shop/component/realShopCard.h"

class RealWebView;
class WalletRealVuzidiComponentClass;
namespace transHistoryComponentView {
class Component;
}
class OverlayRegistry;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace sendPersonalInfoView {
class Form;
}
namespace transActionComponentView {
class Component;
}

// "src.view.shop.overlayReal": the real-money lobby's cashier. A strip with
// the cash-out tile and the coin packages (each paid on a web page the
// server names), a bottom bar with the player's personal-data status and the
// personal-data step, and a top bar with back, history and the real-money
// balance. Offers are held back while it is open.
class RealShopOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.shop.overlayReal";
    static constexpr const char* kListener = "personalDataInfoRealShop";
    static constexpr const char* kOfferReason = "shop";
    static constexpr const char* kWalletTag = "realShopWallet";
    static constexpr double kOfferBlockSeconds = 3600;
    static constexpr double kCardGap = 147.5;
    // The cash-out tile's place; the cards follow it kCardGap apart.
    static constexpr double kFirstCardX = 90;
    static constexpr std::int64_t kSlideMs = 600, kBarMs = 500, kCloseMs = 500, kTilePopMs = 200;

    // A package's card as the strip shows it: its record and its place in
    // the manager's list (from 1).
    struct CardEntry {
        RealShopCard::Record record;
        int position;
    };
    // The cards of the manager's packages: only those with a coins extra of
    // an amount other than 0 (the last such extra counts), smallest first.
    static std::vector<CardEntry> cardsOf(const nlohmann::json& packages);

    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    void createShopCards();
    void createWebView(const std::string& url);
    void onWebViewMessage(const std::string& type, const std::string& data);
    // The cash-out tile: loads the exchange data, then opens the wizard.
    void showTransactionComp();
    void hideTransActionComp();
    void openEditPersonalData();
    void removeEditPersonalData();
    void redrawBottomBarEdit();
    void showBottomBar(bool show = true);
    void showStrip(bool show);
    // Shows the transaction history in place of the strip, or hides it.
    void showHideTransactionHistory();
    void buy(const std::string& packageId);
    void back();

    // What tests look at.
    const std::shared_ptr<RealWebView>& webView() const { return webView_; }
    const std::shared_ptr<sendPersonalInfoView::Form>& personalStep() const { return sendPersonalComp_; }
    const std::shared_ptr<engine::Group>& bottomBar() const { return bottomBar_; }
    const std::shared_ptr<engine::Group>& strip() const { return shopItemContainer_; }
    // Per package card, its view while made near the strip's frame, else null.
    const std::vector<std::shared_ptr<engine::Group>>& cards() const { return cards_; }
    const std::shared_ptr<engine::widgets::ScrollView>& cardStrip() const { return scroll_; }
    const std::shared_ptr<engine::Group>& slider() const { return slider_; }
    WalletRealVuzidiComponentClass* wallet() const { return wallet_.get(); }
    const std::shared_ptr<transHistoryComponentView::Component>& history() const { return historyComp_; }
    const std::shared_ptr<transActionComponentView::Component>& wizard() const { return transactionViewComp_; }

private:
    void buildTopBar();
    void buildBottomBar();
    std::shared_ptr<engine::Group> cashOutTile(engine::Group& parent);
    void makeCard(std::size_t card);

    std::shared_ptr<engine::Group> slider_, bottomBar_, personalGroup_, topBar_, shopItemContainer_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::vector<std::shared_ptr<engine::Group>> cards_;
    std::vector<CardEntry> cardEntries_;
    std::shared_ptr<engine::widgets::RowWindow> cardWindow_;
    double cardMiddle_ = 0;
    std::shared_ptr<RealWebView> webView_, closingWebView_;
    std::shared_ptr<WalletRealVuzidiComponentClass> wallet_;
    std::shared_ptr<engine::Group> historyGroup_;
    std::shared_ptr<engine::DisplayObject> logo_, historyHeading_;
    std::shared_ptr<transHistoryComponentView::Component> historyComp_;
    std::shared_ptr<sendPersonalInfoView::Form> sendPersonalComp_;
    std::shared_ptr<transActionComponentView::Component> transactionViewComp_;
    // The exchange data asked for by the cash-out tile, not yet answered.
    bool exchangePending_ = false;
    std::shared_ptr<int> showing_;
    bool closing_ = false;
};

void registerRealShopOverlay(OverlayRegistry& registry);
