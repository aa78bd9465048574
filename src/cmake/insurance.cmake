# Feature library of the chip insurance's screen and its info screen (its
# payout banner is with the other banners). The manager they read is in the
# service layer, which the push table and the screen manager call.
glimmora_system_library(system_insurance LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/insurance/overlay.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_insurance)
