# Programs look for the cooked assets in ../share/glassrings/assets, beside their own folder.
set(cooked_assets ${CMAKE_BINARY_DIR}/share/glassrings/assets)
add_custom_target(assets ALL COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${cooked_assets})
