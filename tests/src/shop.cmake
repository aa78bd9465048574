# tests of the shop data, the store product ids and the store purchase road
glimmora_add_test(NAME shop_test
  SOURCES
    manager/connection/ServiceTest.cpp
    shop/ProductIdsTest.cpp
    shop/ShopDataTest.cpp
    shop/PurchaseTest.cpp
    shop/AdTest.cpp
    shop/BoosterShopTest.cpp
    shop/InterstitialTest.cpp
    shop/RewardedVideoTest.cpp
  LIBS system_shell net_test_server)
