# Runs the app headless for two seconds (a series of several pictures even on
# a busy machine) and checks its screenshot, its colours and its tree dump.
# cmake -DAPP=<glimmora> -DPIXELS=<picture_pixels> -DWORK=<folder> -P CheckHeadlessRun.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${APP} --headless --run-for 2000 --data-dir ${WORK}/data --size 640x360
          --screenshot ${WORK}/out.png --dump-tree ${WORK}/tree.json
          --screenshot-dir ${WORK}/shots --screenshot-every 400
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "glimmora exited with ${rc}")
endif()

# A PNG of the asked size: the signature, then width and height in the IHDR.
file(READ ${WORK}/out.png head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 16 signature)
string(SUBSTRING "${head}" 32 16 size)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "out.png is not a PNG")
endif()
if(NOT size STREQUAL "0000028000000168")
  message(FATAL_ERROR "out.png is not 640x360: ${size}")
endif()

# The picture itself: the splash's diamond and the app background at known
# places, in the first frame and the last (a black or empty frame fails).
# Each place: x,y and the colour as r,g,b; a channel may be off by 24.
set(places "300,150=72,169,238" "345,145=53,144,226" "30,200=49,12,73" "610,200=49,12,73" "20,20=25,7,51")
file(GLOB first_shot ${WORK}/shots/*.png)
list(SORT first_shot)
list(GET first_shot 0 first_shot)
foreach(picture ${first_shot} ${WORK}/out.png)
  set(points)
  foreach(place IN LISTS places)
    string(REGEX REPLACE "=.*" "" point "${place}")
    list(APPEND points ${point})
  endforeach()
  execute_process(COMMAND ${PIXELS} ${picture} ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE seen ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot read the colours of ${picture}: ${err}")
  endif()
  string(STRIP "${seen}" seen)
  string(REPLACE "\n" ";" seen "${seen}")
  foreach(place IN LISTS places)
    string(REGEX MATCH "^([0-9]+,[0-9]+)=([0-9]+),([0-9]+),([0-9]+)$" _ "${place}")
    set(point ${CMAKE_MATCH_1})
    set(want ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    set(line ${seen})
    list(FILTER line INCLUDE REGEX "^${point} ")
    string(REGEX MATCH "^[0-9]+,[0-9]+ ([0-9]+) ([0-9]+) ([0-9]+)$" _ "${line}")
    set(got ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    foreach(i RANGE 2)
      list(GET want ${i} w)
      list(GET got ${i} g)
      math(EXPR off "${g} - ${w}")
      if(off GREATER 24 OR off LESS -24)
        message(FATAL_ERROR "${picture} at ${point} is ${got}, expected about ${want}")
      endif()
    endforeach()
  endforeach()
endforeach()

file(READ ${WORK}/tree.json tree)
string(JSON rootType GET "${tree}" type)
string(JSON layers LENGTH "${tree}" children)
string(JSON sceneName GET "${tree}" children 1 name)
if(NOT rootType STREQUAL "group" OR NOT layers EQUAL 3 OR NOT sceneName STREQUAL "sceneLayer")
  message(FATAL_ERROR "tree.json does not hold the stage: ${tree}")
endif()

file(GLOB shots ${WORK}/shots/*.png)
list(LENGTH shots count)
if(count LESS 2)
  message(FATAL_ERROR "expected a series of screenshots, found ${count}")
endif()
message(STATUS "headless run: ${count} screenshots, tree of ${layers} layers")

# A data folder that cannot be made ends the run at once with a clear message.
file(WRITE ${WORK}/plain "a file where the data folder should go")
execute_process(COMMAND ${APP} --headless --run-for 1000 --data-dir ${WORK}/plain/data
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "data folder .*plain/data cannot be created or written")
  message(FATAL_ERROR "an unusable --data-dir gave ${rc}: ${err}")
endif()
