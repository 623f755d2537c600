// The table panel's side of its module: the file chosen or dropped and the
// options, as the command line's arguments, go to quillomar_table_run, and
// what it returns is
// shown and offered for download. Nothing leaves the page. Bundled after the
// module's loader in table.js, under the same syntax limits as page.js.
Module.onRuntimeInitialized = () => {
  const byId = (id) => document.getElementById(id);
  // Each option's control, named by the option its label shows.
  const options = [...byId("table-options").querySelectorAll("input, select")];
  const optionName = (box) => box.labels[0].querySelector("small").textContent;
  const parts = { table: 0, messages: 1, svg: 2, dxf: 3, preview: 4 };
  const statusText = ["每行都已算出。", "有的行出错，见下。", "这个表格无法使用，见下。"];
  let file = null;  // { name, bytes }
  const urls = [];

  // A UTF-8 text in the module's memory, kept until the run is over; 0 for
  // an empty one.
  const kept = [];
  function text(value) {
    if (value === "") return 0;
    const bytes = new TextEncoder().encode(value);
    const at = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    HEAPU8[at + bytes.length] = 0;
    kept.push(at);
    return at;
  }

  function part(number) {
    const size = _malloc(4);
    const at = _quillomar_table_part(number, size);
    const bytes = HEAPU8.slice(at, at + HEAP32[size >> 2]);
    _free(size);
    return bytes;
  }

  function offer(id, bytes, type, name) {
    const link = byId(id);
    link.hidden = bytes.length === 0;
    if (link.hidden) return "";
    const url = URL.createObjectURL(new Blob([bytes], { type: type }));
    urls.push(url);
    link.href = url;
    link.download = name;
    return url;
  }

  function showPreview(preview) {
    const table = byId("table-preview");
    table.replaceChildren();
    for (const record of new TextDecoder().decode(preview).split("\x1e").slice(0, -1)) {
      const row = table.insertRow();
      for (const field of record.split("\x1f").slice(0, -1)) row.insertCell().textContent = field;
    }
  }

  // "--name=value" for each option not left empty, each ended by U+001F.
  function commandLine() {
    return options.filter((box) => box.value.trim() !== "")
      .map((box) => optionName(box) + "=" + box.value.trim() + "\x1f").join("");
  }

  function run() {
    if (!file) return;
    const bytes = _malloc(Math.max(file.bytes.length, 1));
    HEAPU8.set(file.bytes, bytes);
    const status = _quillomar_table_run(bytes, file.bytes.length, text(file.name), text(commandLine()));
    _free(bytes);
    kept.splice(0).forEach((at) => _free(at));

    urls.splice(0).forEach((url) => URL.revokeObjectURL(url));
    const stem = file.name.replace(/\.[^.]*$/, "");
    const extension = file.name.slice(stem.length) || ".csv";
    offer("table-download", part(parts.table), "text/csv", stem + "-结果" + extension);
    const drawing = offer("svg-download", part(parts.svg), "image/svg+xml", stem + "-剖面.svg");
    offer("dxf-download", part(parts.dxf), "application/dxf", stem + "-剖面.dxf");
    byId("table-drawing").hidden = drawing === "";
    if (drawing !== "") byId("table-drawing").src = drawing;
    byId("table-status").textContent = file.name + "：" + statusText[status];
    byId("table-messages").textContent = new TextDecoder().decode(part(parts.messages));
    showPreview(part(parts.preview));
  }

  function take(chosen) {
    if (!chosen) return;
    chosen.arrayBuffer().then((buffer) => {
      file = { name: chosen.name, bytes: new Uint8Array(buffer) };
      run();
    });
  }

  byId("table-file").addEventListener("change", (event) => take(event.target.files[0]));
  const drop = byId("table-panel");
  drop.addEventListener("dragover", (event) => {
    event.preventDefault();
    byId("table-drop").classList.add("over");
  });
  drop.addEventListener("dragleave", () => byId("table-drop").classList.remove("over"));
  drop.addEventListener("drop", (event) => {
    event.preventDefault();
    byId("table-drop").classList.remove("over");
    take(event.dataTransfer.files[0]);
  });
  options.forEach((box) => box.addEventListener("change", run));
  document.documentElement.dataset.tableRunning = "";
  keepTableForOffline();
};

// The service worker keeps this module too, once the panel has loaded it.
function keepTableForOffline() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.ready.then((registration) => {
    if (registration.active) registration.active.postMessage("keep-table");
  });
}
