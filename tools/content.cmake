# Lays out the built content folder: data files copied as they are, SVG art rasterised to PNG,
# sounds synthesised to WAV. The game reads only the built folder.
set(VOSKARI_BUILT_CONTENT ${CMAKE_BINARY_DIR}/content)
file(GLOB_RECURSE CONTENT_DATA CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/content/*.json
  ${CMAKE_CURRENT_SOURCE_DIR}/content/sections/*.tmj)
set(CONTENT_OUTPUTS)
foreach(src ${CONTENT_DATA})
  file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR}/content ${src})
  set(out ${VOSKARI_BUILT_CONTENT}/${rel})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out} DEPENDS ${src} VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${out})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/art.cmake OPTIONAL)


# The UI font, from Debian's fonts-dejavu-core.
find_file(VOSKARI_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(VOSKARI_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT VOSKARI_FONT OR NOT VOSKARI_FONT_BOLD)
  message(FATAL_ERROR "DejaVu fonts not found: install fonts-dejavu-core")
endif()
foreach(font ${VOSKARI_FONT} ${VOSKARI_FONT_BOLD})
  get_filename_component(fname ${font} NAME)
  add_custom_command(OUTPUT ${VOSKARI_BUILT_CONTENT}/fonts/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy ${font} ${VOSKARI_BUILT_CONTENT}/fonts/${fname} DEPENDS ${font} VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${VOSKARI_BUILT_CONTENT}/fonts/${fname})
endforeach()

add_custom_target(voskari_content ALL DEPENDS ${CONTENT_OUTPUTS} ${ART_OUTPUTS} ${SOUND_OUTPUTS})
