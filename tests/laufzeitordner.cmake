# cmake -DORDNER=... -P laufzeitordner.cmake: the tests' runtime folder, there and the user's alone, as a
# runtime folder must be.
file(MAKE_DIRECTORY "${ORDNER}")
file(CHMOD "${ORDNER}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
