# Runs the fuzz target FUZZER for RUNS executions from a fixed seed, on a fresh
# copy of SEED_CORPUS in WORK_DIR, so that the inputs the run adds stay in the
# build folder.
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SEED_CORPUS}/" DESTINATION "${WORK_DIR}/corpus")
execute_process(
  COMMAND "${FUZZER}" -runs=${RUNS} -seed=1 -max_len=4096 "-artifact_prefix=${WORK_DIR}/"
    "${WORK_DIR}/corpus"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fuzz run stopped (${result}). The input it stopped at is the crash-* "
    "file in ${WORK_DIR}, which the next run deletes; run FUZZER on that file alone to see the "
    "failure again.")
endif()
