# tests of the offers: the offer manager against the test server
glimmora_add_test(NAME offers_test
  SOURCES
    manager/connection/ServiceTest.cpp
    offers/OfferManagerTest.cpp
    offers/OfferParserManagerTest.cpp
    offers/MobileToWebTest.cpp
    welcomeflow/TutorialManagerTest.cpp
  LIBS system_shell net_test_server)

# the native offer layer's host, layouts and purchase, and the offers'
# payment page, drawn with the app's artwork against the content test server
glimmora_add_test(NAME offers_screens_test
  SOURCES
    shell/ShellTest.cpp
    offers/OfferLayerTest.cpp
    remote/FakePictures.cpp
  LIBS system_shell content_test_server)
add_dependencies(offers_screens_test app_artwork)
