# The game finds its assets from where the program is, so the prefix may be anywhere and may be moved. Players get the
# program without its symbols, which only a developer's build needs.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS glassrings DESTINATION bin)
install(DIRECTORY ${cooked_assets} DESTINATION share/glassrings)
install(FILES assets/Image/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME glassrings.svg)

# The desktop entry names the program by its full path, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${CMAKE_SOURCE_DIR}/cmake/glassrings.desktop.in\" \"${CMAKE_BINARY_DIR}/glassrings.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/glassrings.desktop DESTINATION share/applications)
