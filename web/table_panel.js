// The table panel's side of the page: the file chosen or dropped and the
// options, as the command line's arguments, with the ground's files chosen
// (a DEM, the map's lines and units), go to the table program's run in a
// worker (table.js), and what comes back is shown and offered for
// download. While it runs, the panel shows how much of the file has been read
// and offers to cancel, which ends the worker; a new one takes the next run.
// Nothing leaves the page. Loaded when the panel is first shown.
(() => {
  const byId = (id) => document.getElementById(id);
  // Each option's control, named by the option its label shows.
  const options = [...document.querySelectorAll("#table-options input, #table-options select,"
    + " #table-ground input:not([type=file])")];
  const optionName = (box) => box.labels[0].querySelector("small").textContent;
  const parts = { table: 0, messages: 1, svg: 2, dxf: 3, preview: 4, profile: 5, crossings: 6,
    shownSvg: 7 };
  // The ground's files chosen, { name, bytes } by their option.
  const groundInputs = { dem: byId("table-dem"), mapLines: byId("table-map-lines"), mapUnits: byId("table-map-units") };
  const groundFiles = {};
  const statusText = ["每行都已算出。", "有的行出错，见下。", "这个表格无法使用，见下。"];
  // Standard error's first lines, shown; the rest is counted and downloaded.
  const shownMessageLines = 200;
  const progress = byId("table-progress");
  const cancel = byId("table-cancel");
  const status = byId("table-status");
  let file = null;  // { name, bytes }
  let worker = null;
  let running = false;
  const urls = [];

  // An address of `bytes`, given up at the next run's result.
  function address(bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type: type }));
    urls.push(url);
    return url;
  }

  function offer(id, bytes, type, name) {
    const link = byId(id);
    link.hidden = bytes.length === 0;
    if (link.hidden) return;
    link.href = address(bytes, type);
    link.download = name;
  }

  function showPreview(preview) {
    const table = byId("table-preview");
    table.replaceChildren();
    for (const record of new TextDecoder().decode(preview).split("\x1e").slice(0, -1)) {
      const row = table.insertRow();
      for (const field of record.split("\x1f").slice(0, -1)) row.insertCell().textContent = field;
    }
  }

  // Standard error's text as it would read at a terminal, up to its first
  // lines, and a line counting the rest.
  function showMessages(messages) {
    let end = 0;
    for (let line = 0; line < shownMessageLines && end < messages.length; ++line) {
      const next = messages.indexOf(10, end);
      end = next < 0 ? messages.length : next + 1;
    }
    let rest = 0;
    for (let at = end; at < messages.length; ++at) if (messages[at] === 10) ++rest;
    const shown = new TextDecoder().decode(messages.subarray(0, end));
    byId("table-messages").textContent = rest === 0 ? shown : shown + "……另有 " + rest + " 行消息，见下载的全部消息。\n";
    return rest > 0;
  }

  // "--name=value" for each option not left empty and for each of the
  // ground's files chosen, by its file's name, each ended by U+001F.
  function commandLine() {
    return options.filter((box) => box.value.trim() !== "")
      .map((box) => optionName(box) + "=" + box.value.trim() + "\x1f").join("")
      + Object.keys(groundFiles).map((key) => optionName(groundInputs[key]) + "=" + groundFiles[key].name + "\x1f").join("");
  }

  // Once the whole file is read, the run goes on writing the table and the
  // drawings, which for a large table with a section line takes longest.
  function showBytesRead(bytes) {
    progress.value = bytes;
    if (bytes >= progress.max) status.textContent = file.name + "：已读完，正在写出结果……";
  }

  function setRunning(now) {
    running = now;
    progress.hidden = !now;
    cancel.hidden = !now;
  }

  // The drawing is shown from its shown form, which the browser lays out
  // far sooner than the SVG offered, and which draws the same. The browser
  // lays an SVG out on the page's own thread, about a second for every ten
  // megabytes, answering nothing meanwhile: a larger drawing than
  // drawnAtOnce is shown when asked for.
  const drawnAtOnce = 1 << 20;
  function showDrawing(svg) {
    const drawing = byId("table-drawing");
    const show = byId("table-show-drawing");
    drawing.hidden = true;
    drawing.removeAttribute("src");
    show.hidden = svg.length <= drawnAtOnce;
    show.onclick = () => {
      show.hidden = true;
      drawing.hidden = false;
      drawing.src = address(svg, "image/svg+xml");
    };
    if (svg.length > 0 && show.hidden) show.onclick();
  }

  function showResult(result) {
    setRunning(false);
    urls.splice(0).forEach((url) => URL.revokeObjectURL(url));
    const stem = file.name.replace(/\.[^.]*$/, "");
    const extension = file.name.slice(stem.length) || ".csv";
    const shown = result.parts;
    offer("table-download", shown[parts.table], "text/csv", stem + "-结果" + extension);
    offer("svg-download", shown[parts.svg], "image/svg+xml", stem + "-剖面.svg");
    offer("dxf-download", shown[parts.dxf], "application/dxf", stem + "-剖面.dxf");
    offer("profile-download", shown[parts.profile], "text/csv", stem + "-地形剖面.csv");
    offer("crossings-download", shown[parts.crossings], "text/csv", stem + "-地质界线交点.csv");
    showDrawing(shown[parts.shownSvg]);
    const cut = showMessages(shown[parts.messages]);
    offer("messages-download", cut ? shown[parts.messages] : new Uint8Array(0), "text/plain",
          stem + "-消息.txt");
    showPreview(shown[parts.preview]);
    status.textContent = file.name + "：" + statusText[result.status];
  }

  // The worker, made at once so that its module is ready by the first run;
  // one that could not start is dropped, and the next run or showing of the
  // panel tries again.
  function startWorker() {
    worker = new Worker("table.js");
    const failed = () => {
      if (worker) worker.terminate();
      worker = null;
      setRunning(false);
      status.textContent = "表格程序未能载入" + (navigator.onLine ? "。" : "：离线，本机也未存有它。") +
        "联网后再选文件，或再打开本页。";
    };
    worker.addEventListener("error", failed);
    worker.addEventListener("message", (event) => {
      const message = event.data;
      if (message.failed !== undefined) failed();
      else if (message.ready) {
        document.documentElement.dataset.tableRunning = "";
        if (!running && !file) status.textContent = "";
      } else if (message.bytesRead !== undefined) showBytesRead(message.bytesRead);
      else showResult(message);
    });
  }

  function run() {
    if (!file) return;
    // A run under way, from options since changed, is of no more use.
    if (running) stop();
    if (!worker) startWorker();
    progress.max = Math.max(file.bytes.length, 1);
    progress.value = 0;
    setRunning(true);
    status.textContent = file.name + "：正在算……";
    const ground = Object.keys(groundFiles).length > 0 ? groundFiles : undefined;
    worker.postMessage({ bytes: file.bytes, name: file.name, arguments: commandLine(), ground: ground });
  }

  function stop() {
    worker.terminate();
    worker = null;
    setRunning(false);
  }

  function take(chosen) {
    if (!chosen) return;
    chosen.arrayBuffer().then((buffer) => {
      file = { name: chosen.name, bytes: new Uint8Array(buffer) };
      run();
    });
  }

  byId("table-file").addEventListener("change", (event) => take(event.target.files[0]));
  // A ground file chosen, or none, as the dialog's cancel leaves it.
  Object.keys(groundInputs).forEach((key) => groundInputs[key].addEventListener("change", (event) => {
    const chosen = event.target.files[0];
    if (!chosen) {
      delete groundFiles[key];
      run();
      return;
    }
    chosen.arrayBuffer().then((buffer) => {
      groundFiles[key] = { name: chosen.name, bytes: new Uint8Array(buffer) };
      run();
    });
  }));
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
  cancel.addEventListener("click", () => {
    stop();
    status.textContent = file.name + "：已取消。";
    startWorker();
  });
  // Shown again, after a worker that could not start: it is tried anew.
  addEventListener("hashchange", () => {
    if (location.hash === "#table" && !worker) startWorker();
  });
  startWorker();
})();
