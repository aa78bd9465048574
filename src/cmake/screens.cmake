# Layer system_screens: shared components and effects, the loader screens,
# the shell's own screens and the managers that only screens and the
# start-up call.
set(_screens_sources
  # components and effects
  # the room beside the running slot's page, which panels, tabs and banners mark
  ${PROJECT_SOURCE_DIR}/src/view/webview/SlotRoom.cpp
  ${PROJECT_SOURCE_DIR}/src/view/webview/SlotSide.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/uimanager/UiSpecialLayers.cpp
  ${PROJECT_SOURCE_DIR}/src/view/bookedrewards/components/rewardIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/magiccards/CoinStack.cpp
  ${PROJECT_SOURCE_DIR}/src/view/magiccards/CoinStackFailer.cpp
  # the welcome character, drawn by the games list's starter-offer teaser and
  # the level-up hint
  ${PROJECT_SOURCE_DIR}/src/view/welcome-flow/components/Character.cpp
  ${PROJECT_SOURCE_DIR}/src/view/magiccards/Sparkle.cpp
  ${PROJECT_SOURCE_DIR}/src/view/offersystem/effects/SnowFlakesClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/effects/travelshineeffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/introWindow.cpp
  ${PROJECT_SOURCE_DIR}/src/view/roadtovegas/legs.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/LoadingSpinOverlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/TouchToggleButton.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/animatedCoinStackLayer.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/dynamicBorderTextField.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/RewardIcon.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/helpPager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/RankingRow.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/buttonSwitchLine.cpp
  # the shop tombola's terms, which the calendars' raffle screens show too
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/shop-tombola/components/conditions.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/components/progressRing2.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/CoinEffects.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/CoinFountain.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/spawnCoinFlow.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/EffectGroup.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/ParticleEffects.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/circleFlowEffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/explodeEffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/fireWorkEffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/paticleSparkleEffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/effects/sparkleEffect.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/infoBubble/infoBubble.cpp
  ${PROJECT_SOURCE_DIR}/src/view/webview/featurebar/components/VideoAdsComponentClass.cpp
  # the personal jackpot's kit, shared by its screens and the lobby's bottom bar
  ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/ui/ScreenKit.cpp
  ${PROJECT_SOURCE_DIR}/src/view/personal-jackpots/ui/Kit.cpp
  # the wallet displays, shared by the lobby's top bar and the shop
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/components/JokerWalletComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/components/WalletComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/mainbar-v2/components/WalletRealVuzidiComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/popup.cpp
  # teaser classes
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/Teaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/TeaserClasses.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/TeaserPictureLoad.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/GameViewBaseClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/IngameFillBar.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/GameViewFeatureLoaderClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/GameViewMiniBaseClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/GameViewTeaserComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/MainBarCountdown.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/LegacyTeasers.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/LegacyTeaserKit.cpp
  # the older teasers' shared kinds, on which the feature libraries build
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/superteaserBase.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/additionalTextSuperTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/confetticannon.cpp
  # the star-dust bursts of the road to vegas and the new-year rockets
  ${PROJECT_SOURCE_DIR}/src/view/scrapbook/effects/firework.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/superteaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/spinPointSuperTeaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/infoteaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/topteaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/smallteaser.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/MainBarEventComponentClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/components/MainBarTeaserBase.cpp
  # the slot races' pack names, avatars and motions, shared by the race
  # views and the slot race's banners
  ${PROJECT_SOURCE_DIR}/src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.cpp
  # in-game banner queue (features' banners call it; the push table reaches
  # it through the banner hooks)
  ${PROJECT_SOURCE_DIR}/src/manager/ingameNotificationManager.cpp
  # device services
  ${PROJECT_SOURCE_DIR}/src/manager/brazeManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/intercomManager.cpp
  # feature asset packs and sound
  ${PROJECT_SOURCE_DIR}/src/manager/assetHdLoadManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/featureLoader-v2/LoaderRing.cpp
  ${PROJECT_SOURCE_DIR}/src/view/featureLoader-v2/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/featureLoader/LoaderTexts.cpp
  ${PROJECT_SOURCE_DIR}/src/view/featureLoader/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/featureLoader/registerFeatureLoaders.cpp
  # remote content
  ${PROJECT_SOURCE_DIR}/src/manager/localization/TextLoader.cpp
  # start-up, login and app shell
  ${PROJECT_SOURCE_DIR}/src/debugConsoleConfig.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/dataProtectionManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/facebookShareManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/googleManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/preInstallVersionManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/rewardManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/teaserManager.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/teasermanager/TeaserActions.cpp
  ${PROJECT_SOURCE_DIR}/src/manager/vkManager.cpp
  ${PROJECT_SOURCE_DIR}/src/view/appfaq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/dataprotection/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/deleteUser/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/components/customCheckbox.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/components/registrationField.cpp
  ${PROJECT_SOURCE_DIR}/src/view/email-registration/registrationFrame.cpp
  ${PROJECT_SOURCE_DIR}/src/view/faq/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/feedback/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/mobileToWeb/layer.cpp
  ${PROJECT_SOURCE_DIR}/src/view/popup/picturePopupParts.cpp
  ${PROJECT_SOURCE_DIR}/src/view/language-selection/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/premium/premium_message.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ratebox/overlay.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/appBackgroundFades.cpp
  ${PROJECT_SOURCE_DIR}/src/view/scenes/splash/loginShared.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/registerShellScreens.cpp
  ${PROJECT_SOURCE_DIR}/src/view/settings/settings.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ui/welcome_messageBox.cpp
  # view kit
  ${PROJECT_SOURCE_DIR}/src/manager/assetManager/BulkRemoteImages.cpp
  ${PROJECT_SOURCE_DIR}/src/view/factory/overlay-pictures.cpp
  ${PROJECT_SOURCE_DIR}/src/view/baseClasses/BaseDisplayClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/baseClasses/RemoteAssetBaseClass.cpp
  # the treasure path's frames of remote-picture views and its game icon,
  # which the teaser beside the slot shows too
  ${PROJECT_SOURCE_DIR}/src/view/ftue/baseClass/RemoteAssetBaseClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ftue/baseClass/AssetBaseClass.cpp
  ${PROJECT_SOURCE_DIR}/src/view/ftue/components/gameIcon.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/Anim.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/FormKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/MotionKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/ShapeKit.cpp
  ${PROJECT_SOURCE_DIR}/utils/kit/TextVariants.cpp
)
glimmora_system_library(system_screens LAYER 30 SOURCES ${_screens_sources} LINKS system_services system_base engine)
unset(_screens_sources)
