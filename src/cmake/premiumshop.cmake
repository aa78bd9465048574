# Feature library of the trophy shop's screen and its item cards. The
# manager they read is in the service layer, which the push table and the
# casino start call.
glimmora_system_library(system_premiumshop LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/premiumshop/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/premiumshop/components/ShopItem.cpp
    ${PROJECT_SOURCE_DIR}/src/view/premiumshop/components/shopKit.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_premiumshop)
