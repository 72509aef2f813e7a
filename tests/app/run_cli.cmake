# Runs the chestsim executable with the arguments after "--" (empty ones kept) and no input, and
# checks its exit status and both output streams: each must match its pattern, or be empty when
# no pattern is given. With DATA_HOME, the default data directory lies inside that fresh directory
# (XDG_DATA_HOME), never the user's, and the run must leave it empty.
# Usage: cmake -DCHESTSIM=exe -DSTATUS=N [-DSTDOUT_REGEX=regex] [-DSTDERR_REGEX=regex]
#              [-DDATA_HOME=dir] -P run_cli.cmake -- ARG...
if(DEFINED DATA_HOME)
  file(REMOVE_RECURSE "${DATA_HOME}")
  file(MAKE_DIRECTORY "${DATA_HOME}")
  set(ENV{XDG_DATA_HOME} "${DATA_HOME}")
endif()
set(command "[==[${CHESTSIM}]==]")
math(EXPR last "${CMAKE_ARGC} - 1")
set(after_dashes FALSE)
foreach(i RANGE ${last})
  if(after_dashes)
    # Bracket arguments keep an empty argument, which a list would drop.
    string(APPEND command " [==[${CMAKE_ARGV${i}}]==]")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
cmake_language(EVAL CODE "execute_process(COMMAND ${command} INPUT_FILE /dev/null
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)")
if(DEFINED DATA_HOME)
  file(GLOB left "${DATA_HOME}/*")
  file(REMOVE_RECURSE "${DATA_HOME}")
  if(left)
    message(FATAL_ERROR "chestsim created ${left} in its default data directory")
  endif()
endif()
if(NOT rc STREQUAL "${STATUS}")
  message(FATAL_ERROR "chestsim exited with ${rc} (expected ${STATUS})\nstdout: ${out}\nstderr: ${err}")
endif()

function(check_stream stream text regex)
  if(regex STREQUAL "" AND NOT text STREQUAL "")
    message(FATAL_ERROR "chestsim wrote to ${stream}: ${text}")
  elseif(NOT regex STREQUAL "" AND NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${stream} does not match '${regex}': ${text}")
  endif()
endfunction()
check_stream(stdout "${out}" "${STDOUT_REGEX}")
check_stream(stderr "${err}" "${STDERR_REGEX}")
