# Run by CPack once the zip's files are staged: the program in it signed as sign.sh signs.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe)
foreach(program ${programs})
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sign.sh ${program}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot sign ${program}")
  endif()
endforeach()
