# Feature library of the magic bonus: the wheel that presents a due bonus.
# Its manager stays in the service layer, which the heartbeat feeds; the
# bottom bar's buttons live with the bar's other entries in the lobby.
set(_magicbonus_sources
  ${PROJECT_SOURCE_DIR}/src/view/magic-bonus-wheel/overlay.cpp
)
glimmora_system_library(magicbonus LAYER 40 SOURCES ${_magicbonus_sources} LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES magicbonus)
unset(_magicbonus_sources)
