# Feature library of the older event views: the booster info layer, the
# new-record frame and the events' own teasers on the shared kinds of the
# screens layer. The boards of the older events stay with the event board
# in the lobby layer, which registers them beside it.
glimmora_system_library(system_legacyteasers LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/registerLegacyEventViews.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/misc/infolayer/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/misc/newrecord/overlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/american-days/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/registerLegacyTopTeasers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/unlock-slot-event/smallteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/unlock-slot-event/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vip-slots/smallteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vip-slots/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/halloween2017-sb-noprizes/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/halloween2017-sb-noprizes/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/scrapbookTopTeasers.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/are-you-a-big-winner/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/insuranceactive/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/payment-multi/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/vivudadar/topteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/karneval2017-sb/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/newyear2016-sb/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/oktoberfest2017-sb/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/easter2017-sb-noprizes/superteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/generic/scrapbookIntroLayer.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/karneval2017-sb/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/oktoberfest2017-sb/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/easter2017-sb/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/newyear2016-sb/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/newyear2016-sb/rocket.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/newyear2016-sb/onemillionoverlay.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/halloween2017-sb/infoteaser.cpp
    ${PROJECT_SOURCE_DIR}/src/view/eventsystem/halloween2017-sb-noprizes/infoteaser.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES system_legacyteasers)
