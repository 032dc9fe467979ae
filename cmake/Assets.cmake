file(GLOB_RECURSE cooking_sources CONFIGURE_DEPENDS tools/cook/*.cpp)
list(FILTER cooking_sources EXCLUDE REGEX "/main.cpp$")
add_library(cooking STATIC ${cooking_sources})
target_include_directories(cooking PUBLIC tools)
target_link_libraries(cooking PUBLIC libraries)

add_executable(cook tools/cook/main.cpp)
target_link_libraries(cook PRIVATE cooking)

foreach(font Quicksand-Regular.ttf Quicksand-Medium.ttf Quicksand-Bold.ttf wqy-microhei.ttc)
    find_file(font_${font} ${font} REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/quicksand truetype/wqy quicksand wqy-microhei wenquanyi/wqy-microhei TTF)
    list(APPEND fonts ${font_${font}})
endforeach()

# Programs look for the cooked assets in ../share/glassrings/assets, beside their own folder. The cooker itself works
# out what is out of date, so it runs in every build.
set(cooked_assets ${CMAKE_BINARY_DIR}/share/glassrings/assets)
set(cooked_fixtures ${CMAKE_BINARY_DIR}/share/glassrings/fixtures)
add_custom_target(assets ALL
    COMMAND cook ${CMAKE_SOURCE_DIR}/assets ${cooked_assets} ${fonts}
    COMMAND cook ${CMAKE_SOURCE_DIR}/tests/fixtures/assets ${cooked_fixtures}
    COMMENT "Cooking assets")
