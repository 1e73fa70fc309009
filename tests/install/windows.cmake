add_test(NAME Install.WindowsZip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-zip.sh
  ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} $<TARGET_FILE:bukvareya>)
set_tests_properties(Install.WindowsZip PROPERTIES TIMEOUT 120)
# The installer under Wine, in a prefix of its own, from its first page to the uninstall.
set(SETUP_SCRIPTS ${PROJECT_SOURCE_DIR}/dist/windows)
add_test(NAME Install.WindowsSetup COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-setup.sh
  ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${BUKVAREYA_PUBLISHER}
  ${CMAKE_BINARY_DIR}/bukvareya-${PROJECT_VERSION}-win32-setup.exe ${SETUP_SCRIPTS}/make-setup.sh
  ${CMAKE_CURRENT_BINARY_DIR}/setup-screens)
set_tests_properties(Install.WindowsSetup PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
# Its winget manifest.
add_test(NAME Install.WingetManifest COMMAND /usr/bin/python3
  ${CMAKE_CURRENT_SOURCE_DIR}/check-winget.py ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
  ${BUKVAREYA_PUBLISHER} ${SETUP_SCRIPTS}/winget.sh)
