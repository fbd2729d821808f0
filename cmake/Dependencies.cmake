find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

# Third-party headers are system headers so their warnings do not drown ours.
add_library(pindrake_thirdparty INTERFACE)
target_include_directories(pindrake_thirdparty SYSTEM INTERFACE ${STB_INCLUDE_DIR} ${BULLET_INCLUDE_DIRS})
target_link_libraries(pindrake_thirdparty INTERFACE
  PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::BULLET PkgConfig::GLES PkgConfig::EGL
  PkgConfig::PUGIXML PkgConfig::STB glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(pindrake_thirdparty INTERFACE GLM_FORCE_SILENT_WARNINGS)
