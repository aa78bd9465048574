# The feature packs of the content folder, zipped by the real zip tool at
# build time from their folders in content/featurepacks/<pack>/. The app asks
# for a pack's zip at "mobile/app/featurepacks/<pack>.zip" of the
# development storage and at "app_production/featurepacks/<pack>.zip" of the
# content service in release builds; both copies are made, in the content
# folder of the build.
set(_packs_src ${CMAKE_CURRENT_SOURCE_DIR}/content/featurepacks)
set(_packs_outputs)
# Packs that get drawn pictures and generated sounds added after their own
# files (tools/testserver/artwork/makePackAdditions.cpp), from a folder of the build tree.
set(_packs_with_additions personaljackpots pjpleague slotrace2019 derby2019 roadtovegas roadtovegasde roadtovegasv2 roadtovegasv2de
    loyalty leaguev2 boardgametreasurehunt riskybarbilly pacman shoptombola20000 shoptombola10000 goldenhour bingo thermometerevent vivudadar
    magiccard1pack magiccard2pack match3 match3chips ftue scrapbook carnival2019sb treasurecards premiumshop)
set(_additions_dir ${CMAKE_BINARY_DIR}/pack-additions)
foreach(_pack ftue loyalty match3 match3chips magiccard1pack magiccard2pack premiumshop leaguev2 personaljackpots pjpleague roadtovegas roadtovegasde roadtovegasen roadtovegasv2 roadtovegasv2de roadtovegasv2en boardgametreasurehunt treasurecards riskybarbilly derby2019 slotrace2019 pacman scrapbook carnival2019sb shoptombola20000 shoptombola10000 goldenhour bingo thermometerevent vivudadar)
  file(GLOB_RECURSE _pack_files ${_packs_src}/${_pack}/*)
  set(_dev ${TESTSERVER_CONTENT_DIR}/mobile/app/featurepacks/${_pack}.zip)
  set(_cdn ${TESTSERVER_CONTENT_DIR}/app_production/featurepacks/${_pack}.zip)
  set(_additions)
  if(_pack IN_LIST _packs_with_additions)
    set(_additions
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${_additions_dir}/${_pack}
      COMMAND make_pack_additions ${_additions_dir} ${_pack}
      COMMAND ${CMAKE_COMMAND} -E chdir ${_additions_dir} ${ZIP_PROGRAM} -q -r -X ${_dev} ${_pack})
    list(APPEND _pack_files make_pack_additions)
  endif()
  add_custom_command(
    OUTPUT ${_dev} ${_cdn}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTSERVER_CONTENT_DIR}/mobile/app/featurepacks
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTSERVER_CONTENT_DIR}/app_production/featurepacks
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_dev}
    COMMAND ${ZIP_PROGRAM} -q -r -X ${_dev} ${_pack}
    ${_additions}
    COMMAND ${CMAKE_COMMAND} -E copy ${_dev} ${_cdn}
    WORKING_DIRECTORY ${_packs_src}
    DEPENDS ${_pack_files}
    COMMENT "Making the test server's ${_pack} pack with zip"
    VERBATIM)
  list(APPEND _packs_outputs ${_dev} ${_cdn})
endforeach()
# The easter and christmas boards share the treasure hunt's pictures: each
# pack is that folder copied under the theme's own pack name, with its own
# ground, titles and scenery drawn over it (make_pack_additions).
set(_themes_dir ${CMAKE_BINARY_DIR}/pack-themes)
file(GLOB_RECURSE _pack_files ${_packs_src}/boardgametreasurehunt/*)
foreach(_pack boardgameeaster19 boardgamexmas18)
  set(_dev ${TESTSERVER_CONTENT_DIR}/mobile/app/featurepacks/${_pack}.zip)
  set(_cdn ${TESTSERVER_CONTENT_DIR}/app_production/featurepacks/${_pack}.zip)
  add_custom_command(
    OUTPUT ${_dev} ${_cdn}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTSERVER_CONTENT_DIR}/mobile/app/featurepacks
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTSERVER_CONTENT_DIR}/app_production/featurepacks
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${_themes_dir}/${_pack} ${_additions_dir}/${_pack}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${_packs_src}/boardgametreasurehunt ${_themes_dir}/${_pack}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${_dev}
    COMMAND ${CMAKE_COMMAND} -E chdir ${_themes_dir} ${ZIP_PROGRAM} -q -r -X ${_dev} ${_pack}
    COMMAND make_pack_additions ${_additions_dir} ${_pack}
    COMMAND ${CMAKE_COMMAND} -E chdir ${_additions_dir} ${ZIP_PROGRAM} -q -r -X ${_dev} ${_pack}
    COMMAND ${CMAKE_COMMAND} -E copy ${_dev} ${_cdn}
    DEPENDS ${_pack_files} make_pack_additions
    COMMENT "Making the test server's ${_pack} pack with zip"
    VERBATIM)
  list(APPEND _packs_outputs ${_dev} ${_cdn})
endforeach()
unset(_themes_dir)
add_custom_target(testserver_packs ALL DEPENDS ${_packs_outputs})
add_dependencies(testserver_lib testserver_packs)
unset(_packs_src)
unset(_packs_outputs)
unset(_pack_files)
unset(_additions)
unset(_additions_dir)
unset(_packs_with_additions)
