// The table panel's worker: table.js, which the page starts as a Web Worker,
// runs the table program's run off the page's thread, so that the page goes
// on answering while a large table is read. The page sends each run as
// { bytes, name, arguments, ground } (ground: the DEM's and the map's files,
// table_ground_worker.js) and receives { bytesRead } while the table is
// read, then { status, parts }; { ready } once the module runs, and
// { failed } if it cannot. Bundled after the module's loader, under the same
// syntax limits as page.js.
let waiting = null;  // a run sent before the module was ready
let ready = false;

// A UTF-8 text in the module's memory, which the caller frees; 0 for an
// empty one.
function moduleText(value) {
  if (value === "") return 0;
  const bytes = new TextEncoder().encode(value);
  const at = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, at);
  HEAPU8[at + bytes.length] = 0;
  return at;
}

// Part `number` of the last run (quillomar_table_part), copied out of the
// module's memory.
function runPart(number) {
  const size = _malloc(4);
  const at = _quillomar_table_part(number, size);
  const bytes = HEAPU8.slice(at, at + HEAP32[size >> 2]);
  _free(size);
  return bytes;
}

function runTable(request) {
  if (request.decoded) giveGround(request.decoded);
  const bytes = _malloc(Math.max(request.bytes.length, 1));
  HEAPU8.set(request.bytes, bytes);
  const name = moduleText(request.name);
  const args = moduleText(request.arguments);
  const status = _quillomar_table_run(bytes, request.bytes.length, name, args);
  [bytes, name, args].forEach((at) => _free(at));
  const parts = [0, 1, 2, 3, 4, 5, 6, 7].map(runPart);
  postMessage({ status: status, parts: parts }, parts.map((part) => part.buffer));
}

onmessage = (event) => {
  decodeGround(event.data).then((decoded) => {
    event.data.decoded = decoded;
    if (ready) runTable(event.data);
    else waiting = event.data;
  });
};

Module.onRuntimeInitialized = () => {
  ready = true;
  postMessage({ ready: true });
  if (waiting) runTable(waiting);
  waiting = null;
};

// Its WebAssembly could not be fetched or compiled: offline, say, before the
// service worker kept it.
Module.onAbort = (what) => postMessage({ failed: String(what) });
