# tests of the view kit
glimmora_add_test(NAME view_kit_test
  SOURCES
    manager/StateTest.cpp
    manager/DeviceServicesTest.cpp
    kit/AddressRuleTest.cpp
    kit/KitTest.cpp
    kit/AssetManagerTest.cpp
    kit/KitGlobalsTest.cpp
    kit/UtilsKitTest.cpp
    kit/KitOperationsTest.cpp
    kit/RemoteImagesTest.cpp
    kit/RowPicturesTest.cpp
  LIBS system_screens fmt::fmt)
