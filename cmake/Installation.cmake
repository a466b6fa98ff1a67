# `cmake --install` lays out a self-contained program folder: both programs with the definitions, the help
# page and the music beside them, where they look for them. Around it: a command for each program in bin,
# the menu entries, the icon and the screensaver's description for xscreensaver.
set(MORV_PROGRAMMORDNER lib/morvellanquist)
set(MORV_INSTALL_BAU ${CMAKE_BINARY_DIR}/install)

install(TARGETS morvellanquist morvquilsaver RUNTIME DESTINATION ${MORV_PROGRAMMORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/resources/Help.html ${MORV_INSTALL_INI} DESTINATION ${MORV_PROGRAMMORDNER})

# The music may be in the build output or among the resources; the first place that holds it counts, at
# the time of the install.
set(code [[
foreach(musik "@CMAKE_RUNTIME_OUTPUT_DIRECTORY@/Audio.mp3" "@PROJECT_SOURCE_DIR@/resources/Audio.mp3")
  if(EXISTS "${musik}")
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/@MORV_PROGRAMMORDNER@" TYPE FILE FILES "${musik}")
    break()
  endif()
endforeach()
]])
string(CONFIGURE "${code}" code @ONLY)
install(CODE "${code}")

# The commands are relative links into the program folder: a program finds its folder through the real
# path of its executable, whichever link started it.
foreach(programm morvellanquist morvquilsaver)
  file(MAKE_DIRECTORY ${MORV_INSTALL_BAU}/bin)
  file(CREATE_LINK ../${MORV_PROGRAMMORDNER}/${programm} ${MORV_INSTALL_BAU}/bin/${programm} SYMBOLIC)
  install(FILES ${MORV_INSTALL_BAU}/bin/${programm} DESTINATION bin)
endforeach()

# Menu entries name the commands by their full path, which is known only when the prefix is: at install.
# They are written straight into the destination, so that the install writes nothing into the build folder
# (a user may install a build made by another), and are listed among the installed files for removal.
set(code [[
foreach(eintrag morvellanquist morvquilsaver)
  set(BINDIR "${CMAKE_INSTALL_PREFIX}/bin")
  file(READ "@PROJECT_SOURCE_DIR@/resources/desktop/${eintrag}.desktop.in" vorlage)
  string(CONFIGURE "${vorlage}" inhalt @ONLY)
  set(ziel "${CMAKE_INSTALL_PREFIX}/share/applications/${eintrag}.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${ziel}")
  file(WRITE "$ENV{DESTDIR}${ziel}" "${inhalt}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${ziel}")
endforeach()
]])
string(CONFIGURE "${code}" code @ONLY)
install(CODE "${code}")

install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/logo.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME morvellanquist.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/morvquilsaver.xml DESTINATION share/xscreensaver/config)
