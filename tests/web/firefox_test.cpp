// The worked case of the web page in a second engine: headless Firefox ESR,
// without WebGL or a GPU, over its Marionette protocol, whose WebDriver
// actions are real key and mouse events. Types the typical case with Tab
// between the boxes, then a dip out of range: the error dialog comes up, Enter
// dismisses it, and typing goes on in the reset box; then full-width digits.
// Every result is the native recalculation's. Tab goes on from the boxes to
// the page's own controls, out of the page and back to the first box, and
// Shift+Tab the other way; the logo opens About from the keyboard; axe-core
// finds nothing wrong but the contrast of the two red results; and the
// title's underline is drawn. Then the table panel, given a table of 200 000
// rows and a section line, shows the bytes read as its worker runs, answers
// Tab meanwhile, and cancels the run on Enter at 取消; as narrow as a phone,
// it fits the window before and after a run of TABLE; given a DEM and the
// map's layers in its file inputs, it offers the profile and crossings that
// QUILLOMAR-TABLE writes of them.
//
// Usage: firefox_test PAGE-FOLDER WORK-FOLDER AXE-FOLDER TABLE QUILLOMAR-TABLE,
// the table a small one near the section line from (500000, 3000500) to
// (502500, 3000500). Exits 77 without Firefox ESR or without the page.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "tests/web/devtools_pipe.h"
#include "tests/web/ground_files.h"
#include "tests/web/large_table.h"
#include "tests/web/marionette.h"
#include "tests/web/native_result.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

// WebDriver's codes of the keys that type no character.
constexpr const char* kTab = "\\uE004";
constexpr const char* kEnter = "\\uE007";
constexpr const char* kEscape = "\\uE00C";
constexpr const char* kShift = "\\uE008";
constexpr const char* kControl = "\\uE009";

// The order of focus on the page, as in browser_test.cpp.
constexpr const char* kTabOrder[] = {"Text2", "Text3", "Text4", "Image1", "Text1", "view-calculator",
                                     "view-table"};

class Page {
 public:
  explicit Page(Marionette& browser) : browser_(browser) {}

  // Waits up to 30 s for `expression` to give `expected`.
  void WaitFor(const std::string& what, const std::string& expression, const std::string& expected) {
    std::string last;
    for (int tries = 0; tries < 300; ++tries) {
      last = browser_.Script("return String(" + expression + ");");
      if (last == expected) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("waited in vain for " + what + ": expected \"" + expected + "\", got \"" + last +
                             "\"");
  }

  std::string Script(const std::string& body) { return browser_.Script(body); }
  std::string Call(const std::string& command, const std::string& parameters) {
    return browser_.Call(command, parameters);
  }
  std::string Element(const std::string& id) { return browser_.Element("#" + id); }

  void ExpectResult(const NativeShown& native) {
    WaitFor("the native result", "encodeURIComponent(announcement.textContent)", UriEncoded(native.announcement));
    WaitFor("the apparent dip", "encodeURIComponent(Label2.textContent)", UriEncoded(native.label2));
  }

  void Click(const std::string& id) {
    browser_.Call("WebDriver:ElementClick", R"({"id":")" + Element(id) + R"("})");
  }

  // Chooses `file` in the file input `id`, as its dialog would.
  void Choose(const std::string& id, const std::string& file) {
    browser_.Call("WebDriver:ElementSendKeys",
                  R"({"id":")" + browser_.Element("#" + id) + R"(","text":")" + file + R"("})");
  }

  // Types `text`, a key for each character.
  void Type(const std::string& text) {
    for (const char character : text) Keys({std::string(1, character)});
  }

  // Presses and releases each key in turn; `held`, if given, stays down
  // meanwhile.
  void Keys(std::initializer_list<std::string> keys, const std::string& held = "") {
    std::string actions;
    const auto add = [&actions](const char* type, const std::string& key) {
      actions += std::string(actions.empty() ? "" : ",") + R"({"type":")" + type + R"(","value":")" + key + R"("})";
    };
    if (!held.empty()) add("keyDown", held);
    for (const std::string& key : keys) {
      add("keyDown", key);
      add("keyUp", key);
    }
    if (!held.empty()) add("keyUp", held);
    browser_.Call("WebDriver:PerformActions",
                  R"({"actions":[{"type":"key","id":"keyboard","actions":[)" + actions + "]}]}");
  }

 private:
  Marionette& browser_;
};

// Tab from the first box to the last control and on, out of the page to the
// browser's own controls and back to the first box; Shift+Tab from the first
// box out of the page too, and from the last control back to the first box.
void TabOutAndBack(Page& page) {
  const std::string focused = "document.activeElement.id";
  page.Click(kTabOrder[0]);
  for (std::size_t at = 1; at < std::size(kTabOrder); ++at) {
    page.Keys({kTab});
    page.WaitFor("the focus on Tab", focused, kTabOrder[at]);
  }
  page.Keys({kTab});
  page.WaitFor("the focus out of the page", focused, "");
  page.Keys({kTab});
  page.WaitFor("the focus back in the page", focused, kTabOrder[0]);
  page.Keys({kTab}, kShift);
  page.WaitFor("the focus out of the page on Shift+Tab", focused, "");
  const std::string last = kTabOrder[std::size(kTabOrder) - 1];
  page.Script("document.getElementById('" + last + "').focus(); return '';");
  for (std::size_t at = std::size(kTabOrder) - 1; at-- > 0;) {
    page.Keys({kTab}, kShift);
    page.WaitFor("the focus on Shift+Tab", focused, kTabOrder[at]);
  }
}

// Enter and Space on the logo open About, and the focus comes back to it.
void AboutFromTheKeyboard(Page& page) {
  page.Click("Text4");
  page.Keys({kTab});
  page.WaitFor("the focus on the logo", "document.activeElement.id", "Image1");
  for (const char* key : {kEnter, " "}) {
    page.Keys({key});
    page.WaitFor("the About dialog", "about.open", "true");
    page.Keys({kEscape});
    page.WaitFor("the About dialog to close", "about.open", "false");
    page.WaitFor("the focus after About", "document.activeElement.id", "Image1");
  }
}

// axe-core's default rules, served from `axe`, find nothing but the contrast
// of the two red results, whose red is the window's own.
void NothingForAxe(Page& page, const std::string& axe) {
  page.Script("document.head.append(Object.assign(document.createElement('script'), { src: '" + axe +
              "axe.min.js' })); return '';");
  page.WaitFor("axe-core in the page", "typeof axe", "object");
  page.Script("axe.run().then((found) => { window.axeFound = found.violations.flatMap((rule) =>"
              " rule.nodes.map((node) => rule.id + ' ' + node.target.join(' ')))"
              ".filter((what) => !/^color-contrast #Label(2|6)$/.test(what)).join('; '); }); return '';");
  page.WaitFor("axe-core's findings", "window.axeFound", "");
}

// The title's underline, drawn within its label: in a picture of the label, a
// row of dark pixels as long as half the title at least, where a letter's
// own strokes make runs of a few pixels (the line breaks only at descenders).
void TitleUnderlined(Page& page) {
  const std::string shot = JsonString(
      page.Call("WebDriver:TakeScreenshot", R"({"id":")" + page.Element("Label3") + R"(","full":false,"hash":false})"),
      "value");
  page.Script("const picture = new Image(); picture.onload = () => {"
              " const canvas = Object.assign(document.createElement('canvas'),"
              " { width: picture.width, height: picture.height });"
              " const drawing = canvas.getContext('2d'); drawing.drawImage(picture, 0, 0);"
              " const pixels = drawing.getImageData(0, 0, picture.width, picture.height).data;"
              " let longest = 0;"
              " for (let y = 0; y < picture.height; ++y) { let run = 0;"
              "  for (let x = 0; x < picture.width; ++x) { const at = 4 * (y * picture.width + x);"
              "   run = pixels[at] + pixels[at + 1] + pixels[at + 2] < 384 ? run + 1 : 0;"
              "   longest = Math.max(longest, run); } }"
              " const title = document.createRange(); title.selectNodeContents(Label3);"
              " window.underlined = longest >= 0.5 * title.getBoundingClientRect().width * devicePixelRatio; };"
              " picture.src = 'data:image/png;base64," +
              shot + "'; return '';");
  page.WaitFor("the title's underline", "window.underlined", "true");
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// With the section line and band of the large table's run, a DEM in another
// system than the table's and the map's two layers chosen in the panel's
// file inputs and their options typed,
// the panel's messages, profile and crossings are the command line's, which
// draws the section as the panel does.
void PanelGround(Page& page, const std::string& program, const std::string& fieldBook,
                 const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(fieldBook, folder / "field_book.csv");
  WriteGroundFiles(folder);
  const std::string command = "cd '" + folder.string() + "' && '" + program + "' " + kGroundOptions +
                              " --dem dem_gk.tif --band 250 --profile profile.csv --crossings crossings.csv --svg out.svg"
                              " --dxf out.dxf -o out.csv field_book.csv 2>out.txt";
  const int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 2) throw std::runtime_error("quillomar-table failed: " + command);

  for (const auto& [id, file] : {std::pair{"table-dem", "dem_gk.tif"}, std::pair{"table-map-lines", "faults.geojson"},
                                 std::pair{"table-map-units", "units.geojson"}}) {
    page.Choose(id, (folder / file).string());
  }
  for (const auto& [id, text] : {std::pair{"table-crs", "EPSG:32650"}, std::pair{"table-label-field", "name"}}) {
    page.Click(id);
    page.Type(text);
    page.Keys({kTab});
  }
  page.WaitFor("the runs on the choices to end", "document.getElementById('table-cancel').hidden", "true");
  page.Script("document.getElementById('table-status').textContent = ''; return '';");
  page.Click("table-unit-field");
  page.Type("unit");
  page.Keys({kTab});
  page.WaitFor("the ground's run", "document.getElementById('table-status').textContent", "field_book.csv：有的行出错，见下。");
  page.WaitFor("the ground's messages", "encodeURIComponent(document.getElementById('table-messages').textContent)",
               UriEncoded(FileText(folder / "out.txt")));
  for (const auto& [id, file] : {std::pair{"profile-download", "profile.csv"}, std::pair{"crossings-download", "crossings.csv"}}) {
    page.Script(std::string("fetch(document.getElementById('") + id +
                "').href).then((got) => got.text()).then((text) => { window.offered = text; }); return '';");
    page.WaitFor(std::string("the panel's ") + file, "encodeURIComponent(window.offered)",
                 UriEncoded(FileText(folder / file)));
  }
}

int Run(const std::string& pageFolder, const std::string& workFolder, const std::string& axeFolder,
        const std::string& fieldBook, const std::string& program) {
  StaticServer server(pageFolder);
  StaticServer axe(axeFolder);
  Marionette browser("firefox-esr", workFolder + "/firefox");
  browser.Call("WebDriver:Navigate", R"({"url":")" + server.Url() + R"("})");
  Page page(browser);
  page.WaitFor("the calculator to start", "document.documentElement.dataset.running !== undefined", "true");
  page.WaitFor("the box with the focus at start", "document.activeElement.id", "Text2");

  TitleUnderlined(page);
  page.Click("Text2");
  page.Keys({"4", "5", kTab, "0", kTab, "6", "0"});
  page.ExpectResult(NativeResult("45", "0", "60"));

  page.Click("Text4");
  page.Keys({"a"}, kControl);
  page.Keys({"9", "5"});
  page.WaitFor("the error dialog", "error.open", "true");
  page.Keys({kEnter});
  page.WaitFor("the error dialog to close", "error.open", "false");
  page.ExpectResult(NativeResult("45", "0", "95"));
  page.WaitFor("the focus after the error", "document.activeElement.id", "Text4");
  page.Keys({"4", "5"});
  page.ExpectResult(NativeResult("45", "0", "45"));

  // Full-width digits, as an input method's full-width mode types them.
  page.Click("Text3");
  page.Keys({"a"}, kControl);
  page.Keys({"３", "０"});
  page.WaitFor("the digits as ASCII", "Text3.value", "30");
  page.ExpectResult(NativeResult("45", "30", "45"));

  AboutFromTheKeyboard(page);
  NothingForAxe(page, axe.Url());

  const std::string table = workFolder + "/large.csv";
  WriteLargeTable(table, 200000);
  page.Click("view-table");
  page.WaitFor("the table panel's worker", "document.documentElement.dataset.tableRunning !== undefined", "true");
  page.Click("table-line");
  page.Keys({"5", "0", "0", "0", "0", "0", ",", "3", "0", "0", "0", "5", "0", "0", ",", "5", "0", "2", "5", "0", "0",
             ",", "3", "0", "0", "0", "5", "0", "0"});
  page.Click("table-band");
  page.Keys({"2", "5", "0"});
  page.Choose("table-file", table);
  page.WaitFor("the bytes read to grow", "document.getElementById('table-progress').value > 0", "true");
  page.Click("table-unit-field");  // the panel's last box, before 取消
  page.Keys({kTab});
  page.WaitFor("Tab during the run", "document.activeElement.id + !document.getElementById('table-cancel').hidden",
               "table-canceltrue");
  page.Keys({kEnter});
  page.WaitFor("the run cancelled", "document.getElementById('table-status').textContent", "large.csv：已取消。");

  // In a window as narrow as a phone's, the section line shows whole before
  // and after a run, and nothing is wider than the window. Headless Firefox
  // takes 390 pixels as about 500, which is still a phone's layout.
  browser.Call("WebDriver:SetWindowRect", R"({"width":390,"height":844})");
  const char* fitted =
      "document.scrollingElement.scrollWidth <= innerWidth && [...document.querySelectorAll('#table-options input')]"
      ".every((box) => box.scrollWidth <= box.clientWidth)";
  page.WaitFor("the panel fitted to the phone", fitted, "true");
  page.Choose("table-file", fieldBook);
  page.WaitFor("the small table's run", "document.getElementById('table-status').textContent",
               "field_book.csv：有的行出错，见下。");
  page.WaitFor("the panel fitted to the phone after a run", fitted, "true");
  PanelGround(page, program, fieldBook, workFolder + "/ground");

  // Last, in the calculator again: once Tab has taken the focus out of the
  // page and back, WebDriver's keys still move it, but no longer press a
  // button.
  page.Click("view-calculator");
  page.WaitFor("the calculator shown", "String(form.hidden)", "false");
  TabOutAndBack(page);
  std::puts("firefox_test: typed, rejected, reset, typed on and typed in full-width digits in Firefox,"
            " as the native program; walked with Tab, About from the keyboard, the title underlined,"
            " nothing for axe-core; a table's run shown, answered during and cancelled; the panel fitted"
            " to a phone; the ground's profile and crossings as the command line's");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::fputs("usage: firefox_test PAGE-FOLDER WORK-FOLDER AXE-FOLDER TABLE QUILLOMAR-TABLE\n", stderr);
    return 2;
  }
  if (!std::filesystem::exists(std::filesystem::path(argv[1]) / "index.html")) {
    std::printf("firefox_test: skipped: no page in %s (sh scripts/web.sh builds it)\n", argv[1]);
    return 77;
  }
  if (std::system("command -v firefox-esr >/dev/null 2>&1") != 0) {
    std::puts("firefox_test: skipped: firefox-esr is not installed");
    return 77;
  }
  if (!std::filesystem::exists(std::filesystem::path(argv[3]) / "axe.min.js")) {
    std::fprintf(stderr, "firefox_test: no axe.min.js in %s (sh scripts/web.sh installs it)\n", argv[3]);
    return 1;
  }
  try {
    return quillomar::Run(argv[1], argv[2], argv[3], argv[4], argv[5]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "firefox_test: %s\n", error.what());
    return 1;
  }
}
