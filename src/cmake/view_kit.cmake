# The view kit: file and picture-size helpers, resource and remote images,
# the kit globals, the text, number and time kit and the view base classes.
set(_kit ${PROJECT_SOURCE_DIR})
add_library(view_kit STATIC
  ${_kit}/utils/fileSystemHelper.cpp
  ${_kit}/utils/imageSizeHelper.cpp
  ${_kit}/utils/kit/AddressRule.cpp
  ${_kit}/utils/kit/Anim.cpp
  ${_kit}/utils/kit/AssetPath.cpp
  ${_kit}/utils/kit/ColorKit.cpp
  ${_kit}/utils/kit/FormKit.cpp
  ${_kit}/utils/kit/Globals.cpp
  ${_kit}/utils/kit/Interface.cpp
  ${_kit}/utils/kit/Log.cpp
  ${_kit}/utils/kit/NativeField.cpp
  ${_kit}/utils/kit/NumberKit.cpp
  ${_kit}/utils/kit/RemoteSourceImage.cpp
  ${_kit}/utils/kit/TableKit.cpp
  ${_kit}/utils/kit/TextKit.cpp
  ${_kit}/utils/kit/TimeKit.cpp
  ${_kit}/utils/kit/TouchGroupButton.cpp
  ${_kit}/src/manager/assetManager.cpp
  ${_kit}/src/manager/assetManager/BulkRemoteImages.cpp
  ${_kit}/src/manager/assetManager/FeaturePackAssets.cpp
  ${_kit}/src/manager/assetManager/RemoteFiles.cpp
  ${_kit}/src/view/baseClasses/BaseDisplayClass.cpp
  ${_kit}/src/view/baseClasses/RemoteAssetBaseClass.cpp
)
target_include_directories(view_kit PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(view_kit PUBLIC player_state device_services screen_frame engine
  PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)
unset(_kit)
# Remote images come through the file cache.
target_link_libraries(view_kit PUBLIC remote_content)
