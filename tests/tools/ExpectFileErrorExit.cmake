# Runs "solmira-cli info FILE" and fails unless it exits with the file error code (3) and says why
# on standard error, leaving standard output empty.
execute_process(COMMAND ${CLI} info ${FILE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 3 OR NOT out STREQUAL "" OR NOT err MATCHES "not-a-zip.smralib: .+\\(read error [0-9]+\\)")
    message(FATAL_ERROR "exit ${result}, stdout '${out}', stderr '${err}'")
endif()
