# Makes the feature packs the asset-pack tests download, with the real zip
# tool: cmake -DZIP=<zip> -DOUT=<folder> -P make_test_packs.cmake
#   leaguev2.zip   a good pack: two pictures and a sound under the top folder,
#                  with the clutter of a Mac (".DS_Store", "__MACOSX/")
#   leaguev2b.zip  the same pack with a changed picture and one file less
#   corrupt.zip    the good pack cut short
#   hostile.zip    a good entry and one that steps out of the folder
#   stray.zip      good entries, Mac clutter and "persist/persist.info", which
#                  would land on the file cache's index
#   otherpack.zip  good entries, Mac clutter and a file of another pack
#   loyalty.zip, magiccard1pack.zip, magiccard2pack.zip
#                  small good packs of those names (a pack unpacks only its
#                  own folder, so each pack needs its own); loyaltyb.zip
#                  the loyalty pack with a changed picture
#   hd.zip         an HD pack: two "@4x" pictures, a note and Mac clutter
#   folderentry.zip a picture and a folder "leaguev2/sounds/intro.mp3/" where
#                  a sound of that name is expected
set(work ${OUT}/work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/src/leaguev2/sounds ${work}/src/__MACOSX/leaguev2)
file(WRITE ${work}/src/leaguev2/header.png "header picture")
file(WRITE ${work}/src/leaguev2/badge.png "badge picture")
file(WRITE ${work}/src/leaguev2/sounds/win.mp3 "win sound")
file(WRITE ${work}/src/leaguev2/.DS_Store "finder")
file(WRITE ${work}/src/__MACOSX/leaguev2/._header.png "resource fork")

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work}/src RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

file(REMOVE ${OUT}/leaguev2.zip ${OUT}/leaguev2b.zip ${OUT}/hostile.zip)
run(${ZIP} -q -r ${OUT}/leaguev2.zip leaguev2 __MACOSX)

file(WRITE ${work}/src/leaguev2/header.png "header picture, second edition")
run(${ZIP} -q -r ${OUT}/leaguev2b.zip leaguev2/header.png leaguev2/sounds/win.mp3)

execute_process(COMMAND head -c 60 ${OUT}/leaguev2.zip OUTPUT_FILE ${OUT}/corrupt.zip)

file(WRITE ${work}/escape.txt "outside")
run(${ZIP} -q ${OUT}/hostile.zip leaguev2/header.png ../escape.txt)
file(MAKE_DIRECTORY ${work}/src/persist ${work}/src/otherpack)
file(WRITE ${work}/src/persist/persist.info "{}")
file(WRITE ${work}/src/otherpack/x.png "another pack's picture")
file(WRITE ${work}/src/__MACOSX/x "resource fork")
file(REMOVE ${OUT}/stray.zip ${OUT}/otherpack.zip)
run(${ZIP} -q ${OUT}/stray.zip leaguev2/header.png __MACOSX/x persist/persist.info)
run(${ZIP} -q ${OUT}/otherpack.zip leaguev2/header.png __MACOSX/x otherpack/x.png)
foreach(name loyalty magiccard1pack magiccard2pack)
  file(MAKE_DIRECTORY ${work}/src/${name})
  file(WRITE ${work}/src/${name}/badge.png "badge picture of ${name}")
  file(REMOVE ${OUT}/${name}.zip)
  run(${ZIP} -q -r ${OUT}/${name}.zip ${name})
endforeach()
file(WRITE ${work}/src/loyalty/badge.png "badge picture of loyalty, second edition")
file(REMOVE ${OUT}/loyaltyb.zip)
run(${ZIP} -q -r ${OUT}/loyaltyb.zip loyalty)
file(MAKE_DIRECTORY ${work}/src/hd_assets ${work}/src/__MACOSX/hd_assets)
file(WRITE ${work}/src/hd_assets/logo@4x.png "big logo")
file(WRITE ${work}/src/hd_assets/bg@4x.png "big background")
file(WRITE ${work}/src/hd_assets/readme.txt "not a picture")
file(WRITE ${work}/src/__MACOSX/hd_assets/._logo@4x.png "resource fork")
file(REMOVE ${OUT}/hd.zip)
run(${ZIP} -q -r ${OUT}/hd.zip hd_assets __MACOSX/hd_assets)
file(MAKE_DIRECTORY ${work}/src/leaguev2/sounds/intro.mp3)
file(REMOVE ${OUT}/folderentry.zip)
run(${ZIP} -q ${OUT}/folderentry.zip leaguev2/header.png leaguev2/sounds/intro.mp3)
file(REMOVE_RECURSE ${work})
