# Screen frame: tween groups, screen geometry, the screen and overlay manager
# and the overlay base
add_library(screen_frame STATIC
  ${PROJECT_SOURCE_DIR}/src/manager/layoutManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/tweenManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiBlockers.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiSplash.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/FrameLinks.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/Overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/OverlayRegistry.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiOverlays.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/webViewManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/factory/base-overlay.cpp
  # Neighbours that other subsystems fill in later; only what the frame calls.
  ${PROJECT_SOURCE_DIR}/src/manager/offerParserManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/realVuzidiManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/tutorialManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/insurance/insuranceManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/appBackground.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/bottombar-v2/BottomBarClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/RealVuzidiMainBarClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/sidebar/sideBar.cpp
  ${PROJECT_SOURCE_DIR}/src/view/weblayer/webLayer.cpp
)
target_include_directories(screen_frame PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(screen_frame PUBLIC player_state engine PRIVATE fmt::fmt project_warnings)
# The screen frame hides native bubbles and the system bars.
target_link_libraries(screen_frame PUBLIC device_services)
