// The page's side of the calculator: what the module asks of the window
// (quillomarPage, called from page_form.cpp), the input boxes' events and the
// two dialogs. Bundled after the module's loader in quillomar.js, whose
// minifier takes no syntax newer than ES2019 and no destructuring.
// A text as UTF-8 in memory of the module's, which the receiver frees.
function newUtf8(text) {
  const bytes = lengthBytesUTF8(text) + 1;
  const at = _malloc(bytes);
  stringToUTF8(text, at, bytes);
  return at;
}

const quillomarPage = (() => {
  const byId = (id) => document.getElementById(id);
  const boxes = [...document.querySelectorAll("#form input")];
  const errorDialog = byId("error");
  let running = false;
  let dialogOpen = false;

  // Opens `dialog` as a modal message and resolves once it is dismissed,
  // by its button or by Escape, with the focus back where it was, as a
  // desktop message box leaves it. Closed here at once rather than at its
  // close event, which a browser may hold back until it next draws.
  function showModal(dialog) {
    const focused = document.activeElement;
    dialogOpen = true;
    dialog.showModal();
    return new Promise((resolve) => {
      const dismiss = (event) => {
        event.preventDefault();
        dialog.removeEventListener("submit", dismiss);
        dialog.removeEventListener("cancel", dismiss);
        dialog.close();
        dialogOpen = false;
        if (focused instanceof HTMLElement) focused.focus();
        resolve();
      };
      dialog.addEventListener("submit", dismiss);
      dialog.addEventListener("cancel", dismiss);
    });
  }

  // What `box` inserts of `typed` (TypedInsertion); until the module runs,
  // what the browser inserts.
  function insertion(box, typed) {
    if (!running) return typed;
    const bytes = (typed.length + 1) * 2;
    const at = _malloc(bytes);
    stringToUTF16(typed, at, bytes);
    const selected = box.selectionEnd - box.selectionStart;
    const inserted = UTF16ToString(_quillomar_typed_insertion(at, typed.length, box.value.length,
                                                              selected, Number(box.dataset.maxLength)));
    _free(at);
    return inserted;
  }

  function changed() {
    if (running && !dialogOpen) _quillomar_changed();
  }

  for (const box of boxes) {
    let beforeComposition = null;
    // Typed, pasted, dropped or committed at once by an on-screen keyboard:
    // where the box would insert something else, it inserts that instead,
    // as one more step of the browser's own undo.
    box.addEventListener("beforeinput", (event) => {
      if (event.isComposing || !event.inputType.startsWith("insert") ||
          event.inputType === "insertCompositionText") return;
      const typed = event.data !== null ? event.data
        : event.dataTransfer ? event.dataTransfer.getData("text/plain") : "";
      const inserted = insertion(box, typed);
      if (inserted === typed) return;
      event.preventDefault();
      if (inserted !== "" && !document.execCommand("insertText", false, inserted)) {
        box.setRangeText(inserted, box.selectionStart, box.selectionEnd, "end");
        changed();
      }
    });
    // Deleting, undo and redo change the text as the browser does them.
    box.addEventListener("input", (event) => {
      if (!event.isComposing && beforeComposition === null) changed();
    });
    // An input method's steps are not yet the user's text: only what it
    // commits is, taken as typed over what was selected before it began.
    box.addEventListener("compositionstart", () => {
      beforeComposition = { text: box.value, start: box.selectionStart, end: box.selectionEnd };
    });
    // Chromium puts the commit into the box after its compositionend, so the
    // box's text is set once the event is over.
    box.addEventListener("compositionend", (event) => {
      const committed = event.data || "";
      setTimeout(() => {
        const before = beforeComposition;
        box.value = before.text;
        box.setSelectionRange(before.start, before.end);
        box.setRangeText(insertion(box, committed), before.start, before.end, "end");
        beforeComposition = null;
        changed();
      });
    });
  }

  // The logo opens the About message on a double-click, as in the window, or
  // from the keyboard, with Enter or Space, whose click counts no press of a
  // mouse button. A click leaves the focus in the box, as in the window.
  const logo = byId("Image1");
  const about = () => showModal(byId("about"));
  logo.addEventListener("mousedown", (event) => event.preventDefault());
  logo.addEventListener("dblclick", about);
  logo.addEventListener("click", (event) => { if (event.detail === 0) about(); });

  return {
    // What was typed before the module ran counts as a change.
    start: () => {
      running = true;
      if (boxes.some((box) => box.value !== box.defaultValue)) changed();
    },
    boxText: (id) => newUtf8(byId(id).value),
    setBoxText: (id, text) => { byId(id).value = text; },
    setCaption: (id, caption, name) => {
      const label = byId(id);
      label.textContent = caption;
      if (name !== caption && name !== "") label.setAttribute("aria-label", name);
      else label.removeAttribute("aria-label");
    },
    showError: (prompt, title) => {
      byId("error-title").textContent = title;
      byId("error-prompt").textContent = prompt;
      return showModal(errorDialog);
    },
    announce: (sentence) => { byId("announcement").textContent = sentence; },
  };
})();

Module.onRuntimeInitialized = () => {
  const decimal = new Intl.NumberFormat(navigator.language).formatToParts(0.5)
    .find((part) => part.type === "decimal");
  const mark = newUtf8(decimal ? decimal.value : ".");
  _quillomar_start(mark);
  _free(mark);
  quillomarPage.start();
  document.documentElement.dataset.running = "";
  keepForOffline();
};

// Every file of the page is kept for use without a network once the
// calculator runs and the page has loaded all it shows. A new version is
// taken at the next visit: the one shown goes on with what the user typed.
function keepForOffline() {
  if (!("serviceWorker" in navigator)) return;
  const register = () => navigator.serviceWorker.register("service-worker.js")
    .then((registration) => registration.update());
  if (document.readyState === "complete") register();
  else addEventListener("load", register, { once: true });
}
