# tests of the file cache, the content-delivery addresses and the texts
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
set(_fixtures ${PROJECT_SOURCE_DIR}/tests/fixtures/texts)
set(_made ${CMAKE_CURRENT_BINARY_DIR}/texts)
# Catalogues made by the real msgfmt, in both word orders.
add_custom_command(
  OUTPUT ${_made}/catalogue_le.mo ${_made}/catalogue_be.mo
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_made}
  COMMAND ${MSGFMT_PROGRAM} --endianness=little -o ${_made}/catalogue_le.mo ${_fixtures}/catalogue.po
  COMMAND ${MSGFMT_PROGRAM} --endianness=big -o ${_made}/catalogue_be.mo ${_fixtures}/catalogue.po
  DEPENDS ${_fixtures}/catalogue.po
  COMMENT "Making the test catalogues with msgfmt"
  VERBATIM)
add_custom_target(text_fixtures DEPENDS ${_made}/catalogue_le.mo ${_made}/catalogue_be.mo)

glimmora_add_test(NAME text_formats_test
  SOURCES remote/TextFormatsTest.cpp remote/TextLookupTest.cpp
  LIBS system_screens)
add_dependencies(text_formats_test text_fixtures)

add_library(content_test_server STATIC remote/ContentServer.cpp)
target_link_libraries(content_test_server PUBLIC testserver_lib PRIVATE project_warnings)
target_include_directories(content_test_server PUBLIC ${PROJECT_SOURCE_DIR})

glimmora_add_test(NAME remote_content_test
  SOURCES remote/RemoteTest.cpp remote/FileCacheTest.cpp remote/CdnTest.cpp remote/TextLoadTest.cpp
          remote/RemoteFilesLineTest.cpp
  LIBS system_screens content_test_server)

# The packaged catalogue is committed together with its .po source; it must
# be what msgfmt makes of that source.
add_test(NAME packaged_catalogue_matches_msgfmt
  COMMAND ${CMAKE_COMMAND} -DMSGFMT=${MSGFMT_PROGRAM}
          -DPO=${PROJECT_SOURCE_DIR}/assets/fallback/en_GB/default.po
          -DMO=${PROJECT_SOURCE_DIR}/assets/fallback/en_GB/default.mo
          -DOUT=${CMAKE_CURRENT_BINARY_DIR}/packaged_check.mo
          -P ${CMAKE_CURRENT_SOURCE_DIR}/remote/check_packaged_catalogue.cmake)
set_tests_properties(packaged_catalogue_matches_msgfmt PROPERTIES TIMEOUT 60)
unset(_fixtures)
unset(_made)
