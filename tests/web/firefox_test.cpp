// The worked case of the web page in a second engine: headless Firefox ESR,
// without WebGL or a GPU, over its Marionette protocol, whose WebDriver
// actions are real key and mouse events. Types the typical case with Tab
// between the boxes, then a dip out of range: the error dialog comes up, Enter
// dismisses it, and typing goes on in the reset box; last, full-width digits.
// Every result is the native recalculation's. Then the table panel, given a
// table of 200 000 rows and a section line, shows the bytes read as its
// worker runs, answers Tab meanwhile, and cancels the run on Enter at 取消;
// as narrow as a phone, it fits the window before and after a run of TABLE.
//
// Usage: firefox_test PAGE-FOLDER WORK-FOLDER TABLE, the table a small one
// near the section line from (500000, 3000500) to (502500, 3000500). Exits
// 77 without Firefox ESR or without the page.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/web/large_table.h"
#include "tests/web/marionette.h"
#include "tests/web/native_result.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

// WebDriver's codes of the keys that type no character.
constexpr const char* kTab = "\\uE004";
constexpr const char* kEnter = "\\uE007";
constexpr const char* kControl = "\\uE009";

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

  void ExpectResult(const NativeShown& native) {
    WaitFor("the native result", "encodeURIComponent(announcement.textContent)", UriEncoded(native.announcement));
    WaitFor("the apparent dip", "encodeURIComponent(Label2.textContent)", UriEncoded(native.label2));
  }

  void Click(const std::string& id) {
    browser_.Call("WebDriver:ElementClick", R"({"id":")" + browser_.Element("#" + id) + R"("})");
  }

  // Chooses `file` in the file input `id`, as its dialog would.
  void Choose(const std::string& id, const std::string& file) {
    browser_.Call("WebDriver:ElementSendKeys",
                  R"({"id":")" + browser_.Element("#" + id) + R"(","text":")" + file + R"("})");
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

int Run(const std::string& pageFolder, const std::string& workFolder, const std::string& fieldBook) {
  StaticServer server(pageFolder);
  Marionette browser("firefox-esr", workFolder + "/firefox");
  browser.Call("WebDriver:Navigate", R"({"url":")" + server.Url() + R"("})");
  Page page(browser);
  page.WaitFor("the calculator to start", "document.documentElement.dataset.running !== undefined", "true");
  page.WaitFor("the box with the focus at start", "document.activeElement.id", "Text2");

  page.Click("Text3");
  page.Keys({"0", kTab, "6", "0", kTab, "4", "5"});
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
  page.Click("table-scale");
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
  std::puts("firefox_test: typed, rejected, reset, typed on and typed in full-width digits in Firefox,"
            " as the native program; a table's run shown, answered during and cancelled; the panel fitted to a phone");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: firefox_test PAGE-FOLDER WORK-FOLDER TABLE\n", stderr);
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
  try {
    return quillomar::Run(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "firefox_test: %s\n", error.what());
    return 1;
  }
}
