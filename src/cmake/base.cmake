# Layer system_base: records, kit helpers, theme tables, the file cache's
# index and names, and the owners and screen-frame parts that reach no
# shared store. Links only the engine.
# The build kind the build settings start from.
set(GLIMMORA_BUILD_KIND 3 CACHE STRING
    "Build kind: 1 staging, 2 release, 3 store, 4 local development, 5-7 partner editions, 8 second staging")
set_property(CACHE GLIMMORA_BUILD_KIND PROPERTY STRINGS 1 2 3 4 5 6 7 8)
if(NOT GLIMMORA_BUILD_KIND MATCHES "^[1-8]$")
  message(FATAL_ERROR "GLIMMORA_BUILD_KIND must be a build kind from 1 to 8, not '${GLIMMORA_BUILD_KIND}'")
endif()
# The settings read it, and so do the start-up registrations that leave the
# developers' screens out of a release build.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/app_config.cpp
                    ${PROJECT_SOURCE_DIR}/src/init/initAppEnvironment.cpp
                    ${PROJECT_SOURCE_DIR}/src/view/realprizewon/registerRealPrizeScreens.cpp
             APPEND PROPERTY COMPILE_DEFINITIONS GLIMMORA_BUILD_KIND=${GLIMMORA_BUILD_KIND})

set(_base_sources
  # components and effects
  ${PROJECT_SOURCE_DIR}/src/data/vo/InventoryItem.cpp
  ${PROJECT_SOURCE_DIR}/utils/snapshotHelper.cpp
  # device services
  ${PROJECT_SOURCE_DIR}/src/manager/apteligentManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/googleAnalyticsManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/particleManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/spineManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/splitTestManager.cpp
  # edition themes
  ${PROJECT_SOURCE_DIR}/src/manager/fontManager.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/EditionAssets.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/EventPalettes.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/HexColour.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/ThemeCatalogue.cpp
  ${PROJECT_SOURCE_DIR}/src/theme/ThemeTables.cpp
  # feature asset packs and sound
  ${PROJECT_SOURCE_DIR}/src/manager/assetpacks/PackNames.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/assetpacks/PackSettings.cpp
  # feature owners and the push table
  ${PROJECT_SOURCE_DIR}/src/manager/connection/ownerAdapters.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/bannerQueueLink.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/recordedCalls.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/slotRaceManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/channelrace/channelRaceManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/derby/derbyManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/goldrush/goldrushManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/are-you-a-big-winner/winoverlay.cpp
  # player state, settings and texts
  ${PROJECT_SOURCE_DIR}/src/data/vo/notificationDataVO.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/datamanager/JsonValues.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/loginSession.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localization/BuiltinTexts.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localization/TextParams.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dbcManager.cpp
  ${PROJECT_SOURCE_DIR}/utils/JsonBox.cpp
  ${PROJECT_SOURCE_DIR}/utils/loadsave.cpp
  ${PROJECT_SOURCE_DIR}/utils/events.cpp
  ${PROJECT_SOURCE_DIR}/utils/bezier.cpp
  # push sockets
  ${PROJECT_SOURCE_DIR}/src/data/vo/NewBiggestWinVO.cpp
  # remote content
  ${PROJECT_SOURCE_DIR}/src/manager/firstvisit.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/localization/TextFormats.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistant/CacheIndex.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistant/CacheNames.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistant/DownloadProgressLine.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/persistant/Redirects.cpp
  # screen frame
  ${PROJECT_SOURCE_DIR}/src/manager/layoutManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/tutorialmanager/TutorialLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/tweenManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/BannerViewRegistry.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/BarLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/FrameLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/Overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/OverlayRegistry.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/appBackground.cpp
  # server connection
  ${PROJECT_SOURCE_DIR}/app_config.cpp
  # start-up, login and app shell
  ${PROJECT_SOURCE_DIR}/config.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/feedbackManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/switch/switchMessages.cpp
  # view kit
  ${PROJECT_SOURCE_DIR}/src/manager/assetManager/FeaturePackAssets.cpp
  ${PROJECT_SOURCE_DIR}/utils/fileSystemHelper.cpp
  ${PROJECT_SOURCE_DIR}/utils/imageSizeHelper.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/AssetPath.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/ColorKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/Log.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/NativeField.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/TouchGroupButton.cpp
)
glimmora_system_library(system_base LAYER 10 SOURCES ${_base_sources} LINKS engine)
unset(_base_sources)
