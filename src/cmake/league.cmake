# Feature library of the league screens: the locked layers, the help view
# and the season result. The league manager that opens them is in the service layer, which
# the heartbeat and the push table feed.
glimmora_system_library(system_league LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/leaderboard/leaderboard.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/darkener.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/divisionBlocks.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/divisionRanking.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/rankingWindow.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/rankRow.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/components/statusBar.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/locked.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/overlay-v2.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/registerLeagueScreens.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/result.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/views/glimmoraliga.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/views/help.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/views/overview.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/views/ranking.cpp
    ${PROJECT_SOURCE_DIR}/src/view/league/views/tabView.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_league)
