# Writes FOLDER/service-worker.js from TEMPLATE, naming the page itself and the
# FILES it keeps, with the digest of all of them, so that the service worker
# changes whenever one of them does.
file(SHA256 ${FOLDER}/index.html digests)
set(quoted "\"./\"")
foreach(file IN LISTS FILES)
  file(SHA256 ${FOLDER}/${file} digest)
  string(APPEND digests "${digest}")
  string(APPEND quoted ", \"${file}\"")
endforeach()
string(SHA256 PAGE_DIGEST "${digests}")
string(SUBSTRING ${PAGE_DIGEST} 0 16 PAGE_DIGEST)
set(PAGE_FILES "${quoted}")
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
