# Feature asset packs with their two loader screens, the HD asset pack and
# the sound manager (which looks sounds up in the packs).
set(_ap ${PROJECT_SOURCE_DIR}/src)
add_library(asset_packs STATIC
  ${_ap}/manager/assetFeatureLoadManager.cpp
  ${_ap}/manager/assetHdLoadManager.cpp
  ${_ap}/manager/assetpacks/PackNames.cpp
  ${_ap}/manager/assetpacks/PackSettings.cpp
  ${_ap}/manager/assetpacks/PackStore.cpp
  ${_ap}/manager/soundManager.cpp
  ${_ap}/view/featureLoader/LoaderTexts.cpp
  ${_ap}/view/featureLoader/overlay.cpp
  ${_ap}/view/featureLoader/registerFeatureLoaders.cpp
  ${_ap}/view/featureLoader-v2/overlay.cpp
)
target_include_directories(asset_packs PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(asset_packs PUBLIC view_kit screen_frame remote_content player_state engine
  PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)
# The screen frame's pack gate, its loader screens and its lobby-music rule
# live here: the two static libraries depend on each other, which CMake
# links as one group.
target_link_libraries(screen_frame PUBLIC asset_packs)
unset(_ap)
