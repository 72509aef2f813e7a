# Runs the chestsim executable on one scenario script and compares stdout with its expectation.
# Usage: cmake -DCHESTSIM=exe -DSCRIPT=file.txt -DEXPECTED=file.expected -DDATA_DIR=dir
#              [-DARGS=more;options] [-DENV=NAME=VALUE;...] -P run_scenario.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${ENV}
          "${CHESTSIM}" --headless --script "${SCRIPT}" --data-dir "${DATA_DIR}" --seed 20270101 ${ARGS}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
file(REMOVE_RECURSE "${DATA_DIR}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "chestsim exited with ${rc}: ${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "chestsim wrote to stderr: ${err}")
endif()
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "stdout differs from ${EXPECTED}:\n${out}")
endif()
