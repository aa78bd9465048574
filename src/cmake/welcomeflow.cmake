# Feature library of the welcome tutorial: its manager with the tasks, the
# starter offer and the reminders, and the step screens. The services and
# the screen frame reach the manager through tutorialLinks, set by
# linkTutorial at start-up.
glimmora_system_library(welcomeflow LAYER 40
  SOURCES
    ${PROJECT_SOURCE_DIR}/src/manager/tutorialManager.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/tutorialmanager/StarterOffer.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/tutorialmanager/TutorialTasks.cpp
    ${PROJECT_SOURCE_DIR}/src/manager/tutorialmanager/linkTutorial.cpp
    ${PROJECT_SOURCE_DIR}/src/view/welcome-flow/components/Plate.cpp
    ${PROJECT_SOURCE_DIR}/src/view/welcome-flow/components/TaskPanel.cpp
    ${PROJECT_SOURCE_DIR}/src/view/welcome-flow/stepScreens.cpp
  LINKS system_screens system_services system_base engine)
list(APPEND GLIMMORA_FEATURE_LIBRARIES welcomeflow)
