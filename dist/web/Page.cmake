# The page's style and the fonts it ships, staged into the site: its page.css the windows'
# style (toolkit/web/Desktop.css) and the site's own after it; each font of the fonts' table
# (dist/fonts.txt) cut at build time to its characters, as WOFF2, by fontTools, with its
# package's copyright file beside it as the licence, and fonts.css naming them. The files the
# page loads are listed in the global property BUKVAREYA_SITE_FILES, for the service worker.
set(PAGE_OUTPUTS)
set(PAGE_FILES)
set(PAGE_STYLES ${PROJECT_SOURCE_DIR}/toolkit/web/Desktop.css ${CMAKE_CURRENT_LIST_DIR}/page.css)
add_custom_command(OUTPUT ${SITE}/page.css
  COMMAND ${CMAKE_COMMAND} -E cat ${PAGE_STYLES} > ${SITE}/page.css
  DEPENDS ${PAGE_STYLES})
list(APPEND PAGE_OUTPUTS ${SITE}/page.css)

set(fonts_css "/* Written by dist/web/Page.cmake from dist/fonts.txt. */\n")
set(cut_files)
set(packages_seen)
foreach(i IN LISTS FONT_PAGE)
  set(font ${FONT_PAGE_${i}_FILE})
  set(set ${FONT_PAGE_${i}_SET})
  get_filename_component(name ${font} NAME_WE)
  string(APPEND fonts_css "@font-face { font-family: \"${FONT_PAGE_${i}_FAMILY}\"; "
    "src: url(${name}.woff2) format(\"woff2\");")
  if(NOT FONT_PAGE_${i}_WEIGHT STREQUAL "normal")
    string(APPEND fonts_css " font-weight: ${FONT_PAGE_${i}_WEIGHT};")
  endif()
  if(NOT set STREQUAL "text")
    string(APPEND fonts_css " unicode-range: ${FONT_CHARACTERS_${set}};")
  endif()
  string(APPEND fonts_css " }\n")
  if(NOT font IN_LIST cut_files)
    list(APPEND cut_files ${font})
    set(cut ${SITE}/fonts/${name}.woff2)
    add_custom_command(OUTPUT ${cut}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SITE}/fonts
      COMMAND ${PYTHON3} -m fontTools.subset ${font} --unicodes=${FONT_CHARACTERS_${set}}
        --flavor=woff2 --output-file=${cut} --drop-tables+=FFTM --no-hinting
      DEPENDS ${font} VERBATIM)
    list(APPEND PAGE_OUTPUTS ${cut})
    list(APPEND PAGE_FILES fonts/${name}.woff2)
  endif()
  set(package ${FONT_PAGE_${i}_PACKAGE})
  if(NOT package IN_LIST packages_seen)
    list(APPEND packages_seen ${package})
    add_custom_command(OUTPUT ${SITE}/fonts/${package}.copyright
      COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${package}/copyright
        ${SITE}/fonts/${package}.copyright
      DEPENDS /usr/share/doc/${package}/copyright)
    list(APPEND PAGE_OUTPUTS ${SITE}/fonts/${package}.copyright)
  endif()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/fonts.css CONTENT "${fonts_css}")
add_custom_command(OUTPUT ${SITE}/fonts/fonts.css
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/fonts.css ${SITE}/fonts/fonts.css
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/fonts.css)
list(APPEND PAGE_OUTPUTS ${SITE}/fonts/fonts.css)
add_custom_target(web_page ALL DEPENDS ${PAGE_OUTPUTS})
set_property(GLOBAL APPEND PROPERTY BUKVAREYA_SITE_FILES page.css fonts/fonts.css ${PAGE_FILES})
