# Art and sound for the built content folder (included by content.cmake).
#   ART_OUTPUTS:   content/sprites/NAME.svg rasterised to sprites/NAME.png at 4 pixels per game unit.
#   SOUND_OUTPUTS: sounds/NAME.wav for every name in content/sounds/sounds.list, synthesised by
#                  voskari_sfx (tools/sfx), 16-bit PCM mono 44100 Hz.

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR
    "rsvg-convert was not found. It rasterises the SVG art in content/sprites to PNG; "
    "install it (Debian package librsvg2-bin) and configure again.")
endif()

set(VOSKARI_PIXELS_PER_UNIT 4)
file(GLOB ART_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/content/sprites/*.svg)
set(ART_OUTPUTS)
foreach(src ${ART_SOURCES})
  get_filename_component(name ${src} NAME_WLE)
  set(out ${VOSKARI_BUILT_CONTENT}/sprites/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VOSKARI_BUILT_CONTENT}/sprites
    COMMAND ${RSVG_CONVERT} --zoom ${VOSKARI_PIXELS_PER_UNIT} --format png --output ${out} ${src}
    DEPENDS ${src}
    COMMENT "Rasterising sprite ${name}"
    VERBATIM)
  list(APPEND ART_OUTPUTS ${out})
endforeach()

# The sound synthesiser: standard library only, run at build time.
file(GLOB VOSKARI_SFX_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/sfx/*.cpp)
add_executable(voskari_sfx ${VOSKARI_SFX_SOURCES})

set(VOSKARI_SOUND_LIST ${CMAKE_CURRENT_SOURCE_DIR}/content/sounds/sounds.list)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOSKARI_SOUND_LIST})
file(STRINGS ${VOSKARI_SOUND_LIST} VOSKARI_SOUND_LINES)
set(VOSKARI_SOUNDS)
foreach(line ${VOSKARI_SOUND_LINES})
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[a-z0-9_]+$")
    message(FATAL_ERROR "${VOSKARI_SOUND_LIST}: '${line}' is not a sound name (lower case letters, digits and _ only)")
  endif()
  list(APPEND VOSKARI_SOUNDS ${line})
endforeach()

set(SOUND_OUTPUTS)
foreach(name ${VOSKARI_SOUNDS})
  list(APPEND SOUND_OUTPUTS ${VOSKARI_BUILT_CONTENT}/sounds/${name}.wav)
endforeach()
# One run writes every sound; it reports unknown names and stops the build.
add_custom_command(OUTPUT ${SOUND_OUTPUTS}
  COMMAND voskari_sfx ${VOSKARI_BUILT_CONTENT}/sounds ${VOSKARI_SOUNDS}
  DEPENDS voskari_sfx ${VOSKARI_SOUND_LIST}
  COMMENT "Synthesising sounds"
  VERBATIM)
