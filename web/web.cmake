# The browser build's program (tools/web.sh): the same engine, game and app, with the browser's
# frame loop (app/web/), the content packed into voskari.data, and the page around it in web/.
set(VOSKARI_HOST_CONTENT "" CACHE PATH "The built content folder of a desktop build (tools/web.sh makes it)")
if(NOT EXISTS "${VOSKARI_HOST_CONTENT}/settings/scenes.json")
  message(FATAL_ERROR "VOSKARI_HOST_CONTENT='${VOSKARI_HOST_CONTENT}' is no built content folder: run bash tools/web.sh")
endif()

file(GLOB_RECURSE APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
list(FILTER APP_SOURCES EXCLUDE REGEX "/app/(main|balance)/")
add_library(voskari_app STATIC ${APP_SOURCES})
target_link_libraries(voskari_app PUBLIC voskari_game)
target_compile_definitions(voskari_app PUBLIC VOSKARI_CONTENT_DIR="/content")

add_executable(voskari app/main/main.cpp)
target_link_libraries(voskari PRIVATE voskari_app)
set_target_properties(voskari PROPERTIES SUFFIX ".js")
target_link_options(voskari PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_voskari_state_dump,_voskari_flush,_voskari_frame_stats,_voskari_script,_voskari_screen_rect,_voskari_focus,_voskari_read,_voskari_watch_dump,_voskari_screen"
  "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap,FS,UTF8ToString"
  "--preload-file=${VOSKARI_HOST_CONTENT}@/content"
  "--js-library=${CMAKE_CURRENT_SOURCE_DIR}/web/library_voskari.js")
set_property(TARGET voskari APPEND PROPERTY LINK_DEPENDS
  ${VOSKARI_HOST_CONTENT}/settings/scenes.json ${CMAKE_CURRENT_SOURCE_DIR}/web/library_voskari.js)
target_link_options(voskari PRIVATE "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js")
set_property(TARGET voskari APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js)
# The functions' names kept in the .wasm, for the browser's profiler (a larger download).
option(VOSKARI_WEB_PROFILING "Keep function names in the web build for profiling" OFF)
if(VOSKARI_WEB_PROFILING)
  target_link_options(voskari PRIVATE --profiling-funcs)
endif()
