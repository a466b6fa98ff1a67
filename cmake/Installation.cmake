# `cmake --install` lays out a self-contained program folder: both programs with the definitions, the help
# page and the music beside them, where they look for them. Around it: a command for each program in bin,
# the menu entries, the icon and the screensaver's description for xscreensaver. The program folder keeps
# the list of what the install put under the prefix and the script that removes it again; the install writes
# nothing into the build folder (a user may install a build another made, root one of a user's).
#
# Included last in the top-level CMakeLists.txt: its last rule ends the install script.
set(MORV_PROGRAMMORDNER lib/morvellanquist)
set(MORV_INSTALL_BAU ${CMAKE_BINARY_DIR}/install)
option(MORV_INSTALL_STRIP "Install the programs without their debug information" ON)

# The modes of what the install makes, whatever the umask: folders and programs, and data.
set(MORV_ORDNERRECHTE OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(MORV_DATENRECHTE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Every folder the install puts a file in; of these and the folders above them, the ones the install makes
# are listed, so that the uninstall removes them again once they are empty.
set(MORV_INSTALL_ORDNER ${MORV_PROGRAMMORDNER} bin share/applications share/icons/hicolor/scalable/apps
  share/xscreensaver/config)

# Before anything is copied: where the install goes, what is there already, and what an earlier install here
# listed.
set(code [[
# A relative prefix is taken from the folder where the install runs, as CMake's own copy takes it, and "..",
# "." and doubled slashes are taken out: the copy, the list and the menu entries then name the same places.
# An empty prefix, as CMake leaves "/", is the root.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "")
  get_filename_component(CMAKE_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
endif()
set(MORV_PRAEFIX "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# CMake's lists split at ";" and the list of what is installed has a line a path: such a prefix would be
# installed but not listed, and the uninstall would leave it all. Refused before anything is copied.
if(MORV_PRAEFIX MATCHES "[;\n]")
  message(FATAL_ERROR "The install's place may not hold a \";\" or a line break: ${MORV_PRAEFIX}")
endif()
# The part of `pfad` below the folder `praefix` in `ergebnis`, which is unset where `pfad` lies elsewhere.
function(morv_unter_praefix praefix pfad ergebnis)
  string(LENGTH "${praefix}/" laenge)
  string(SUBSTRING "${pfad}" 0 ${laenge} anfang)
  if(anfang STREQUAL "${praefix}/")
    string(SUBSTRING "${pfad}" ${laenge} -1 relativ)
    set(${ergebnis} "${relativ}" PARENT_SCOPE)
  else()
    unset(${ergebnis} PARENT_SCOPE)
  endif()
endfunction()
set(MORV_LISTE "@MORV_PROGRAMMORDNER@/installed-files")
# The programs' debug information is most of their size and of no use to their users.
set(MORV_STRIP "@MORV_INSTALL_STRIP@")
if(MORV_STRIP AND NOT DEFINED CMAKE_INSTALL_DO_STRIP)
  set(CMAKE_INSTALL_DO_STRIP 1)
endif()
# The folders this install makes, the prefix and those above it included: they get their modes at the end,
# as the umask leaves them to the folders CMake makes.
set(MORV_NEUE_ORDNER)
foreach(ordner @MORV_INSTALL_ORDNER@)
  set(ordner "${MORV_PRAEFIX}/${ordner}")
  while(NOT ordner STREQUAL "" AND NOT EXISTS "${ordner}" AND NOT IS_SYMLINK "${ordner}")
    list(APPEND MORV_NEUE_ORDNER "${ordner}")
    get_filename_component(ordner "${ordner}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES MORV_NEUE_ORDNER)
# An earlier install here may have made folders that are there now, or put files there that this one doesn't:
# they stay on the list while they are there.
set(MORV_EINTRAEGE)
if(EXISTS "${MORV_PRAEFIX}/${MORV_LISTE}")
  file(STRINGS "${MORV_PRAEFIX}/${MORV_LISTE}" vorher)
  foreach(eintrag IN LISTS vorher)
    if(EXISTS "${MORV_PRAEFIX}/${eintrag}")
      list(APPEND MORV_EINTRAEGE "${eintrag}")
    endif()
  endforeach()
endif()
# A packager's staged install (DESTDIR) starts from an empty folder, which tells nothing of what the target
# system has: of the folders, only the program's own is listed then.
if("$ENV{DESTDIR}" STREQUAL "")
  foreach(ordner IN LISTS MORV_NEUE_ORDNER)
    morv_unter_praefix("${MORV_PRAEFIX}" "${ordner}/" relativ)
    if(relativ STREQUAL "")
      list(APPEND MORV_EINTRAEGE ./)
    elseif(DEFINED relativ)
      list(APPEND MORV_EINTRAEGE "${relativ}")
    endif()
  endforeach()
else()
  list(FILTER MORV_EINTRAEGE EXCLUDE REGEX "/$")
endif()
]])
string(CONFIGURE "${code}" code @ONLY)
install(CODE "${code}")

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
# They are written straight into the destination and listed among the installed files. A value of a menu
# entry holds a backslash, tab, newline and return as \\, \t, \n and \r; TryExec is such a value. Exec is a
# command line read from such a value: the path is quoted, with ", `, $ and \ inside the quotes behind a
# backslash, and a literal % doubled, as a launcher takes %c and the like for what it fills in.
set(code [[
function(morv_als_wert text ergebnis)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()
set(befehle "${CMAKE_INSTALL_PREFIX}/bin")
string(REPLACE "%" "%%" befehle "${befehle}")
foreach(zeichen "\\" "\"" "`" "$")
  string(REPLACE "${zeichen}" "\\${zeichen}" befehle "${befehle}")
endforeach()
morv_als_wert("${befehle}" BINDIR_IN_EXEC)
morv_als_wert("${CMAKE_INSTALL_PREFIX}/bin" BINDIR)
foreach(eintrag morvellanquist morvquilsaver)
  file(READ "@PROJECT_SOURCE_DIR@/resources/desktop/${eintrag}.desktop.in" vorlage)
  string(CONFIGURE "${vorlage}" inhalt @ONLY)
  set(ziel "${CMAKE_INSTALL_PREFIX}/share/applications/${eintrag}.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${ziel}")
  file(WRITE "$ENV{DESTDIR}${ziel}" "${inhalt}")
  file(CHMOD "$ENV{DESTDIR}${ziel}" PERMISSIONS @MORV_DATENRECHTE@)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${ziel}")
endforeach()
]])
string(CONFIGURE "${code}" code @ONLY)
install(CODE "${code}")

install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/logo.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME morvellanquist.svg)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/morvquilsaver.xml DESTINATION share/xscreensaver/config)

# The uninstall finds the prefix from its own place in the program folder.
file(RELATIVE_PATH MORV_ZUM_PRAEFIX /${MORV_PROGRAMMORDNER} /)
configure_file(${PROJECT_SOURCE_DIR}/resources/install/uninstall.in ${MORV_INSTALL_BAU}/uninstall @ONLY)
install(PROGRAMS ${MORV_INSTALL_BAU}/uninstall DESTINATION ${MORV_PROGRAMMORDNER})

# Last: the list of everything installed, relative to the prefix, files first, then folders, the deepest
# first, as the uninstall takes them. CMake would next write its own list into the build folder, where an
# install as root leaves a file the user's next install can't replace; the list in the program folder takes
# its place, so the install script ends here.
set(code [[
foreach(datei IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  morv_unter_praefix("${CMAKE_INSTALL_PREFIX}" "${datei}" relativ)
  if(DEFINED relativ)
    list(APPEND MORV_EINTRAEGE "${relativ}")
  endif()
endforeach()
list(APPEND MORV_EINTRAEGE "${MORV_LISTE}" "@MORV_PROGRAMMORDNER@/")
list(REMOVE_DUPLICATES MORV_EINTRAEGE)
set(dateien ${MORV_EINTRAEGE})
list(FILTER dateien EXCLUDE REGEX "/$")
list(SORT dateien)
set(ordner ${MORV_EINTRAEGE})
list(FILTER ordner INCLUDE REGEX "/$")
list(SORT ordner ORDER DESCENDING)
string(JOIN "\n" inhalt ${dateien} ${ordner})
message(STATUS "Installing: ${MORV_PRAEFIX}/${MORV_LISTE}")
file(WRITE "${MORV_PRAEFIX}/${MORV_LISTE}" "${inhalt}\n")
file(CHMOD "${MORV_PRAEFIX}/${MORV_LISTE}" PERMISSIONS @MORV_DATENRECHTE@)
# What the install made is for every user, whatever the umask: CMake gives the files it copies their modes,
# but the folders it makes, and the files written here, have what the umask leaves.
foreach(eintrag IN LISTS ordner)
  list(APPEND MORV_NEUE_ORDNER "${MORV_PRAEFIX}/${eintrag}")
endforeach()
foreach(neu IN LISTS MORV_NEUE_ORDNER)
  if(IS_DIRECTORY "${neu}" AND NOT IS_SYMLINK "${neu}")
    file(CHMOD "${neu}" PERMISSIONS @MORV_ORDNERRECHTE@)
  endif()
endforeach()
return()
]])
string(CONFIGURE "${code}" code @ONLY)
install(CODE "${code}")
