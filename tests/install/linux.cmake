add_test(NAME Install.Tree COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-install.sh
  ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
add_test(NAME Install.DebianPackage COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-deb.sh
  ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(Install.DebianPackage PROPERTIES TIMEOUT 300)
