# Shared components and effects, the screen manager's notices, message
# windows and special screens, and the neighbours they call.
set(_c ${PROJECT_SOURCE_DIR})
add_library(components STATIC
  ${_c}/src/manager/uimanager/UiSpecialLayers.cpp
  ${_c}/src/manager/magicCardManager.cpp
  ${_c}/src/data/vo/InventoryItem.cpp
  ${_c}/src/view/ui/generic_message.cpp
  ${_c}/src/view/ui/components/dynamicBorderTextField.cpp
  ${_c}/src/view/ui/effects/EffectGroup.cpp
  ${_c}/src/view/ui/effects/ParticleEffects.cpp
  ${_c}/src/view/ui/effects/CoinEffects.cpp
  ${_c}/src/view/ui/effects/sparkleEffect.cpp
  ${_c}/src/view/ui/effects/paticleSparkleEffect.cpp
  ${_c}/src/view/ui/effects/fireWorkEffect.cpp
  ${_c}/src/view/ui/effects/explodeEffect.cpp
  ${_c}/src/view/ui/popup.cpp
  ${_c}/src/view/ui/infoBubble/infoBubble.cpp
  ${_c}/src/view/ui/LoadingSpinOverlay.cpp
  ${_c}/src/view/ui/TouchToggleButton.cpp
  ${_c}/utils/snapshotHelper.cpp
  ${_c}/src/view/magiccards/Sparkle.cpp
  ${_c}/src/view/magiccards/CoinStack.cpp
  ${_c}/src/view/magiccards/CoinStackFailer.cpp
  ${_c}/src/view/ui/animatedCoinStackLayer.cpp
  ${_c}/src/view/bookedrewards/components/rewardIcon.cpp
)
target_include_directories(components PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(components PUBLIC view_kit screen_frame asset_packs player_state feature_owners engine
  PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)
# The screen manager draws its message windows with these components.
target_link_libraries(screen_frame PUBLIC components)
set_property(TARGET components PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
unset(_c)
# The inventory's automatic start asks the casino socket and the feature
# managers above.
target_link_libraries(player_state PUBLIC push_sockets components)
