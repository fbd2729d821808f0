# The browser build's libraries: SDL2, SDL2_mixer, Bullet and pugixml as
# scripts/build-web-deps.sh leaves them, and Debian's header-only libraries.
set(PINDRAKE_WEB_DEPS ${CMAKE_SOURCE_DIR}/build/web-deps/prefix CACHE PATH "where build-web-deps.sh installed the web libraries")
foreach(lib SDL2 SDL2_mixer BulletDynamics BulletCollision LinearMath pugixml)
  if(NOT EXISTS ${PINDRAKE_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "lib${lib}.a is not in ${PINDRAKE_WEB_DEPS}/lib: run scripts/build-web-deps.sh first")
  endif()
endforeach()

# Debian's glm, nlohmann-json and stb, without the rest of the host's headers.
set(hosted ${CMAKE_BINARY_DIR}/hosted-include)
file(MAKE_DIRECTORY ${hosted})
foreach(dir glm nlohmann)
  file(CREATE_LINK /usr/include/${dir} ${hosted}/${dir} SYMBOLIC)
endforeach()
file(CREATE_LINK /usr/include/stb ${hosted}/stb SYMBOLIC)

# stb's implementation, which Debian ships compiled for the host only.
add_library(pindrake_web_stb STATIC ${CMAKE_SOURCE_DIR}/cmake/web/StbImplementation.c)
target_include_directories(pindrake_web_stb SYSTEM PRIVATE ${hosted}/stb)

add_library(pindrake_thirdparty INTERFACE)
# Ours before the toolchain's built-in SDL 1 headers.
target_include_directories(pindrake_thirdparty SYSTEM BEFORE INTERFACE
  ${PINDRAKE_WEB_DEPS}/include/SDL2 ${PINDRAKE_WEB_DEPS}/include ${PINDRAKE_WEB_DEPS}/include/bullet
  ${hosted} ${hosted}/stb)
target_link_libraries(pindrake_thirdparty INTERFACE
  ${PINDRAKE_WEB_DEPS}/lib/libSDL2_mixer.a ${PINDRAKE_WEB_DEPS}/lib/libSDL2.a
  ${PINDRAKE_WEB_DEPS}/lib/libBulletDynamics.a ${PINDRAKE_WEB_DEPS}/lib/libBulletCollision.a
  ${PINDRAKE_WEB_DEPS}/lib/libLinearMath.a ${PINDRAKE_WEB_DEPS}/lib/libpugixml.a pindrake_web_stb)
target_compile_definitions(pindrake_thirdparty INTERFACE GLM_FORCE_SILENT_WARNINGS)
