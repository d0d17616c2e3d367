# Assembles the page's folder (run by the build as a script): the page, the program, its data, the
# picture packages, the app's manifest and icons, the notices' font, analytics.json naming the makers'
# collector (COLLECTOR, empty for none), and the offline worker stamped
# with an id of this build's files. The program, its code, its data and the index of the level
# pictures go out gzip-compressed too (NAME.gz, which the page unpacks itself, so that they travel
# small from a host that compresses nothing); the page is stamped with the sizes of both forms, for
# its loading progress.
#   cmake -DSITE=... -DWEB_DIR=... -DPROGRAM_DIR=... -DWEB_DATA=... [-DCOLLECTOR=URL] -P site.cmake
file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}")
file(COPY "${WEB_DIR}/manifest.webmanifest" DESTINATION "${SITE}")
foreach(name peekword.js peekword.wasm peekword.data)
  file(COPY "${PROGRAM_DIR}/${name}" DESTINATION "${SITE}")
endforeach()
file(COPY "${WEB_DATA}/pictures/" DESTINATION "${SITE}/pictures")
set(sizes "")
foreach(name peekword.js peekword.wasm peekword.data pictures/index.json)
  # pigz's -11 is zopfli's search for the smallest stream the gzip format can carry (a few per cent
  # below gzip -9, unpacked by any gzip reader at the same speed); -n: no name or time inside, so
  # that the same program gives the same file.
  execute_process(COMMAND pigz -11 -n -c "${SITE}/${name}" OUTPUT_FILE "${SITE}/${name}.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "site: could not compress ${name}")
  endif()
  file(SIZE "${SITE}/${name}" plain)
  file(SIZE "${SITE}/${name}.gz" packed)
  string(APPEND sizes "\"${name}\": [${plain}, ${packed}], ")
endforeach()
string(REGEX REPLACE ", $" "" sizes "${sizes}")
file(READ "${WEB_DIR}/index.html" page)
string(REPLACE "@PROGRAM_SIZES@" "{${sizes}}" page "${page}")
file(WRITE "${SITE}/index.html" "${page}")
file(COPY "${WEB_DATA}/icons/" DESTINATION "${SITE}/icons")
# The collector's address as a JSON text (scripts/web lets through no quote, backslash or space).
if(COLLECTOR MATCHES "[\\\\\" \t\n]")
  message(FATAL_ERROR "site: the collector address '${COLLECTOR}' holds a quote, a backslash or a space")
endif()
file(WRITE "${SITE}/analytics.json" "{\"collector\": \"${COLLECTOR}\"}\n")
# The notices' font goes with its licence.
file(COPY "${WEB_DATA}/page-fonts/Comfortaa-Bold.ttf" "${WEB_DATA}/page-fonts/OFL.txt" DESTINATION "${SITE}/fonts")
set(id_text "")
file(GLOB_RECURSE site_files RELATIVE "${SITE}" "${SITE}/*")
list(SORT site_files)
foreach(f ${site_files})
  file(SHA1 "${SITE}/${f}" h)
  string(APPEND id_text "${f} ${h}\n")
endforeach()
file(SHA1 "${WEB_DIR}/sw.js" h)
string(APPEND id_text "sw.js ${h}\n")
string(SHA1 build_id "${id_text}")
string(SUBSTRING "${build_id}" 0 16 build_id)
file(READ "${WEB_DIR}/sw.js" worker)
string(REPLACE "@BUILD_ID@" "${build_id}" worker "${worker}")
file(WRITE "${SITE}/sw.js" "${worker}")
message(STATUS "site: ${SITE}")
