# Feature library of the treasure chest's screen: the chest, its task boxes,
# the opening and reward views, the tool tips and the FAQ list. The manager
# is in the service layer (the push table, the event list and the casino
# start call it).
glimmora_system_library(system_revarevstreasure LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/components/FAQScrollList.cpp
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/components/ToolTip.cpp
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/components/chestAnimation.cpp
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/components/reward.cpp
    ${PROJECT_SOURCE_DIR}/src/view/revarevs-treasure/components/taskBox.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_revarevstreasure)
