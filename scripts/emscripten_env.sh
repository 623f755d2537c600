# Sourced by the scripts that build for the browser: sets up Debian's
# emscripten as Qt expects to find it.
#
# Qt looks for an emscripten SDK folder ($EMSDK, whose .emscripten names
# upstream/emscripten) and runs upstream/emscripten/emcc there; a folder of
# links to Debian's emscripten in the user's cache stands in for it.
EMSDK=${XDG_CACHE_HOME:-$HOME/.cache}/quillomar/emsdk
if [ ! -x "$EMSDK/upstream/emscripten/emcc" ]; then
  mkdir -p "$EMSDK/upstream/emscripten"
  for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -sfn "$entry" "$EMSDK/upstream/emscripten/"
  done
  for tool in emcc em++ emar emranlib em-config; do
    ln -sfn "/usr/bin/$tool" "$EMSDK/upstream/emscripten/$tool"
  done
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten"
fi
export EMSDK
# emcc's optimizer loads acorn, which Debian keeps in its own Node folder.
export NODE_PATH=/usr/share/nodejs
