# Run by `cmake --install`: puts the game's entry in the desktop's menu, starting it from wherever it is
# installed, which need not be on the PATH. LORVANE_MENU_ENTRY names the entry, and LORVANE_MENU_COPY the
# file to make of it.
file(READ "${LORVANE_MENU_ENTRY}" text)
string(REPLACE "\nExec=lorvane\n" "\nExec=\"${CMAKE_INSTALL_PREFIX}/bin/lorvane\"\n" text "${text}")
file(WRITE "${LORVANE_MENU_COPY}" "${text}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${LORVANE_MENU_COPY}")
