# tests of the device services
glimmora_add_test(NAME device_services_test
  SOURCES
    manager/StateTest.cpp
    manager/DeviceServicesTest.cpp
    native/NativeLibsTest.cpp
    native/NativeUIControllerTest.cpp
    manager/NotificationManagerTest.cpp
    manager/StateFlagsTest.cpp
    manager/AnalyticsGatingTest.cpp
    manager/AttributionTest.cpp
    manager/DeviceConfigTest.cpp
    manager/DeviceInitTest.cpp
  LIBS system_screens testserver_lib)
