# tests of the in-game banners: the queue, the layer and the generic banner
glimmora_add_test(NAME banners_test
  SOURCES
    banners/BannerQueueTest.cpp
  LIBS system_shell)
