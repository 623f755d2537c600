# Sourced by the scripts that build for the browser: what Debian's emscripten
# needs from the environment. Its optimizer loads acorn, which Debian keeps in
# its own Node folder.
export NODE_PATH=/usr/share/nodejs
