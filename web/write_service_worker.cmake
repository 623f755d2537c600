# Writes FOLDER/service-worker.js from TEMPLATE, naming the page's FILES and
# their digest, so that the service worker changes whenever one of them does.
set(digests "")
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
