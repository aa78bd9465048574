# tests of the shop data, the store product ids and the store purchase road
glimmora_add_test(NAME shop_test
  SOURCES
    manager/connection/ServiceTest.cpp
    shop/ProductIdsTest.cpp
    shop/ShopDataTest.cpp
    shop/PurchaseTest.cpp
    shop/StoreBackEndsTest.cpp
    shop/AdTest.cpp
    shop/BoosterShopTest.cpp
    shop/InterstitialTest.cpp
    shop/RewardedVideoTest.cpp
    shop/PiggyBankTest.cpp
    shop/TrophyShopTest.cpp
    multiwheel/MultiWheelManagerTest.cpp
    shop/InsuranceTest.cpp
  LIBS system_shell net_test_server)

# the shop's cards, their parts, the card row and the event help layer,
# drawn with the app's build-time artwork against the content test server
glimmora_add_test(NAME shop_cards_test
  SOURCES
    shell/ShellTest.cpp
    shop/CardsTest.cpp
    shop/CardRowTest.cpp
    shop/PriceLabelTest.cpp
    shop/ShopCardsTest.cpp
    shop/FreeCardTest.cpp
    shop/PiggyBankScreensTest.cpp
    shop/ExtraCardTest.cpp
    shop/HelpLayerTest.cpp
    shop/ShopOverlayTest.cpp
    shop/PaymentBarTest.cpp
  LIBS system_shell content_test_server)
add_dependencies(shop_cards_test app_artwork)
