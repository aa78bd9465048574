# Feature library of the bank vault's screens: the vault overlay with its
# menu, big logo and help, the Plus section and offer, the raffle page with its strip, day panel, video and win views, the main view with its vault and reward tiles, and
# the help overlay. The manager that opens them by module path is in the
# service layer.
glimmora_system_library(system_bankvault LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/vaultOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/helpOverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/bigLogo.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/helpView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/mainMenu.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/mainView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/mainViewOpening.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/plusBuyView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/plusView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/prizeComp.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/raffleDayComp.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/raffleView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/videoView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/winView.cpp
    ${PROJECT_SOURCE_DIR}/src/view/events-v2/bank-vault/components/tileComp.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_bankvault)
