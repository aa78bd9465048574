# Feature library of the shop, store purchases and video ads: the store back
# ends behind storeManager, the purchase road they share and storeHelper's
# booking. The shop data (shopManager) stays in the service layer, which
# reaches the store through StoreLinks.
glimmora_system_library(system_shop LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/manager/amazonPreBuyPurchaseManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/huaweiPreBuyPurchaseManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/itunesPreBuyPurchaseManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/playstorePreBuyPurchaseManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storeHelper.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storeManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storemanager/RestoringPurchaseFlow.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storemanager/StorePurchaseFlow.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewards/BookedRewardsLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewards/miniWheel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewards/miniWheelField.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewards/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewardsalternative/components/rewardAlternativeIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/bookedrewardsalternative/overlay.cpp
    # the shop's cards, their parts and the card row
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/bottomBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/cardBuy.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/cardExtras.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/chipsCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/extraCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/flag.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/freeCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/jokerCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/loyalityPoints.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/offerCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/paymentBarMainView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/paymentBarPointView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/price.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/price2.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/productList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/shopTombolaLotAmount.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/videoAdsIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/ui/components/twoStatesButton.cpp
    # the live events' default help layer, which sells its event offer in the store
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/component/offer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/default/helpteaser-overlay.cpp
    # the bingo help and its winter edition, forms of the event help above
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bingo-xmas18/helpteaser-overlay.cpp
    # the booster shop, its box picks, the joker bail-out and the video collect screen
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/BoxPickOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/ChooseBox.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/afterbuy/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/boosterIcons.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/boosterStage.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/choose/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/manager.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/boostershop/reward/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/joker/bailout.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/videoAdCollectOverlay.cpp
    # the bet-size challenge's gift overlay and selection screen
    ${PROJECT_SOURCE_DIR}/src/view/betsize/components/jackpotDisplay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/betsize/components/outlinedText.cpp
    ${PROJECT_SOURCE_DIR}/src/view/betsize/components/rewardIcon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/betsize/giftOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/betsize/overlay.cpp
    # the chips shop screen
    ${PROJECT_SOURCE_DIR}/src/view/shop/coupon.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/paymentMultiCountdown.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/realWebView.cpp
    # the offers' payment page, built on the payment view above
    ${PROJECT_SOURCE_DIR}/src/view/offerAlternativePurchaseLayer/offerAlternativePurchaseLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/shopInfoBubble.cpp
    # the after-purchase layer and the payment-bar reward layer
    ${PROJECT_SOURCE_DIR}/src/view/purchased-layer/layerParts.cpp
    ${PROJECT_SOURCE_DIR}/src/view/purchased-layer/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/purchased-layer/paymentRewardOverlay.cpp
    # the physical prizes: the prize-won overlay, the chips-instead layer and
    # the delivery form
    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/altchipswin.cpp
    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/prizePicture.cpp
    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/registerRealPrizeScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/winform.cpp
    # the cashier's form parts: the value bar, the wizard button and the
    # personal-data step
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/amountTextBarView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/sendPersonalInfoView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/transActionButtonView.cpp
    # the cash-out wizard: its amount, bank and result steps and its
    # development host
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/payoutNumbers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/payoutStep.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/sendConfirmTransActionView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/sendTransActionView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/components/setTransActionAmountView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/transActionComponentView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-iban/transActionView.cpp
    # the real-money cashier and its coin package card
    ${PROJECT_SOURCE_DIR}/src/view/shop/component/realShopCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/shop/overlayReal.cpp
    # the real-money transaction history: tabs, list, rows and its own overlay
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/components/headerPanel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/components/headerPanelButton.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/components/transferList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/components/transferListItem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/transHistoryComponentView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/transaction-history/transHistoryView.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_shop)
