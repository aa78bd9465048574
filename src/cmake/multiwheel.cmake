# Feature library of the multiplier wheel: its screen with the fields, the
# divider lights and the backdrop. Its manager stays in the service layer,
# which the push table feeds, and opens the screen by its module path.
set(_multiwheel_sources
  ${PROJECT_SOURCE_DIR}/src/view/multiwheel/components/background.cpp
  ${PROJECT_SOURCE_DIR}/src/view/multiwheel/components/multiWheelBorderLight.cpp
  ${PROJECT_SOURCE_DIR}/src/view/multiwheel/components/multiWheelField.cpp
  ${PROJECT_SOURCE_DIR}/src/view/multiwheel/overlay.cpp
)
glimmora_system_library(multiwheel LAYER 40 SOURCES ${_multiwheel_sources} LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES multiwheel)
unset(_multiwheel_sources)
