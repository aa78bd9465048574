# Fails unless msgfmt makes exactly the committed catalogue from its source.
execute_process(COMMAND ${MSGFMT} -o ${OUT} ${PO} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "msgfmt failed on ${PO}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${MO} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${MO} is not what msgfmt makes of ${PO}; run: msgfmt -o ${MO} ${PO}")
endif()
