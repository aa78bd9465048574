# One case of the text key lister against the fixture: the case's edit is
# made to a copy of one fixture file, the lister runs over the copy, and its
# status and the fault it names are checked.
#   -DLISTER=... -DFIXTURE=... -DWORK=... -DFILE=<fixture file> -DFROM=... -DTO=...
#   -DSTATUS=<expected status> -DEXPECT=<regex the output holds>
file(REMOVE_RECURSE ${WORK})
file(COPY ${FIXTURE}/ DESTINATION ${WORK})
if(FILE)
  file(READ ${WORK}/${FILE} _text)
  string(REPLACE "${FROM}" "${TO}" _edited "${_text}")
  if(_edited STREQUAL _text)
    message(FATAL_ERROR "the case's edit does not apply to ${FILE}")
  endif()
  file(WRITE ${WORK}/${FILE} "${_edited}")
endif()
execute_process(
  COMMAND ${LISTER} --root ${WORK} --source src --rules ${WORK}/rules.txt --mapping ${WORK}/textmapping.ini
          --catalogue de_DE=${WORK}/de_DE.po --catalogue en_GB=${WORK}/en_GB.po
  RESULT_VARIABLE _status
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _output)
message("${_output}")
if(NOT _status STREQUAL STATUS)
  message(FATAL_ERROR "the lister ended with status ${_status}, expected ${STATUS}")
endif()
if(NOT _output MATCHES "${EXPECT}")
  message(FATAL_ERROR "the lister's output does not hold \"${EXPECT}\"")
endif()
