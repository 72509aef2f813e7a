# Runs the chestsim executable where it must refuse to start: exit status 1, nothing on stdout and
# exactly one line on stderr, matching STDERR_REGEX.
# Usage: cmake -DCHESTSIM=exe -DDATA_DIR=dir -DSTDERR_REGEX=regex [-DARGS=options]
#              [-DSETUP=dangling-db|directory-db] -P run_refused.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(SETUP STREQUAL "dangling-db")
  # The store's file is a link to a file that is not there (a removed disk, a moved home).
  file(CREATE_LINK "${DATA_DIR}/elsewhere/prefs.db" "${DATA_DIR}/prefs.db" SYMBOLIC)
elseif(SETUP STREQUAL "directory-db")
  file(MAKE_DIRECTORY "${DATA_DIR}/prefs.db")
endif()
execute_process(
  COMMAND "${CHESTSIM}" --headless --data-dir "${DATA_DIR}" --seed 1 ${ARGS}
  INPUT_FILE /dev/null
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
if(SETUP STREQUAL "dangling-db")
  if(NOT IS_SYMLINK "${DATA_DIR}/prefs.db" OR EXISTS "${DATA_DIR}/elsewhere")
    message(FATAL_ERROR "the link prefs.db was replaced or its target created")
  endif()
elseif(SETUP STREQUAL "directory-db")
  if(NOT IS_DIRECTORY "${DATA_DIR}/prefs.db")
    message(FATAL_ERROR "the directory prefs.db was replaced")
  endif()
endif()
file(REMOVE_RECURSE "${DATA_DIR}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "chestsim exited with ${rc} (expected 1): ${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "chestsim wrote to stdout: ${out}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "stderr is not one line matching '${STDERR_REGEX}': ${err}")
endif()
