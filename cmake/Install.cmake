# `cmake --install` puts the three programs and the depot side by side in one application folder, as they lie in the
# build's bin/: each program finds the depot and the others beside its own file. The commands in bin/ are links into
# that folder, and the launcher gets a desktop entry and an icon.

set(CLIPWRIGHT_APP_DIR lib/clipwright CACHE STRING "The application folder, below the install prefix")

install(TARGETS Brendle Zarnel Tolvik RUNTIME DESTINATION ${CLIPWRIGHT_APP_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/depot/ DESTINATION ${CLIPWRIGHT_APP_DIR}/Depot
    PATTERN CMakeLists.txt EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/resources/images/brand/icon.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME clipwright.svg)

# The links and the entry are made when installing, so that they follow a prefix given to `cmake --install`.
install(CODE "
    set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(MAKE_DIRECTORY \"\${root}/bin\")
    foreach(program Brendle Zarnel Tolvik)
        message(STATUS \"Installing: \${root}/bin/\${program}\")
        file(CREATE_LINK ../${CLIPWRIGHT_APP_DIR}/\${program} \"\${root}/bin/\${program}\" SYMBOLIC)
    endforeach()
    set(CLIPWRIGHT_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CLIPWRIGHT_APP_DIR}/Brendle\")
    message(STATUS \"Installing: \${root}/share/applications/clipwright.desktop\")
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/desktop/clipwright.desktop.in\"
        \"\${root}/share/applications/clipwright.desktop\" @ONLY)
")
