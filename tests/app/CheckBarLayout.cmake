# Runs a lobby script headless at one screen size and checks the bars in the
# tree dump it writes.
# cmake -DRUN=<scripts/run.sh> -DBUILD_DIR=<build> -DSCRIPT=<run.json> -DDUMP=<file the script dumps>
#       -DSIZE=<WxH> -DCHECK=<check_layout> -DALLOWANCES=<layout-allowances.jsonl> -DWORK=<folder>
#       -P CheckBarLayout.cmake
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
get_filename_component(_run ${SCRIPT} NAME_WE)
set(_allow)
if(EXISTS ${ALLOWANCES})
  set(_allow --allowances ${ALLOWANCES} --run ${_run})
endif()
execute_process(COMMAND ${CHECK} ${_allow} ${WORK}/${DUMP} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the layout at ${SIZE} does not hold (above)")
endif()
