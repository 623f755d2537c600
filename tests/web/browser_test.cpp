// Opens the calculator's web page in headless Chromium, served from
// 127.0.0.1, and uses it as its users do, with real mouse, key, touch and
// input-method events over DevTools, comparing every result with the one the
// native recalculation gives:
// - the four boxes are text fields named by their captions for a screen
//   reader, and the focus starts in 剖面右端方位;
// - the typical case typed key by key, and "45" committed at once;
// - an input method composing "６", "６０" and committing "６０" computes once,
//   with 60, and shows no error; full-width digits committed at once are
//   undone as one step, and the undo recomputes;
// - a dip out of range brings up the error dialog, read as one alert; after
//   Enter the box is reset and typing goes on in it; the About dialog gives
//   the focus back too;
// - Tab goes through the window's three boxes in its order, then on to the
//   logo, 竖轴放大倍率 and the view links, out of the page and back to the
//   first box, and Shift+Tab the other way; the logo is a button that opens
//   About from the keyboard, and a single click on it does nothing;
// - axe-core finds nothing wrong with the calculator, light and dark, nor
//   with the table panel, but the contrast of the two red results;
// - a change of the device pixel ratio after load changes nothing drawn;
// - a dark scheme gives the dark page and its pictures, and back;
// - a phone of 390 x 844 with touch shows the whole window without a
//   horizontal scroll, and a tap on a box focuses it with a decimal keypad;
//   a narrower screen shows all of it, and so does a laptop's at 200%,
//   683 x 320;
// - offline, the page reloads from what its service worker kept; a new
//   version on the host leaves the open page and what is typed in it alone,
//   and is taken at the next visit;
// - where the browser's language is German, the boxes take a decimal comma;
// - the table panel, never opened, runs offline from what the service worker
//   fetched in the background; where its files cannot be had it says so, and
//   shown again it tries anew;
// - the table panel, opened from its link, takes a table dropped on it and a
//   section line typed into it, and shows and downloads the very table, SVG
//   and DXF that quillomar-table writes of them, with its messages; on a
//   phone, before and after a run, nothing is wider than the screen and each
//   box shows its value whole;
// - given a DEM in GeoTIFF of a plane with a gap of nodata, faults in
//   GeoJSON of WGS 84 and units in the table's system, chosen in the panel's
//   file inputs, the panel downloads the very profile, crossings, table, SVG
//   and DXF that quillomar-table writes of them; its decoders are fetched for
//   that run alone, never for a run without them, and serve offline after;
// - a table of 200 000 rows runs in the panel's worker: the page shows the
//   bytes read and answers a key while it runs, cancels the run, and a run
//   to the end writes quillomar-table's table, with its messages cut short,
//   and its drawing, too large to lay out at once, waits to be asked for.
//
// Usage: browser_test PAGE-FOLDER WORK-FOLDER QUILLOMAR-TABLE TABLE AXE-FOLDER.
// Exits 77 without Chromium or without the page.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/web/devtools_pipe.h"
#include "tests/web/ground_files.h"
#include "tests/web/large_table.h"
#include "tests/web/native_result.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

// Thrown, so that the browser and the server are stopped on the way out.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

class Page {
 public:
  explicit Page(DevToolsPipe& browser) : browser_(browser) {}

  void Open(const std::string& url) {
    browser_.Call("Page.enable");
    browser_.Call("Page.navigate", R"({"url":")" + url + R"("})");
    WaitUntilRunning();
  }

  void Reload() {
    browser_.Call("Page.reload");
    WaitUntilRunning();
  }

  void WaitUntilRunning() {
    WaitFor("the calculator to start", "String(document.documentElement.dataset.running !== undefined)", "true");
  }

  std::string Evaluate(const std::string& expression) { return browser_.Evaluate(expression); }
  std::string Call(const std::string& method, const std::string& params = "{}") {
    return browser_.Call(method, params);
  }

  // Waits up to 30 s for `expression` to give `expected`.
  void WaitFor(const std::string& what, const std::string& expression, const std::string& expected) {
    std::string last;
    for (int tries = 0; tries < 300; ++tries) {
      last = browser_.Evaluate(expression);
      if (last == expected) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Fail("waited in vain for " + what + ": expected \"" + expected + "\", got \"" + last + "\"");
  }

  void Expect(const std::string& what, const std::string& expression, const std::string& expected) {
    const std::string got = browser_.Evaluate(expression);
    if (got != expected) Fail(what + ": expected \"" + expected + "\", got \"" + got + "\"");
  }

  void WaitForText(const std::string& id, const std::string& text) {
    WaitFor("#" + id + " to read \"" + text + "\"",
            "encodeURIComponent(document.getElementById('" + id + "').textContent)", UriEncoded(text));
  }

  void ExpectValue(const std::string& id, const std::string& value) {
    Expect(id + "'s text", "encodeURIComponent(document.getElementById('" + id + "').value)", UriEncoded(value));
  }

  // The middle of an element, in CSS pixels of the page, scrolled into view
  // as a user would scroll to it.
  std::string Centre(const std::string& id) {
    const std::string at = browser_.Evaluate(
        "(() => { const e = document.getElementById('" + id +
        "'); e.scrollIntoView({ block: 'nearest' }); const r = e.getBoundingClientRect(); return Math.round(r.x + r.width / 2) + ',' + Math.round(r.y + r.height / 2); })()");
    const auto comma = at.find(',');
    return R"("x":)" + at.substr(0, comma) + R"(,"y":)" + at.substr(comma + 1);
  }

  void Click(const std::string& id, int count = 1) {
    const std::string at = Centre(id);
    for (int click = 1; click <= count; ++click) {
      for (const char* type : {"mousePressed", "mouseReleased"}) {
        browser_.Call("Input.dispatchMouseEvent", std::string(R"({"type":")") + type + R"(",)" + at +
                                                      R"(,"button":"left","clickCount":)" +
                                                      std::to_string(click) + "}");
      }
    }
  }

  void Tap(const std::string& id) {
    const std::string point = "[{" + Centre(id) + "}]";
    browser_.Call("Input.dispatchTouchEvent", R"({"type":"touchStart","touchPoints":)" + point + "}");
    browser_.Call("Input.dispatchTouchEvent", R"({"type":"touchEnd","touchPoints":[]})");
  }

  void Key(const std::string& key, const std::string& code, int virtualKey, const std::string& text = "",
           int modifiers = 0) {
    const std::string common = R"(,"key":")" + key + R"(","code":")" + code +
                               R"(","windowsVirtualKeyCode":)" + std::to_string(virtualKey) +
                               R"(,"modifiers":)" + std::to_string(modifiers);
    const std::string down = text.empty() ? "rawKeyDown" : "keyDown";
    browser_.Call("Input.dispatchKeyEvent", R"({"type":")" + down + R"(")" + common +
                                                (text.empty() ? "" : R"(,"text":")" + text + R"(")") + "}");
    browser_.Call("Input.dispatchKeyEvent", R"({"type":"keyUp")" + common + "}");
  }

  void Type(const std::string& digits) {
    for (const char digit : digits) {
      const std::string d(1, digit);
      Key(d, "Digit" + d, digit, d);
    }
  }

  void Tab() { Key("Tab", "Tab", 9); }
  void ShiftTab() { Key("Tab", "Tab", 9, "", 8); }
  void Enter() { Key("Enter", "Enter", 13, "\\r"); }
  void SelectAll() { Key("a", "KeyA", 65, "", 2); }

  // Nodes of the accessibility tree with this name and role.
  int Accessible(const std::string& name, const std::string& role) {
    const std::string document = browser_.Call("DOM.getDocument", R"({"depth":0})");
    const auto at = document.find("\"nodeId\":");
    const std::string root = document.substr(at + 9, document.find_first_of(",}", at) - at - 9);
    const std::string nodes =
        browser_.Call("Accessibility.queryAXTree", R"({"nodeId":)" + root + R"(,"accessibleName":")" + name +
                                                       R"(","role":")" + role + R"("})");
    int count = 0;
    for (auto found = nodes.find("\"nodeId\":"); found != std::string::npos; found = nodes.find("\"nodeId\":", found + 1)) {
      ++count;
    }
    return count;
  }

  std::string Screenshot() { return JsonString(browser_.Call("Page.captureScreenshot"), "data"); }

  // Chooses `files` (JSON strings, comma-separated; none to clear it) in the
  // file input `id`, as its dialog would.
  void Choose(const std::string& id, const std::string& files) {
    const auto node = [](const std::string& json) {
      const auto at = json.find("\"nodeId\":") + 9;
      return json.substr(at, json.find_first_of(",}", at) - at);
    };
    const std::string root = node(browser_.Call("DOM.getDocument", R"({"depth":0})"));
    const std::string input =
        node(browser_.Call("DOM.querySelector", R"({"nodeId":)" + root + R"(,"selector":"#)" + id + R"("})"));
    browser_.Call("DOM.setFileInputFiles", R"({"files":[)" + files + R"(],"nodeId":)" + input + "}");
  }

 private:
  DevToolsPipe& browser_;
};

// The page as a new version of it: a mark in index.html, and a service
// worker that differs, as each new build's does.
void WriteNextVersion(const std::filesystem::path& page, const std::filesystem::path& next) {
  std::filesystem::copy(page, next, std::filesystem::copy_options::recursive);
  std::ifstream in(next / "index.html");
  std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  html.replace(html.find("</head>"), 0, "<meta name=\"page-version\" content=\"next\">\n");
  std::ofstream(next / "index.html") << html;
  std::ofstream(next / "service-worker.js", std::ios::app) << "// the next version\n";
}

void ExpectResult(Page& page, const NativeShown& native) {
  page.WaitForText("announcement", native.announcement);
  page.Expect("the apparent dip", "encodeURIComponent(Label2.textContent)", UriEncoded(native.label2));
}

// Types the window's own example key by key: azimuth 45, Tab, dip direction
// 0, Tab, dip 60.
void TypeTheCase(Page& page) {
  page.Click("Text2");
  page.Type("45");
  page.Tab();
  page.Type("0");
  page.Tab();
  page.Type("60");
  ExpectResult(page, NativeResult("45", "0", "60"));
}

void ScreenReaderNames(Page& page) {
  for (const char* name : {"竖轴放大倍率", "剖面右端方位", "倾向", "倾角"}) {
    if (page.Accessible(name, "textbox") != 1) Fail(std::string("no text field named ") + name);
  }
  page.Expect("the box with the focus at start", "document.activeElement.id", "Text2");
}

void TypedAtOnceAndComposed(Page& page) {
  // An on-screen keyboard's commit of two characters.
  page.Click("Text3");
  page.SelectAll();
  page.Call("Input.insertText", R"({"text":"45"})");
  page.ExpectValue("Text3", "45");
  ExpectResult(page, NativeResult("45", "45", "60"));

  // An input method in full-width mode: nothing is computed while it
  // composes, and what it commits is read as 60.
  page.Evaluate("String(window.errorsShown = 0, new MutationObserver(() => { if (error.open) ++errorsShown; })"
                ".observe(error, { attributes: true }))");
  page.SelectAll();
  const std::string before = NativeResult("45", "45", "60").announcement;
  for (const char* composing : {"６", "６０"}) {
    page.Call("Input.imeSetComposition",
              std::string(R"({"text":")") + composing + R"(","selectionStart":1,"selectionEnd":1})");
    page.Expect("the result while composing", "encodeURIComponent(announcement.textContent)", UriEncoded(before));
  }
  page.Call("Input.insertText", R"({"text":"６０"})");
  ExpectResult(page, NativeResult("45", "60", "60"));
  page.ExpectValue("Text3", "60");
  page.Expect("errors shown", "String(errorsShown)", "0");

  // Full-width digits committed at once become ASCII as one step of the
  // browser's undo, and undoing it recomputes too.
  page.Click("Text2");
  page.SelectAll();
  page.Call("Input.insertText", R"({"text":"３０"})");
  page.ExpectValue("Text2", "30");
  ExpectResult(page, NativeResult("30", "60", "60"));
  page.Key("z", "KeyZ", 90, "", 2);
  page.ExpectValue("Text2", "45");
  ExpectResult(page, NativeResult("45", "60", "60"));
}

void DialogsGiveTheFocusBack(Page& page) {
  const NativeShown rejected = NativeResult("45", "60", "95");
  page.Click("Text4");
  page.SelectAll();
  page.Type("95");
  page.WaitFor("the error dialog", "String(error.open)", "true");
  page.WaitForText("error-prompt", rejected.message);
  if (page.Accessible(rejected.message, "alertdialog") != 1) Fail("the error is not one alert");
  page.Enter();
  page.WaitFor("the error dialog to close", "String(error.open)", "false");
  ExpectResult(page, rejected);
  page.ExpectValue("Text4", "");
  page.WaitFor("the focus after the error", "document.activeElement.id", "Text4");
  page.Type("45");
  ExpectResult(page, NativeResult("45", "60", "45"));

  page.Click("Image1", 2);
  page.WaitFor("the About dialog", "String(about.open)", "true");
  page.Enter();
  page.WaitFor("the About dialog to close", "String(about.open)", "false");
  page.WaitFor("the focus after About", "document.activeElement.id", "Text4");
  page.Key("Backspace", "Backspace", 8);
  ExpectResult(page, NativeResult("45", "60", "4"));
}

// The order of focus on the page: the window's cycle, then the logo and the
// box outside that cycle, then the links between the views.
constexpr const char* kTabOrder[] = {"Text2", "Text3", "Text4", "Image1", "Text1", "view-calculator",
                                     "view-table"};

// Tab from the first box to the last control and on, past the page's end,
// where the browser's own controls or the document itself take the focus, and
// back to the first box; Shift+Tab the other way.
void TabOutAndBack(Page& page) {
  const std::string focused = "document.activeElement.id";
  const auto pastTheEnd = [&](bool back, const char* expected) {
    back ? page.ShiftTab() : page.Tab();
    if (page.Evaluate(focused).empty()) back ? page.ShiftTab() : page.Tab();
    page.Expect("the focus round the page's end", focused, expected);
  };
  page.Click("Text2");
  for (std::size_t at = 1; at < std::size(kTabOrder); ++at) {
    page.Tab();
    page.Expect("the focus on Tab", focused, kTabOrder[at]);
  }
  pastTheEnd(false, kTabOrder[0]);
  pastTheEnd(true, kTabOrder[std::size(kTabOrder) - 1]);
  for (std::size_t at = std::size(kTabOrder) - 1; at-- > 0;) {
    page.ShiftTab();
    page.Expect("the focus on Shift+Tab", focused, kTabOrder[at]);
  }
}

// The logo as a button: named, opened with Enter or Space, the focus back on
// it after; a single click leaves About closed and the focus in its box.
void AboutFromTheKeyboard(Page& page) {
  if (page.Accessible("关于 Quillomar", "button") != 1) Fail("no button named 关于 Quillomar");
  page.Click("Text4");
  page.Click("Image1");
  page.Expect("About after a single click", "String(about.open)", "false");
  page.Expect("the focus after a single click", "document.activeElement.id", "Text4");
  page.Tab();
  page.Expect("the focus on the logo", "document.activeElement.id", "Image1");
  for (const auto& [key, code, virtualKey, text] :
       {std::tuple{"Enter", "Enter", 13, "\\r"}, std::tuple{" ", "Space", 32, " "}}) {
    page.Key(key, code, virtualKey, text);
    page.WaitFor(std::string("About on ") + code, "String(about.open)", "true");
    page.Key("Escape", "Escape", 27);
    page.WaitFor("About to close", "String(about.open)", "false");
    page.WaitFor("the focus after About", "document.activeElement.id", "Image1");
  }
}

// Runs axe-core's default rules on the page as it stands, with axe.min.js
// served from `axe`, and fails on anything it finds but the contrast of the
// two red results, whose red is the window's own (4.0:1 on white).
void NothingForAxe(Page& page, const std::string& axe, const std::string& view) {
  page.Evaluate("String(window.axe || document.head.append(Object.assign(document.createElement('script'),"
                " { src: '" + axe + "axe.min.js' })))");
  page.WaitFor("axe-core in the page", "typeof axe", "object");
  page.Evaluate("String(window.axeFound = undefined, axe.run().then((found) => { window.axeFound ="
                " found.violations.flatMap((rule) => rule.nodes.map((node) => rule.id + ' ' + node.target.join(' ')))"
                ".filter((what) => !/^color-contrast #Label(2|6)$/.test(what)).join('; '); }))");
  page.WaitFor("axe-core's findings on " + view, "String(window.axeFound)", "");
}

void Metrics(Page& page, int width, int height, double scale, bool mobile) {
  page.Call("Emulation.setDeviceMetricsOverride", R"({"width":)" + std::to_string(width) + R"(,"height":)" +
                                                      std::to_string(height) + R"(,"deviceScaleFactor":)" +
                                                      std::to_string(scale) + R"(,"mobile":)" +
                                                      (mobile ? "true" : "false") + "}");
  // Two frames, so that the page has drawn at the new metrics.
  page.Evaluate("String(0)");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

void Scheme(Page& page, const char* value) {
  page.Call("Emulation.setEmulatedMedia",
            std::string(R"({"features":[{"name":"prefers-color-scheme","value":")") + value + R"("}]})");
}

void ZoomAndSchemes(Page& page, const std::string& axe) {
  // Without a blinking caret, what is drawn stays the same.
  page.Evaluate("String(document.activeElement.blur())");
  Metrics(page, kPageWidth, kPageHeight, 1, false);
  const std::string drawn = page.Screenshot();
  Metrics(page, kPageWidth, kPageHeight, 2, false);
  Metrics(page, kPageWidth, kPageHeight, 1, false);
  if (page.Screenshot() != drawn) Fail("a change of the device pixel ratio changed what the page draws");

  Scheme(page, "dark");
  page.WaitFor("the dark logo", "String(logo.currentSrc.endsWith('logo-dark.jpg'))", "true");
  page.Expect("the dark page", "String(getComputedStyle(Label2).backgroundColor)", "rgb(45, 45, 45)");
  NothingForAxe(page, axe, "the dark calculator");
  Scheme(page, "light");
  page.WaitFor("the logo", "String(logo.currentSrc.endsWith('/logo.jpg'))", "true");
  page.Expect("the white page", "String(getComputedStyle(Label2).backgroundColor)", "rgb(255, 255, 255)");
}

void Phone(Page& page) {
  Metrics(page, 390, 844, 3, true);
  page.Call("Emulation.setTouchEmulationEnabled", R"({"enabled":true})");
  page.Expect("a page as wide as the phone", "String(document.documentElement.scrollWidth <= innerWidth)", "true");
  page.Expect("a window of 90% of the width at least",
              "String(form.getBoundingClientRect().width >= 0.9 * innerWidth)", "true");
  page.Tap("Text4");
  page.Expect("the box tapped", "document.activeElement.id", "Text4");
  page.Expect("its keypad", "document.activeElement.inputMode", "decimal");
  // Narrower than the window: all of it, scaled.
  Metrics(page, 300, 640, 2, true);
  page.Expect("the window in 300 pixels",
              "String(Math.round(form.getBoundingClientRect().width) === 300 && "
              "document.documentElement.scrollWidth <= innerWidth)",
              "true");
  page.Call("Emulation.setTouchEmulationEnabled", R"({"enabled":false})");
  // A laptop's 1366 x 768 at 200%: all of the window, scaled to the height
  // below the links, without a scroll bar.
  Metrics(page, 683, 320, 2, false);
  page.Expect("the window in 683 x 320",
              "(() => { const drawn = form.getBoundingClientRect(); const page = document.documentElement;"
              " return String(page.scrollWidth <= innerWidth && page.scrollHeight <= innerHeight &&"
              " drawn.bottom <= innerHeight && drawn.bottom > innerHeight - 2); })()",
              "true");
  page.Call("Emulation.clearDeviceMetricsOverride");
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What quillomar-table writes of the table, named by its file name in its own
// folder as the page names it, with these options, in `folder`: out.csv,
// with `drawn` out.svg and out.dxf, and its messages in out.txt.
void RunTableProgram(const std::string& program, const std::filesystem::path& table,
                     const std::string& options, bool drawn, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::string out = (folder / "out").string();
  const std::string drawings = drawn ? " --svg '" + out + ".svg' --dxf '" + out + ".dxf'" : "";
  const std::string command = "cd '" + table.parent_path().string() + "' && '" + program + "' " +
                              options + drawings + " -o '" + out + ".csv' '" +
                              table.filename().string() + "' 2>'" + out + ".txt'";
  const int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 2) Fail("quillomar-table failed: " + command);
}

// Clicks the link `id` and waits up to 30 s for its download, `name`, in
// `folder`; gives its bytes, once the browser has written them all: the same
// bytes twice 100 ms apart, for the file is there as it is written.
std::string Download(Page& page, const std::string& id, const std::filesystem::path& file) {
  page.Click(id);
  std::string before;
  for (int tries = 0; tries < 300; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!std::filesystem::exists(file)) continue;
    std::string now = FileText(file);
    if (!now.empty() && now == before) return now;
    before = std::move(now);
  }
  Fail("no download " + file.string() + " from #" + id);
}

void TypeInto(Page& page, const std::string& id, const std::string& text) {
  page.Click(id);
  page.Call("Input.insertText", R"({"text":")" + text + R"("})");
  page.Tab();  // the change is taken as the box is left
}

// Drops `table` on the panel, as a file manager would.
void DropTable(Page& page, const std::string& table) {
  const std::string at = page.Centre("table-drop");
  const std::string data = R"(,"data":{"items":[],"files":[")" + table + R"("],"dragOperationsMask":1})";
  for (const char* type : {"dragEnter", "dragOver", "drop"}) {
    page.Call("Input.dispatchDragEvent", std::string(R"({"type":")") + type + R"(",)" + at + data + "}");
  }
}

void ShowCalculator(Page& page) {
  page.Click("view-calculator");
  page.WaitFor("the calculator shown", "String(form.hidden)", "false");
}

// Opens the panel from its link and waits for its worker.
void ShowPanel(Page& page) {
  page.Click("view-table");
  page.WaitFor("the table panel shown", "String(form.hidden)", "true");
  page.WaitFor("the table panel's worker", "String(document.documentElement.dataset.tableRunning !== undefined)",
               "true");
}

// Never opened before, the panel runs offline from what the service worker
// fetched once the calculator ran. Without it, as when the service worker is
// bypassed, the panel says it cannot be loaded, and tries anew when shown again.
void PanelOffline(Page& page, StaticServer& server, const std::string& table) {
  page.WaitFor("the service worker", "String(Boolean(navigator.serviceWorker.controller))", "true");
  page.WaitFor("the table panel's files kept",
               "String((Promise.all(['table_panel.js', 'table.js', 'table.wasm'].map((file) => caches.match(file)))"
               ".then((kept) => { window.tableKept = kept.every(Boolean); }), window.tableKept === true))",
               "true");
  page.Call("Network.enable");
  page.Call("Network.setBypassServiceWorker", R"({"bypass":true})");
  page.Call("Network.emulateNetworkConditions",
            R"({"offline":true,"latency":0,"downloadThroughput":-1,"uploadThroughput":-1})");
  page.Click("view-table");
  page.WaitFor("the panel to say it cannot be loaded",
               "String(document.getElementById('table-status').textContent.includes('未能载入'))", "true");
  ShowCalculator(page);
  page.Call("Network.setBypassServiceWorker", R"({"bypass":false})");
  ShowPanel(page);
  ShowCalculator(page);

  // A new visit, without a host, in which the panel is opened for the first
  // time.
  server.Stop();
  page.Reload();
  TypeTheCase(page);
  ShowPanel(page);
  TypeInto(page, "table-line", "500000,3000500,502500,3000500");
  DropTable(page, table);
  page.WaitForText("table-status", std::filesystem::path(table).filename().string() + "：有的行出错，见下。");
  page.Call("Network.emulateNetworkConditions",
            R"({"offline":false,"latency":0,"downloadThroughput":-1,"uploadThroughput":-1})");
  ShowCalculator(page);
}

void TablePanel(Page& page, const std::string& program, const std::string& table,
                const std::filesystem::path& work, const std::string& axe) {
  const std::string line = "500000,3000500,502500,3000500";
  RunTableProgram(program, table, "--section-line " + line + " --band 300 --exaggeration 2 --name A",
                  true, work / "native");
  const std::filesystem::path downloads = work / "downloads";
  page.Call("Browser.setDownloadBehavior",
            R"({"behavior":"allow","downloadPath":")" + downloads.string() + R"("})");

  ShowPanel(page);
  // The panel names each option as its label shows it: each must be one
  // that the program's --help lists.
  const std::string help = (work / "help.txt").string();
  if (std::system(("'" + program + "' --help >'" + help + "'").c_str()) != 0) Fail("no --help");
  const std::string helpText = FileText(help);
  std::istringstream names(page.Evaluate(
      "[...document.querySelectorAll('#table-options small')].map((name) => name.textContent).join(' ')"));
  int count = 0;
  for (std::string name; names >> name; ++count) {
    if (helpText.find("\n  " + name + " ") == std::string::npos) Fail("the panel's " + name + " is no option");
  }
  if (count < 6) Fail("the panel shows " + std::to_string(count) + " options");
  NothingForAxe(page, axe, "the table panel");
  Scheme(page, "dark");
  NothingForAxe(page, axe, "the dark table panel");
  Scheme(page, "light");
  TypeInto(page, "table-line", line);
  TypeInto(page, "table-band", "300");
  TypeInto(page, "table-exaggeration", "2");
  TypeInto(page, "table-name", "A");
  DropTable(page, table);
  page.WaitFor("the drawing",
               "(() => { const drawing = document.getElementById('table-drawing');"
               " return String(!drawing.hidden && drawing.complete && drawing.naturalWidth > 0); })()",
               "true");

  const std::string stem = std::filesystem::path(table).stem().string();
  for (const auto& [id, suffix, native] : {std::tuple{"table-download", "-结果.csv", "out.csv"},
                                           std::tuple{"svg-download", "-剖面.svg", "out.svg"},
                                           std::tuple{"dxf-download", "-剖面.dxf", "out.dxf"}}) {
    if (Download(page, id, downloads / (stem + suffix)) != FileText(work / "native" / native)) {
      Fail(std::string("the page's ") + native + " is not the command line's");
    }
  }
  page.WaitForText("table-messages", FileText(work / "native/out.txt"));
  const std::string csv = FileText(work / "native/out.csv");
  page.Expect("the rows shown", "String(document.getElementById('table-preview').rows.length)",
              std::to_string(std::count(csv.begin(), csv.end(), '\n')));

  // Without the section line, the table has no section azimuth: refused as
  // by the command line, with nothing to download or show.
  RunTableProgram(program, table, "--band 300 --exaggeration 2", false, work / "refused");
  page.Click("table-line");
  page.SelectAll();
  page.Key("Backspace", "Backspace", 8);
  page.Tab();
  page.WaitForText("table-messages", FileText(work / "refused/out.txt"));
  page.Expect("nothing offered or shown",
              "String(['table-download', 'svg-download', 'dxf-download', 'messages-download', 'table-drawing']"
              ".every((id) => document.getElementById(id).getClientRects().length === 0))",
              "true");
  page.Expect("no rows shown", "String(document.getElementById('table-preview').rows.length)", "0");
  ShowCalculator(page);
}

// How many times the server sent one of the panel's decoders.
long DecodersSent(const StaticServer& server) {
  const auto sent = server.Sent();
  return std::count_if(sent.begin(), sent.end(), [](const std::string& path) {
    return path == "/table_geodata.js" || path == "/geotiff.js" || path == "/proj4.js";
  });
}

// Whether two DXF files are the same lines but for numbers within a ten
// billionth of each other. The faults come in longitude and latitude, which
// the page carries into the table's system with proj4 and the command line
// with PROJ, and the two round differently in the last bits; the DXF writes
// its numbers in full.
bool SameButLastDigits(const std::string& a, const std::string& b) {
  std::istringstream left(a);
  std::istringstream right(b);
  std::string x;
  std::string y;
  while (std::getline(left, x)) {
    if (!std::getline(right, y)) return false;
    if (x == y) continue;
    char* xEnd = nullptr;
    char* yEnd = nullptr;
    const double u = std::strtod(x.c_str(), &xEnd);
    const double v = std::strtod(y.c_str(), &yEnd);
    const bool numbers = xEnd != x.c_str() && *xEnd == '\0' && yEnd != y.c_str() && *yEnd == '\0';
    if (!numbers || std::abs(u - v) > 1e-10 * std::max(1.0, std::abs(u))) return false;
  }
  return !std::getline(right, y);
}

// The DEM and the two layers chosen in the panel's file inputs, the section
// line, its band, the exaggeration, the section's name, the table's system
// and the two fields typed into it, and the table dropped on it; each download, into `downloads`, must be the command line's
// file in `native`.
void RunGround(Page& page, const std::filesystem::path& folder, const std::filesystem::path& native,
               const std::filesystem::path& downloads) {
  page.Call("Browser.setDownloadBehavior",
            R"({"behavior":"allow","downloadPath":")" + downloads.string() + R"("})");
  for (const auto& [id, file] : {std::pair{"table-dem", "dem.tif"}, std::pair{"table-map-lines", "faults.geojson"},
                                 std::pair{"table-map-units", "units.geojson"}}) {
    page.Choose(id, "\"" + (folder / file).string() + "\"");
  }
  for (const auto& [id, text] : {std::pair<std::string, std::string>{"table-line", "500000,3000500,502500,3000500"},
                                 {"table-band", "300"}, {"table-exaggeration", "2"}, {"table-name", "A"},
                                 {"table-crs", "EPSG:32650"}, {"table-label-field", "name"},
                                 {"table-unit-field", "unit"}}) {
    page.Click(id);
    page.SelectAll();
    page.Call("Input.insertText", R"({"text":")" + text + R"("})");
    page.Tab();
  }
  page.WaitFor("the runs on the choices to end", "String(document.getElementById('table-cancel').hidden)", "true");
  page.Evaluate("String(document.getElementById('table-status').textContent = '')");
  DropTable(page, (folder / "field_book.csv").string());
  page.WaitForText("table-status", "field_book.csv：有的行出错，见下。");
  for (const auto& [id, suffix, file] : {std::tuple{"profile-download", "-地形剖面.csv", "profile.csv"},
                                         std::tuple{"crossings-download", "-地质界线交点.csv", "crossings.csv"},
                                         std::tuple{"table-download", "-结果.csv", "out.csv"},
                                         std::tuple{"svg-download", "-剖面.svg", "out.svg"},
                                         std::tuple{"dxf-download", "-剖面.dxf", "out.dxf"}}) {
    const std::string downloaded = Download(page, id, downloads / (std::string("field_book") + suffix));
    const std::string expected = FileText(native / file);
    if (file == std::string("out.dxf") ? !SameButLastDigits(downloaded, expected) : downloaded != expected) {
      const auto at = std::mismatch(downloaded.begin(), downloaded.end(), expected.begin(), expected.end());
      const auto from = std::max<long>(0, at.first - downloaded.begin() - 40);
      Fail(std::string("the page's ") + file + " of the ground is not the command line's: \"" +
           downloaded.substr(static_cast<std::size_t>(from), 80) + "\" against \"" +
           expected.substr(static_cast<std::size_t>(from), 80) + "\"");
    }
  }
  page.WaitForText("table-messages", FileText(native / "out.txt"));
}

// The ground and the map in the panel, as on the command line, and a
// geographic --crs refused as there; the decoders, never fetched by the runs
// before, are fetched for these, and serve the page offline after. Reloaded at the end, the panel has none of the
// ground's files or options.
void PanelGround(Page& page, const std::vector<const StaticServer*>& servers, const std::string& program,
                 const std::string& table, const std::filesystem::path& work) {
  const std::filesystem::path folder = work / "ground";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(table, folder / "field_book.csv");
  WriteGroundFiles(folder);
  const std::filesystem::path native = work / "ground-native";
  RunTableProgram(program, folder / "field_book.csv",
                  std::string(kGroundOptions) + " --dem dem.tif --band 300 --exaggeration 2 --name A --profile '" +
                      (native / "profile.csv").string() + "' --crossings '" + (native / "crossings.csv").string() +
                      "'",
                  true, native);
  const std::string crossings = FileText(native / "crossings.csv");
  const std::string profile = FileText(native / "profile.csv");
  if (crossings.find("line,F2,") == std::string::npos || crossings.find("unit,J,") == std::string::npos ||
      profile.find(",\n") == std::string::npos) {
    Fail("the command line's ground crosses no fault, passes no unit or has no gap: it tests nothing");
  }
  for (const StaticServer* server : servers) {
    if (DecodersSent(*server) != 0) Fail("the decoders were fetched for a run without a DEM or a layer");
  }

  // --crs alone is read as the command line reads it, and refused alike.
  RunTableProgram(program, folder / "field_book.csv",
                  "--section-line 500000,3000500,502500,3000500 --band 300 --exaggeration 2 --name A"
                  " --crs EPSG:4326",
                  false, work / "crs-refused");
  ShowPanel(page);
  TypeInto(page, "table-line", "500000,3000500,502500,3000500");
  TypeInto(page, "table-crs", "EPSG:4326");
  page.WaitForText("table-messages", FileText(work / "crs-refused/out.txt"));
  RunGround(page, folder, native, work / "ground-downloads");
  const StaticServer& host = *servers.back();
  const long sent = DecodersSent(host);
  if (sent < 3) Fail("the decoders were sent " + std::to_string(sent) + " times for the ground's run");

  // Offline, a new visit runs the ground from what the service worker kept.
  page.Call("Network.enable");
  page.Call("Network.emulateNetworkConditions",
            R"({"offline":true,"latency":0,"downloadThroughput":-1,"uploadThroughput":-1})");
  page.Reload();
  ShowPanel(page);
  RunGround(page, folder, native, work / "ground-offline");
  page.Call("Network.emulateNetworkConditions",
            R"({"offline":false,"latency":0,"downloadThroughput":-1,"uploadThroughput":-1})");
  if (DecodersSent(host) != sent) Fail("the decoders were fetched again, not kept by the service worker");
  page.Call("Browser.setDownloadBehavior",
            R"({"behavior":"allow","downloadPath":")" + (work / "downloads").string() + R"("})");
  page.Reload();
}

// Nothing wider than the screen, and each option box as wide as its value.
void ExpectFitted(Page& page, const std::string& when) {
  page.Expect("a page as wide as the phone " + when,
              "String(document.scrollingElement.scrollWidth <= innerWidth)", "true");
  page.Expect("every option shown whole " + when,
              "[...document.querySelectorAll('#table-options input')]"
              ".filter((box) => box.scrollWidth > box.clientWidth).map((box) => box.id).join()",
              "");
}

// At 390 x 844, a section line of 31 characters shows whole before and after
// a run, and the rows shown scroll in their own box.
void PanelOnAPhone(Page& page, const std::string& table) {
  Metrics(page, 390, 844, 3, true);
  ShowPanel(page);
  page.Click("table-line");
  page.SelectAll();
  page.Call("Input.insertText", R"({"text":"500000.0,3000500,502500,3000500"})");
  page.Tab();
  ExpectFitted(page, "before a run");
  DropTable(page, table);
  page.WaitForText("table-status", std::filesystem::path(table).filename().string() + "：有的行出错，见下。");
  ExpectFitted(page, "after a run");
  page.Expect("the rows scrolling in their box",
              "(() => { const box = document.getElementById('table-preview-box');"
              " return String(box.scrollWidth > box.clientWidth); })()",
              "true");
  page.Call("Emulation.clearDeviceMetricsOverride");
}

// What the page's polled `expression` gives within 30 s, polled every 10 ms
// so that a short state is seen.
void WaitSoon(Page& page, const std::string& what, const std::string& expression) {
  for (int tries = 0; tries < 3000; ++tries) {
    if (page.Evaluate(expression) == "true") return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Fail("waited in vain for " + what);
}

// 200 000 rows with a section line and a band of 250 m run in the panel's
// worker: the bytes read are shown as they grow, a key is answered while the
// run goes on, and 取消 stops it. Run again, the panel says when all the bytes
// are read and the drawings are being written; at the end, the table is
// quillomar-table's and the messages show standard error's first lines and
// count the rest; the page answers a key at once, and shows the drawing when
// asked. Prints the time the run takes beside the command line's.
void LargeTable(Page& page, const std::string& program, const std::filesystem::path& work) {
  const std::filesystem::path table = work / "large.csv";
  WriteLargeTable(table, 200000);
  const std::string line = "500000,3000500,502500,3000500";
  const auto started = std::chrono::steady_clock::now();
  RunTableProgram(program, table, "--section-line " + line + " --band 250", true, work / "large");
  const std::chrono::duration<double> native = std::chrono::steady_clock::now() - started;

  ShowPanel(page);
  for (const auto& [id, value] : {std::pair<std::string, std::string>{"table-line", line},
                                  {"table-band", "250"}, {"table-exaggeration", ""}, {"table-scale", ""}}) {
    page.Click(id);
    page.SelectAll();
    if (value.empty()) page.Key("Backspace", "Backspace", 8);
    else page.Call("Input.insertText", R"({"text":")" + value + R"("})");
    page.Tab();
  }
  page.Click("table-unit-field");  // the panel's last box, before 取消
  DropTable(page, table.string());
  WaitSoon(page, "the bytes read to grow",
           "String(!document.getElementById('table-progress').hidden &&"
           " document.getElementById('table-progress').value > 0)");
  const auto pressed = std::chrono::steady_clock::now();
  page.Tab();
  const std::string focused = page.Evaluate("document.activeElement.id");
  const std::chrono::duration<double, std::milli> answered = std::chrono::steady_clock::now() - pressed;
  page.Expect("the run still going after the key", "String(!document.getElementById('table-cancel').hidden)",
              "true");
  if (focused != "table-cancel") Fail("Tab during the run went to #" + focused);
  page.Enter();
  page.WaitForText("table-status", "large.csv：已取消。");
  page.Expect("the run stopped", "String(document.getElementById('table-progress').hidden)", "true");

  const auto again = std::chrono::steady_clock::now();
  DropTable(page, table.string());
  page.WaitForText("table-status", "large.csv：已读完，正在写出结果……");
  page.Expect("all the bytes read", "String(document.getElementById('table-progress').value)",
              std::to_string(std::filesystem::file_size(table)));
  page.WaitForText("table-status", "large.csv：有的行出错，见下。");
  const std::chrono::duration<double> inPage = std::chrono::steady_clock::now() - again;
  const std::filesystem::path downloads = work / "downloads";
  if (Download(page, "table-download", downloads / "large-结果.csv") != FileText(work / "large/out.csv")) {
    Fail("the page's table of 200 000 rows is not the command line's");
  }
  const std::string errors = FileText(work / "large/out.txt");
  // The box shows the first 200 lines of standard error, and counts the rest.
  std::size_t end = 0;
  for (int shown = 0; shown < 200 && end < errors.size(); ++shown) end = errors.find('\n', end) + 1;
  const long rest = std::count(errors.begin() + static_cast<long>(end), errors.end(), '\n');
  if (rest == 0) Fail("the large table's messages fit the panel's box: it tests no cut");
  page.WaitForText("table-messages",
                   errors.substr(0, end) + "……另有 " + std::to_string(rest) + " 行消息，见下载的全部消息。\n");
  if (Download(page, "messages-download", downloads / "large-消息.txt") != errors) {
    Fail("the page's messages are not the command line's");
  }
  // Its drawing is too large to lay out without a pause: it waits to be
  // asked for, and the page goes on answering.
  page.Expect("the large drawing offered, not shown",
              "String(document.getElementById('table-drawing').hidden &&"
              " !document.getElementById('table-show-drawing').hidden)",
              "true");
  const auto after = std::chrono::steady_clock::now();
  page.Tab();
  page.Evaluate("document.activeElement.id");
  const std::chrono::duration<double, std::milli> answeredAfter = std::chrono::steady_clock::now() - after;
  if (answeredAfter.count() > 200) Fail("a key after the large run was answered only after its drawing");
  page.Click("table-show-drawing");
  WaitSoon(page, "the large drawing to load",
           "String(document.getElementById('table-drawing').complete &&"
           " document.getElementById('table-drawing').naturalWidth > 0)");
  ShowCalculator(page);
  std::printf("browser_test: 200 000 rows in %.2f s in the page, %.2f s by quillomar-table (%.1fx);"
              " a key answered in %.0f ms during the run\n",
              inPage.count(), native.count(), inPage.count() / native.count(), answered.count());
}

int Run(const std::string& pageFolder, const std::string& workFolder, const std::string& tableProgram,
        const std::string& table, const std::string& axeFolder) {
  StaticServer server(pageFolder);
  StaticServer axe(axeFolder);
  DevToolsPipe browser("chromium", workFolder + "/profile", kPageWidth, kPageHeight);
  browser.AttachToNewPage();
  Page page(browser);
  browser.Call("Page.addScriptToEvaluateOnNewDocument",
               R"js({"source":"navigator.serviceWorker.addEventListener('controllerchange', () => { window.controllerChanged = true; })"})js");
  page.Open(server.Url());
  page.Expect("the title", "document.title", "Quillomar");
  page.Expect("a page without scroll bars",
              "String(document.documentElement.scrollWidth <= innerWidth && "
              "document.documentElement.scrollHeight <= innerHeight)",
              "true");

  ScreenReaderNames(page);
  TypeTheCase(page);
  TypedAtOnceAndComposed(page);
  DialogsGiveTheFocusBack(page);
  TabOutAndBack(page);
  AboutFromTheKeyboard(page);
  NothingForAxe(page, axe.Url(), "the calculator");
  ZoomAndSchemes(page, axe.Url());
  Phone(page);
  // Offline from here: what the first visit kept must serve.
  PanelOffline(page, server, table);

  // A new version on the host: the open page goes on with its texts, and
  // the next visit shows the new one.
  WriteNextVersion(pageFolder, workFolder + "/next");
  StaticServer next(workFolder + "/next", server.Port());
  page.Reload();
  TypeTheCase(page);
  page.WaitFor("the new service worker", "String(window.controllerChanged === true)", "true");
  page.ExpectValue("Text2", "45");
  page.Expect("the version shown", "String(document.querySelector('meta[name=page-version]') === null)", "true");
  page.Reload();
  page.Expect("the new version", "String(document.querySelector('meta[name=page-version]') !== null)", "true");
  TypeTheCase(page);
  TablePanel(page, tableProgram, table, workFolder, axe.Url());
  PanelGround(page, {&server, &next}, tableProgram, table, workFolder);
  PanelOnAPhone(page, table);
  LargeTable(page, tableProgram, workFolder);
  // Where the browser's language writes a decimal comma, the boxes take it
  // and the result is written with it.
  page.Call("Emulation.setUserAgentOverride",
            R"({"userAgent":")" + page.Evaluate("navigator.userAgent") + R"(","acceptLanguage":"de-DE"})");
  page.Reload();
  page.Click("Text4");
  page.Call("Input.insertText", R"({"text":"60,5"})");
  ExpectResult(page, NativeResult("", "", "60,5", ","));
  std::puts("browser_test: named, typed, committed, composed, rejected, reset, walked with Tab, zoomed, dark,"
            " on a phone and a laptop at 200%, offline and in the next version, as the native program;"
            " nothing for axe-core");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::fputs("usage: browser_test PAGE-FOLDER WORK-FOLDER QUILLOMAR-TABLE TABLE AXE-FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path page = argv[1];
  if (!std::filesystem::exists(page / "index.html")) {
    std::printf("browser_test: skipped: no page in %s (sh scripts/web.sh builds it)\n", argv[1]);
    return 77;
  }
  if (std::system("command -v chromium >/dev/null 2>&1") != 0) {
    std::puts("browser_test: skipped: chromium is not installed");
    return 77;
  }
  if (!std::filesystem::exists(std::filesystem::path(argv[5]) / "axe.min.js")) {
    std::fprintf(stderr, "browser_test: no axe.min.js in %s (sh scripts/web.sh installs it)\n", argv[5]);
    return 1;
  }
  try {
    return quillomar::Run(argv[1], argv[2], argv[3], argv[4], argv[5]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "browser_test: %s\n", error.what());
    return 1;
  }
}
