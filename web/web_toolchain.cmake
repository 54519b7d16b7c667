# The browser build's libraries: built from Debian's source packages by tools/web/deps.sh into
# build-web/deps (a link to the cache). Emscripten's toolchain finds packages only below its root
# paths, so the folder is added to them. Sound is emscripten's own OpenAL (Web Audio).
set(VOSKARI_WEB_DEPS ${CMAKE_CURRENT_SOURCE_DIR}/build-web/deps CACHE PATH "The web build's libraries (tools/web/deps.sh)")
if(NOT EXISTS ${VOSKARI_WEB_DEPS}/done)
  message(FATAL_ERROR "No web libraries in ${VOSKARI_WEB_DEPS}: run bash tools/web.sh, which builds them first")
endif()
get_filename_component(VOSKARI_WEB_DEPS_REAL ${VOSKARI_WEB_DEPS} REALPATH)
list(APPEND CMAKE_FIND_ROOT_PATH ${VOSKARI_WEB_DEPS_REAL})
list(APPEND CMAKE_PREFIX_PATH ${VOSKARI_WEB_DEPS_REAL})

# Emscripten's own SDL (1, or its downloading port) must stay out: the SDL2 above is the one.
# The game uses exceptions; emscripten's prebuilt libc++ has them.
add_compile_options(-sUSE_SDL=0 -fexceptions -Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/web/compat)
add_link_options(-sUSE_SDL=0 -fexceptions)

set(OPENAL_LIBRARY "-lopenal" CACHE STRING "" FORCE)

# Emscripten's own package files for SDL2 (its downloading port) are below its root too: each
# package is taken from the folder above by name.
set(SDL2_DIR ${VOSKARI_WEB_DEPS_REAL}/lib/cmake/SDL2 CACHE PATH "" FORCE)
set(SDL2_image_DIR ${VOSKARI_WEB_DEPS_REAL}/lib/cmake/SDL2_image CACHE PATH "" FORCE)
set(SDL2_ttf_DIR ${VOSKARI_WEB_DEPS_REAL}/lib/cmake/SDL2_ttf CACHE PATH "" FORCE)
set(box2d_DIR ${VOSKARI_WEB_DEPS_REAL}/lib/cmake/box2d CACHE PATH "" FORCE)
set(nlohmann_json_DIR ${VOSKARI_WEB_DEPS_REAL}/share/cmake/nlohmann_json CACHE PATH "" FORCE)

# Only static libraries were built: the game links to them by the names of the shared ones.
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image was built with its own stb loader for PNG, but its package file asks for libpng all
# the same; nothing links to it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf)
  if(NOT TARGET ${lib} AND TARGET ${lib}-static)
    add_library(${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib} INTERFACE ${lib}-static)
  endif()
endforeach()
