# Feature library of the shop, store purchases and video ads: the store back
# ends behind storeManager, the purchase road they share and storeHelper's
# booking. The shop data (shopManager) stays in the service layer, which
# reaches the store through StoreLinks.
glimmora_system_library(system_shop LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/manager/itunesPreBuyPurchaseManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storeHelper.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storeManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/storemanager/StorePurchaseFlow.cpp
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
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_shop)
