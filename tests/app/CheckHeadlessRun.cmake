# Runs the app headless for a second and checks its screenshot and tree dump.
# cmake -DAPP=<glimmora> -DWORK=<folder> -P CheckHeadlessRun.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${APP} --headless --run-for 1000 --data-dir ${WORK}/data --size 640x360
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
