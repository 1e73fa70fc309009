# The Linux program's end-to-end tests and build checks.
add_test(NAME EndToEnd.GameAboutRulesExit
  COMMAND bash ${E2E_SCRIPT} ${E2E_SCREENS} ${TEST_PROGRAM})
set_tests_properties(EndToEnd.GameAboutRulesExit PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)

# Keyboard play read through AT-SPI in a private D-Bus session, on two keyboard layouts.
add_test(NAME EndToEnd.KeyboardPlayAndScreenReader
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh ${E2E_SCREENS}-keyboard keyboard.py
    ${TEST_PROGRAM})
# A whole game under strace: no other program, no file written, no socket but the display.
add_test(NAME EndToEnd.NoProgramsFilesOrSockets
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/sandbox.sh ${E2E_SCREENS}-sandbox ${TEST_PROGRAM})
set_tests_properties(EndToEnd.KeyboardPlayAndScreenReader EndToEnd.NoProgramsFilesOrSockets
  PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
# Built as Debian builds its packages: position-independent, full RELRO, stack protector.
add_test(NAME Build.Hardened
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/hardening.sh ${TEST_PROGRAM})
# The four menu entries stay on the bar with a large system font.
add_test(NAME EndToEnd.MenuBarFitsALargeFont
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh ${E2E_SCREENS}-menubar menubar.py
    ${TEST_PROGRAM})
# With no fonts at all: told once, and the program runs on.
add_test(NAME EndToEnd.NoFontsToldOnce
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/no-fonts.sh ${E2E_SCREENS}-no-fonts ${TEST_PROGRAM})
# Without a usable display: one line on the error stream and exit code 1, no abort.
add_test(NAME EndToEnd.NoDisplayIsOneLineAndCodeOne
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/no-display.sh ${TEST_PROGRAM})
# The program's identity on the desktop: its window class and name.
add_test(NAME EndToEnd.WindowClass
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/identity.sh ${TEST_PROGRAM})
# --help without the options Qt takes but the program ignores; those refused with code 2.
add_test(NAME EndToEnd.CommandLine
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/command-line.sh ${TEST_PROGRAM} -geometry)
# Ctrl shortcuts by the key's place on a Russian layout.
add_test(NAME EndToEnd.ShortcutsOnARussianLayout
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shortcuts.sh ${E2E_SCREENS}-shortcuts ${TEST_PROGRAM})
set_tests_properties(EndToEnd.ShortcutsOnARussianLayout PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
# Screens too small for the main window, and 1366x768 at scale 2 (by QT_SCALE_FACTOR and by
# Xft.dpi): its title bar on the screen, at 1x never cut, at 2 scaled down to fit.
add_test(NAME EndToEnd.SmallScreens
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/small-screens.sh ${E2E_SCREENS}-small ${TEST_PROGRAM})
# Without a window manager the Rules window opens at its own size.
add_test(NAME EndToEnd.RulesSizeWithoutAWindowManager
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/rules-size.sh ${E2E_SCREENS}-rules-size ${TEST_PROGRAM})
set_tests_properties(EndToEnd.RulesSizeWithoutAWindowManager PROPERTIES TIMEOUT 60)
# Menu items named by their caption, their shortcut as the key binding; the word line named
# by the whole word after each of twenty quick losses.
add_test(NAME EndToEnd.AccessibleNames
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/atspi.sh ${E2E_SCREENS}-names names.py ${TEST_PROGRAM})
set_tests_properties(EndToEnd.AccessibleNames PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
# Closed standard streams: the window shows and the program runs.
add_test(NAME EndToEnd.ClosedStandardStreams
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/closed-streams.sh ${E2E_SCREENS}-closed-streams
    ${TEST_PROGRAM})
# The X server killed at some 150 moments of the start-up: exit code 1 and one line each time.
add_test(NAME EndToEnd.DisplayLostAtStartIsOneLineAndCodeOne
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/display-loss-at-start.sh
    ${E2E_SCREENS}-display-loss-at-start ${TEST_PROGRAM})
set_tests_properties(EndToEnd.DisplayLostAtStartIsOneLineAndCodeOne PROPERTIES TIMEOUT 240)
# A session bus that never answers: left out, told in one line, the window shown regardless.
add_test(NAME EndToEnd.SilentSessionBusLeftOut
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/silent-bus.sh ${E2E_SCREENS}-silent-bus ${TEST_PROGRAM})
set_tests_properties(EndToEnd.SilentSessionBusLeftOut PROPERTIES TIMEOUT 60)
# Under a window manager the Rules window's frame and client area make up its outer size.
add_test(NAME EndToEnd.RulesSizeUnderAWindowManager
  COMMAND env E2E_WM=1 bash ${CMAKE_CURRENT_SOURCE_DIR}/rules-size.sh ${E2E_SCREENS}-rules-size-wm
    ${TEST_PROGRAM})
set_tests_properties(EndToEnd.RulesSizeUnderAWindowManager PROPERTIES TIMEOUT 60)
# The X server killed under a running game: the program's own line, not the toolkit's.
add_test(NAME EndToEnd.LostDisplayIsTheProgramsOwnLine
  COMMAND env E2E_GAME=1 bash ${CMAKE_CURRENT_SOURCE_DIR}/lost-display.sh
    ${E2E_SCREENS}-lost-display-line ${TEST_PROGRAM})
set_tests_properties(EndToEnd.LostDisplayIsTheProgramsOwnLine PROPERTIES TIMEOUT 60)
