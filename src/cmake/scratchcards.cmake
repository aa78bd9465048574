# Feature library of the scratch-card screen: the overlay, its scratch
# fields and the win presentation. The manager and the opening chain stay in
# the service layer, which the push table calls; it opens this screen by its
# module path.
glimmora_system_library(scratchcards LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/magiccards/field.cpp
    ${PROJECT_SOURCE_DIR}/src/view/magiccards/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/magiccards/winPresentation.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES scratchcards)
