# tests of the screen frame
glimmora_add_test(NAME screen_frame_test
  SOURCES
    manager/TweenGroupTest.cpp
    manager/LayoutManagerTest.cpp
    manager/OverlayManagerTest.cpp
    manager/ScreenManagerTest.cpp
    view/BaseOverlayTest.cpp
  LIBS system_services)
