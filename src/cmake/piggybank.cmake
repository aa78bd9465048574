# Feature library of the piggy bank's screens. The manager they read is in
# the service layer, which the push table and the casino start call.
glimmora_system_library(system_piggybank LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/piggybank/overlays.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_piggybank)
