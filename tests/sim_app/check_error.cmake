# Plays a scenario that must fail and checks how: the first line of the scenario reads
# "# exit <status>: <the one line expected on standard error>", where {file} stands for the
# scenario's path. A malformed scenario must also leave standard output empty.
file(READ ${SCENARIO} text)
if(NOT text MATCHES "^# exit ([0-9]+): ([^\n]*)\n")
  message(FATAL_ERROR "${SCENARIO}: the first line must be '# exit <status>: <error line>'")
endif()
set(expected_status ${CMAKE_MATCH_1})
string(REPLACE "{file}" "${SCENARIO}" expected_error "${CMAKE_MATCH_2}")

execute_process(COMMAND ${TOOL} ${SCENARIO}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status EQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}; standard error:\n${error}")
endif()
if(NOT error STREQUAL "${expected_error}\n")
  message(FATAL_ERROR "standard error was:\n${error}\nexpected the one line:\n${expected_error}")
endif()
if(expected_status EQUAL 2 AND NOT output STREQUAL "")
  message(FATAL_ERROR "a malformed scenario printed a timeline:\n${output}")
endif()
