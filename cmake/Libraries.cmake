find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET
    sdl2 egl glesv2 bullet openal freetype2 sqlite3 pugixml stb fmt spdlog libmd)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE
    PkgConfig::packages Boost::headers glm::glm nlohmann_json::nlohmann_json Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL EGL_NO_X11)

# GCC's own library gives the frames of a logged call stack their names.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_libraries(libraries INTERFACE backtrace)
endif()
