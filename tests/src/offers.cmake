# tests of the offers: the offer manager against the test server
glimmora_add_test(NAME offers_test
  SOURCES
    manager/connection/ServiceTest.cpp
    offers/OfferManagerTest.cpp
    offers/OfferParserManagerTest.cpp
    offers/MobileToWebTest.cpp
  LIBS system_shell net_test_server)
