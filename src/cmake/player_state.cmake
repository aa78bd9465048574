# Player state, settings, assets and texts
add_library(player_state STATIC
  ${PROJECT_SOURCE_DIR}/src/data/vo/notificationDataVO.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/FeatureConfigManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dataManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/EditionIdentity.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/GameListStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/HeldValuesStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/JsonValues.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/LocalSettingsStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/PlayerStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/ServerConfigStore.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localizationManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/loginSession.cpp
  ${PROJECT_SOURCE_DIR}/utils/JsonBox.cpp
  ${PROJECT_SOURCE_DIR}/utils/loadsave.cpp
  # Neighbours that other subsystems fill in later; only what the store calls.
  ${PROJECT_SOURCE_DIR}/src/manager/adManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/inventoryManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/journeyManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/leagueManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/magicBonusManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/offerManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/scrapbookEventManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/daily-bonus-calendar/dbcManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/MainBarClass.cpp
)
target_include_directories(player_state PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(player_state PUBLIC engine PRIVATE fmt::fmt project_warnings)
