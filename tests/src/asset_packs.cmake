# tests of the feature asset packs, their loader screens, the HD pack and sound
find_program(ZIP_PROGRAM zip REQUIRED)
set(_packs ${CMAKE_CURRENT_BINARY_DIR}/packs)
set(_pack_files ${_packs}/leaguev2.zip ${_packs}/leaguev2b.zip ${_packs}/corrupt.zip ${_packs}/hostile.zip
  ${_packs}/hd.zip ${_packs}/stray.zip ${_packs}/otherpack.zip ${_packs}/loyalty.zip ${_packs}/magiccard1pack.zip
  ${_packs}/magiccard2pack.zip ${_packs}/loyaltyb.zip ${_packs}/folderentry.zip)
add_custom_command(
  OUTPUT ${_pack_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_packs}
  COMMAND ${CMAKE_COMMAND} -DZIP=${ZIP_PROGRAM} -DOUT=${_packs}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/assetpacks/make_test_packs.cmake
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assetpacks/make_test_packs.cmake
  COMMENT "Making the test feature packs with zip"
  VERBATIM)
add_custom_target(pack_fixtures DEPENDS ${_pack_files})

glimmora_add_test(NAME asset_packs_test
  SOURCES
    remote/RemoteTest.cpp
    assetpacks/PackTest.cpp
    assetpacks/FeaturePackTest.cpp
    assetpacks/PackVersionTest.cpp
    assetpacks/HdPackTest.cpp
    assetpacks/SoundManagerTest.cpp
    assetpacks/LoaderTest.cpp
    assetpacks/GameViewLoaderTest.cpp
  LIBS system_screens content_test_server)
add_dependencies(asset_packs_test pack_fixtures)
unset(_packs)
unset(_pack_files)
