# The browser build: the program linked for the page, its preloaded resources and the page's
# folder (site/), ready for any static web host.
set(PEEKWORD_WEB_DATA "" CACHE PATH "Resources prepared for the page by tools/web-pack")
# The makers' collector the page sends the analytics records to (scripts/web --collector); empty:
# they stay on the device. It goes into the page's analytics.json.
set(PEEKWORD_COLLECTOR "" CACHE STRING "The makers' collector (http:// or https://) of the browser build")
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
  # The program is optimised for size once more as a whole (the page downloads it).
  -Oz
  -sALLOW_MEMORY_GROWTH=1
  # The page makes the program's WebGL context while the program downloads (web/index.html).
  -sGL_PREINITIALIZED_CONTEXT=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -lidbfs.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_funcs}"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  # (SHELL: keeps each option with its file: the build tools drop repeated options otherwise.)
  "SHELL:--pre-js ${web_dir}/notices.js"
  "SHELL:--pre-js ${web_dir}/writer.js"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--pre-js ${web_dir}/access.js"
  "SHELL:--pre-js ${web_dir}/rest.js"
  "SHELL:--pre-js ${web_dir}/pictures-wanted.js"
  "SHELL:--pre-js ${web_dir}/upload.js"
  --preload-file "${PEEKWORD_WEB_DATA}/core@/resources")
set_property(TARGET peekword APPEND PROPERTY LINK_DEPENDS
  "${web_dir}/notices.js" "${web_dir}/writer.js" "${web_dir}/pre.js" "${web_dir}/access.js"
  "${web_dir}/rest.js" "${web_dir}/pictures-wanted.js" "${web_dir}/upload.js"
  "${PEEKWORD_WEB_DATA}/stamp")

# site/: the page, the program, its data, the picture packages, the app's manifest and icons, the
# notices' font and the collector's analytics.json; assembled again whenever any of them changes.
set(site_icons icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png apple-touch-icon.png
  favicon-32.png)
list(TRANSFORM site_icons PREPEND "${PEEKWORD_WEB_DATA}/icons/")
set(site_stamp "${CMAKE_BINARY_DIR}/site.stamp")
add_custom_command(OUTPUT "${site_stamp}"
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site -DWEB_DIR=${web_dir} -DCOLLECTOR=${PEEKWORD_COLLECTOR}
          -DPROGRAM_DIR=$<TARGET_FILE_DIR:peekword> -DWEB_DATA=${PEEKWORD_WEB_DATA}
          -P ${web_dir}/site.cmake
  COMMAND ${CMAKE_COMMAND} -E touch "${site_stamp}"
  DEPENDS peekword "${web_dir}/site.cmake" "${web_dir}/index.html" "${web_dir}/sw.js"
          "${web_dir}/manifest.webmanifest" "${PEEKWORD_WEB_DATA}/stamp" ${site_icons}
  VERBATIM)
add_custom_target(site ALL DEPENDS "${site_stamp}")
