# Feature library of the native offers: the layer host, the layouts and
# their parts. The offer managers are in the service layer, which the push
# table and the casino start call; they reach the host through the link set
# at start-up. The offers' payment page sits with the payment view it is
# built on (shop.cmake).
glimmora_system_library(system_offers LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/debug/offers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerLayer/baseLayout.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerLayer/components/bonusDisplayComponent.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerLayer/components/offerParts.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerLayer/defaultLayout.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerLayer/xmas2018Layout.cpp
    ${PROJECT_SOURCE_DIR}/src/view/offersystem/offerMainLayer.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_offers)
