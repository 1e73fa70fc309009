# Packages: `cmake --build build --target package` makes the Debian package on Linux and the
# zip on Windows; the Windows build also makes its installer and winget manifest.
set(CPACK_PACKAGE_NAME bukvareya)
set(CPACK_PACKAGE_VENDOR "${BUKVAREYA_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-guessing game with a Russian interface")
set(CPACK_PACKAGE_CONTACT "${BUKVAREYA_MAINTAINER}")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME bukvareya-${PROJECT_VERSION}-win32)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/sign-staged.cmake)
  # The installer, of the files installed, and the winget manifest that names it and its hash.
  # Signed, and its address taken, as the environment says when it is made (make-setup.sh).
  find_program(MAKENSIS makensis)
  if(MAKENSIS)
    set(SETUP_DIR ${CMAKE_CURRENT_LIST_DIR}/windows)
    set(SETUP ${CMAKE_BINARY_DIR}/bukvareya-${PROJECT_VERSION}-win32-setup.exe)
    add_custom_command(OUTPUT ${SETUP} ${CMAKE_BINARY_DIR}/winget/Bukvareya.Bukvareya.yaml
      COMMAND bash ${SETUP_DIR}/make-setup.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
        ${BUKVAREYA_PUBLISHER} ${CMAKE_BINARY_DIR}
      DEPENDS bukvareya icons ${SETUP_DIR}/setup.nsi ${SETUP_DIR}/make-setup.sh
        ${SETUP_DIR}/sign.sh ${SETUP_DIR}/winget.sh ${PROJECT_SOURCE_DIR}/LICENSE
        ${CMAKE_BINARY_DIR}/dist/README.txt
      COMMENT "Making the installer" VERBATIM)
    add_custom_target(setup ALL DEPENDS ${SETUP})
  else()
    message(WARNING "makensis (Debian package nsis) not found: no installer")
  endif()
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON) # the Windows program is linked stripped
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BUKVAREYA_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The computer hides a Russian noun of 7, 8 or 9 letters, by level; the player\n\
guesses it letter by letter on an on-screen keyboard of the 33 Russian letters.\n\
Each wrong letter adds a stage to the drawing of a frame and a stick figure:\n\
eight wrong letters lose, finding every letter wins.")
  # The libraries come from dpkg-shlibdeps. Qt finds its window system plugin at run time,
  # so that package is named here, with the fonts that stand in for the Windows fonts the
  # windows ask for (dist/fonts.txt).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  list(JOIN FONT_DEPENDS ", " font_depends)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, ${font_depends}")
  list(JOIN FONT_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
endif()
include(CPack)
