# Runs a lobby script headless at one screen size and checks the bars in the
# tree dump it writes.
# cmake -DRUN=<scripts/run.sh> -DBUILD_DIR=<build> -DSCRIPT=<run.json> -DDUMP=<file the script dumps>
#       -DSIZE=<WxH> -DCHECK=<bar_layout> -DWORK=<folder> -P CheckBarLayout.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env GLIMMORA_SKIP_BUILD=1 GLIMMORA_SCENARIO=default BUILD_DIR=${BUILD_DIR}
          ${RUN} --headless --clock virtual --size ${SIZE} --script ${SCRIPT} --trace ${WORK}/trace.jsonl
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run at ${SIZE} ended with ${rc}")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/${DUMP} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bars at ${SIZE} do not hold (above)")
endif()
