# Feature library of the shop tombola's screens. The manager they read and
# the terms view that the calendars show too are in lower layers.
glimmora_system_library(system_shoptombola LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/components/claimForm.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/components/termsLink.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/components/ticketList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/components/tombolaStyles.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/infoOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/infoPages.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/myTicketsOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/newTicketOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/registerShopTombolaScreens.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_shoptombola)
