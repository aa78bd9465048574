# Feature library of the level-up screens: the standard celebration with its
# reward cards, the new-user journey's stat boxes and the maximum level. The
# screen manager's level-up choice opens them by module path.
glimmora_system_library(system_levelup LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/levelup/components/levelUpCard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/components/levelUpReward.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/levelUpRecord.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/levelUpStage.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/overlayMaxLevel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/overlayNUJ.cpp
    ${PROJECT_SOURCE_DIR}/src/view/levelup/registerLevelUpScreens.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_levelup)
