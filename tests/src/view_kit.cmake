# tests of the view kit
glimmora_add_test(NAME view_kit_test
  SOURCES
    kit/AssetManagerTest.cpp
  LIBS view_kit)
