# The text storage side of the test server: the gettext catalogues are made
# from their .po sources by msgfmt at build time, next to the links to them
# in the content folder of the build.
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
set(_texts_src ${CMAKE_CURRENT_SOURCE_DIR}/content/mobile/app/localization)
set(_texts_dir ${TESTSERVER_CONTENT_DIR}/mobile/app/localization)
set(_texts_outputs)
foreach(_locale de_DE en_GB)
  set(_po ${_texts_src}/${_locale}/default.po)
  set(_mo ${_texts_dir}/${_locale}/default.mo)
  add_custom_command(
    OUTPUT ${_mo}
    COMMAND ${MSGFMT_PROGRAM} --check-format -o ${_mo} ${_po}
    DEPENDS ${_po}
    COMMENT "Making the test server's ${_locale} catalogue"
    VERBATIM)
  list(APPEND _texts_outputs ${_mo})
endforeach()
add_custom_target(testserver_texts ALL DEPENDS ${_texts_outputs})
add_dependencies(testserver_lib testserver_texts)
unset(_texts_src)
unset(_texts_dir)
unset(_texts_outputs)
