# Feature library of the temperature lottery's screens: the overview with
# its pages, the win layer and the lottery's older teasers on the shared
# kinds of the screens layer. The manager lives in the service layer (the
# push table and the banners call it) and opens the overview by module path.
glimmora_system_library(system_thermometer LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/registerTeasers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/smallteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/lotterywin.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/overview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/tabchange.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/tabhelp.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/tablocation.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/tabterm.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/tabwin.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/thermometer/views/tabs/temperatureBlock.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_thermometer)
