file(GLOB_RECURSE cooking_sources CONFIGURE_DEPENDS tools/cook/*.cpp)
list(FILTER cooking_sources EXCLUDE REGEX "/main.cpp$")
add_library(cooking STATIC ${cooking_sources})
target_include_directories(cooking PUBLIC tools)
target_link_libraries(cooking PUBLIC libraries)

add_executable(cook tools/cook/main.cpp)
target_link_libraries(cook PRIVATE cooking)

# The Latin faces are copied as they are; the Chinese one is cut down to the characters that the game can show.
foreach(font Quicksand-Medium.ttf Quicksand-Bold.ttf wqy-microhei.ttc)
    find_file(font_${font} ${font} REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/quicksand truetype/wqy quicksand wqy-microhei wenquanyi/wqy-microhei TTF)
endforeach()
# The system's own, which has the font library that scripts/setup installs.
find_program(system_python python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${system_python} -c "import fontTools.subset" RESULT_VARIABLE no_font_library
    OUTPUT_QUIET ERROR_QUIET)
if(no_font_library)
    message(FATAL_ERROR "${system_python} has no font library (fontTools) to cut the Chinese face with: install "
        "python3-fonttools, which scripts/setup does on Debian, or your system's package of fontTools")
endif()
file(GLOB_RECURSE texts CONFIGURE_DEPENDS assets/*.json assets/*.txt src/*.cpp src/*.h)
set(chinese_face ${CMAKE_BINARY_DIR}/fonts/wqy-microhei.ttf)
add_custom_command(OUTPUT ${chinese_face}
    COMMAND ${system_python} ${CMAKE_SOURCE_DIR}/tools/fonts/cut-face.py ${font_wqy-microhei.ttc} ${chinese_face} ${texts}
    DEPENDS tools/fonts/cut-face.py ${font_wqy-microhei.ttc} ${texts}
    COMMENT "Cutting the Chinese face")
set(fonts ${font_Quicksand-Medium.ttf} ${font_Quicksand-Bold.ttf} ${chinese_face})

# Programs look for the cooked assets in ../share/glassrings/assets, beside their own folder. The cooker itself works
# out what is out of date, so it runs in every build.
set(cooked_assets ${CMAKE_BINARY_DIR}/share/glassrings/assets)
set(cooked_fixtures ${CMAKE_BINARY_DIR}/share/glassrings/fixtures)
add_custom_target(assets ALL
    COMMAND cook ${CMAKE_SOURCE_DIR}/assets ${cooked_assets} ${fonts}
    COMMAND cook ${CMAKE_SOURCE_DIR}/tests/fixtures/assets ${cooked_fixtures}
    DEPENDS ${chinese_face}
    COMMENT "Cooking assets")
