# Feature managers the heartbeat and the push table hand their data to, as
# recorders until their subsystems are built; the heartbeat itself and the
# push table, which belong to the server connection and the push sockets.
set(_fo ${PROJECT_SOURCE_DIR}/src)
add_library(feature_owners STATIC
  ${_fo}/manager/connection/ownerAdapters.cpp
  ${_fo}/view/updatereminder/updateReminder.cpp
  ${_fo}/view/eventsystem/are-you-a-big-winner/winoverlay.cpp
  ${_fo}/view/jackpotwheel/jackpotWheelManager.cpp
  ${_fo}/view/events-v2/win-and-gain/winAndGainManager.cpp
  ${_fo}/manager/match3Manager.cpp
  ${_fo}/view/personal-jackpots/PJPManager.cpp
  ${_fo}/manager/PJPLeaderBoardManager.cpp
  ${_fo}/manager/loyaltyManager.cpp
  ${_fo}/view/riskyBar/riskyBarManager.cpp
  ${_fo}/manager/seasonEventManager.cpp
  ${_fo}/manager/eventManager.cpp
  ${_fo}/manager/spinManager.cpp
  ${_fo}/view/spinrewards/spinRewardEventManager.cpp
  ${_fo}/view/jackpot-journey/jackpotJourneyManager2.cpp
  ${_fo}/view/penthouse-party/elevatorManager.cpp
  ${_fo}/view/revarevs-treasure/revarevsTreasureManager.cpp
  ${_fo}/manager/piggyBankManager.cpp
  ${_fo}/manager/shopTombolaManager.cpp
  ${_fo}/view/betsize/maxBetManiaManager.cpp
  ${_fo}/manager/treasureCardManager.cpp
  ${_fo}/manager/ftueManager.cpp
  ${_fo}/manager/thermometerEventManager.cpp
  ${_fo}/view/dealnodeal/dealnodealmanager.cpp
  ${_fo}/manager/dailyChallengesManager.cpp
  ${_fo}/manager/roadToVegasManager.cpp
  ${_fo}/manager/goldenHourManager.cpp
  ${_fo}/manager/recordedCalls.cpp
  ${_fo}/view/derby/derbyManager.cpp
  ${_fo}/view/premiumshop/manager.cpp
  ${_fo}/manager/slotRaceManager.cpp
  ${_fo}/manager/bigWinnerManager.cpp
  ${_fo}/manager/achievementManager.cpp
  ${_fo}/manager/multiWheelManager.cpp
  ${_fo}/manager/boardgameManager.cpp
  ${_fo}/manager/gameManager.cpp
)
target_include_directories(feature_owners PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(feature_owners PUBLIC player_state screen_frame engine
                      PRIVATE fmt::fmt nlohmann_json::nlohmann_json project_warnings)

target_sources(server_connection PRIVATE
  ${_fo}/manager/connectionmanager/Heartbeat.cpp
  ${_fo}/manager/connectionmanager/HeartbeatReply.cpp
  ${_fo}/manager/connectionmanager/HeartbeatUpdate.cpp
)
target_sources(push_sockets PRIVATE
  ${_fo}/data/vo/NewBiggestWinVO.cpp
  ${_fo}/manager/connection/pushTable.cpp
  ${_fo}/manager/connection/pushRowsEvents.cpp
  ${_fo}/manager/connection/pushRowsPlayer.cpp
  ${_fo}/manager/connection/pushRules.cpp
  ${_fo}/manager/connection/pushRoundUpdate.cpp
)
# The heartbeat restarts the casino socket and both hand data to the owners;
# the owners read the player state and post through the connection.
target_link_libraries(server_connection PUBLIC push_sockets feature_owners)
target_link_libraries(push_sockets PUBLIC server_connection feature_owners)
target_link_libraries(feature_owners PUBLIC server_connection)
set_property(TARGET feature_owners PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
