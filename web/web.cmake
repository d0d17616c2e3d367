# The browser build: the program linked for the page, its preloaded resources and the page's
# folder (site/), ready for any static web host.
set(PEEKWORD_WEB_DATA "" CACHE PATH "Resources prepared for the page by tools/web-pack")
if(NOT PEEKWORD_WEB_DATA OR NOT EXISTS "${PEEKWORD_WEB_DATA}/core")
  message(FATAL_ERROR "PEEKWORD_WEB_DATA must name the output of tools/web-pack (scripts/web does this)")
endif()

set_target_properties(peekword PROPERTIES SUFFIX ".js")
# Library functions the page needs that nothing in the program names: SDL's audio resumes the
# browser's suspended audio at the first touch, and SDL calls back through dynCall. (A file, since
# a '$' on the command line does not survive the build tools.)
set(library_funcs "${CMAKE_BINARY_DIR}/library-funcs.json")
file(WRITE "${library_funcs}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(web_dir "${CMAKE_SOURCE_DIR}/web")
target_link_options(peekword PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -lidbfs.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  --pre-js "${web_dir}/pre.js"
  --preload-file "${PEEKWORD_WEB_DATA}/core@/resources")
set_property(TARGET peekword APPEND PROPERTY LINK_DEPENDS "${web_dir}/pre.js" "${PEEKWORD_WEB_DATA}/stamp")

# site/: the page, the program, its data and the picture packages.
add_custom_command(TARGET peekword POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site -DWEB_DIR=${web_dir}
          -DPROGRAM_DIR=$<TARGET_FILE_DIR:peekword> -DPICTURES=${PEEKWORD_WEB_DATA}/pictures
          -P ${web_dir}/site.cmake
  VERBATIM)
