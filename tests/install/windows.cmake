add_test(NAME Install.WindowsZip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-zip.sh
  ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} $<TARGET_FILE:bukvareya>)
set_tests_properties(Install.WindowsZip PROPERTIES TIMEOUT 120)
