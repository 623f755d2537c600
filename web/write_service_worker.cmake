# Writes FOLDER/service-worker.js from TEMPLATE, naming the page itself and the
# FILES it keeps, the TABLE_FILES of the table panel, which it fetches in
# the background, and the panel's GEODATA_FILES, which it keeps once
# fetched, with the digest of all of them, so that the service worker
# changes whenever one of them does.
file(SHA256 ${FOLDER}/index.html digests)

# Sets `quoted` to the files named in JavaScript's quotes, comma-separated,
# and adds their digests to `digests`.
macro(quote_files quoted)
  set(${quoted} "")
  foreach(file IN ITEMS ${ARGN})
    file(SHA256 ${FOLDER}/${file} digest)
    string(APPEND digests "${digest}")
    list(APPEND ${quoted} "\"${file}\"")
  endforeach()
  list(JOIN ${quoted} ", " ${quoted})
endmacro()
quote_files(PAGE_FILES ${FILES})
set(PAGE_FILES "\"./\", ${PAGE_FILES}")
quote_files(TABLE_FILES ${TABLE_FILES})
quote_files(GEODATA_FILES ${GEODATA_FILES})
string(SHA256 PAGE_DIGEST "${digests}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
