# The Windows program's end-to-end tests under Wine and its build checks.
add_test(NAME EndToEnd.GameAboutRulesExit
  COMMAND env E2E_WM=0 E2E_APP_WINDOW=1 bash ${E2E_SCRIPT} ${E2E_SCREENS} ${TEST_PROGRAM})
set_tests_properties(EndToEnd.GameAboutRulesExit PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# The same games from the keyboard alone, on a Russian and on a US layout.
foreach(layout ru us)
  add_test(NAME EndToEnd.KeyboardPlay.${layout}
    COMMAND env E2E_WM=0 E2E_KEYS=${layout} bash ${E2E_SCRIPT} ${E2E_SCREENS}-keys-${layout}
      ${TEST_PROGRAM})
  set_tests_properties(EndToEnd.KeyboardPlay.${layout} PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endforeach()

# One small file on the system's DLLs alone, with ASLR, DEP and the stack protector.
add_test(NAME Build.SmallHardenedExe
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/exe-check.sh $<TARGET_FILE:bukvareya>)
# Where no window can be made: one line on the error stream and exit code 1.
add_test(NAME EndToEnd.StartupFailureIsOneLineAndCodeOne
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/startup-failure.sh ${TEST_PROGRAM})
# --help without Qt's options, which are refused with code 2; Cyrillic arguments named as
# given; without streams the error in a message box.
add_test(NAME EndToEnd.CommandLine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/command-line.sh ${TEST_PROGRAM} -platform)
# Ctrl shortcuts by the key's place on a Russian layout.
add_test(NAME EndToEnd.ShortcutsOnARussianLayout
  COMMAND env E2E_WM=0 E2E_LAYOUT=us,ru bash ${CMAKE_CURRENT_SOURCE_DIR}/shortcuts.sh ${E2E_SCREENS}-shortcuts
    ${TEST_PROGRAM})
set_tests_properties(EndToEnd.ShortcutsOnARussianLayout PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
# Screens too small for the main window, and one at 192 dpi: its title bar on the screen, at
# 1x never cut nor its menu bar wrapped, at 192 dpi scaled down to fit.
add_test(NAME EndToEnd.SmallScreens
  COMMAND env E2E_WM=0 "E2E_CASES=800x600 300x200 1366x768:DPI=192"
    bash ${CMAKE_CURRENT_SOURCE_DIR}/small-screens.sh ${E2E_SCREENS}-small ${TEST_PROGRAM})
set_tests_properties(EndToEnd.SmallScreens PROPERTIES RUN_SERIAL TRUE)
# At 96, 144 and 192 dpi: the client area and the letters' boxes scaled, the menu on one line.
# And a shown window told of a new density, as Windows does when it moves to another screen.
add_executable(dpi-changed dpi-changed.cpp)
target_link_options(dpi-changed PRIVATE -municode)
add_test(NAME EndToEnd.ScreenDensities
  COMMAND env E2E_DPI_CHANGED=$<TARGET_FILE:dpi-changed>
    bash ${CMAKE_CURRENT_SOURCE_DIR}/dpi.sh ${E2E_SCREENS}-dpi ${TEST_PROGRAM})
set_tests_properties(EndToEnd.ScreenDensities PROPERTIES RUN_SERIAL TRUE TIMEOUT 120)
# A DLL planted beside the program under a system library's name is not loaded.
add_library(planted-dll SHARED planted-dll.cpp)
set_target_properties(planted-dll PROPERTIES PREFIX "" OUTPUT_NAME planted)
target_link_options(planted-dll PRIVATE -static)
add_executable(load-library load-library.cpp)
target_link_options(load-library PRIVATE -municode)
add_test(NAME EndToEnd.PlantedDllNotLoaded
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/dll-planting.sh ${E2E_SCREENS}-planted-dll
    $<TARGET_FILE:planted-dll> $<TARGET_FILE:load-library> ${TEST_PROGRAM})
set_tests_properties(EndToEnd.PlantedDllNotLoaded PROPERTIES TIMEOUT 60 RUN_SERIAL TRUE)
