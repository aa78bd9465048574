# tests of the particle and skeletal-animation drivers
glimmora_add_test(NAME drivers_test
  SOURCES
    manager/ParticleManagerTest.cpp
    manager/SpineManagerTest.cpp
  LIBS system_screens fmt::fmt)
