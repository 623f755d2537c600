// Opens the calculator's web page in headless Chromium, served from
// 127.0.0.1, and uses it as a user does, with real mouse and key events:
// types a case and compares the shown result with the one the native
// recalculation gives; enters a dip out of range and meets the error message
// and the reset; then stops the server, loads the page again and computes
// once more, from what the service worker kept.
//
// What the window shows is drawn on a canvas; the page also writes each result
// and message into its live regions for screen readers, and those are read
// back here.
//
// Last, a new version of the page put on the server is taken at the next
// visit.
//
// Usage: browser_test PAGE-FOLDER WORK-FOLDER. Exits 77 without Chromium or
// without the page.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/web/devtools_pipe.h"
#include "tests/web/static_server.h"
#include "window/cycle/dip_recalculation.h"
#include "window/form1_layout.h"

namespace quillomar {
namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

// The native program's recalculation, on a window of plain texts.
class NativeForm : public DipForm {
 public:
  std::string InputText(InputField box) const override {
    const auto text = texts_.find(box);
    return text == texts_.end() ? std::string() : text->second;
  }
  void SetInputText(InputField box, std::string_view text) override {
    texts_[box] = std::string(text);
    recalculation_.RecalculateDip();
  }
  void SetCaption(ResultLabel, std::string_view) override {}
  void ShowErrorMessage(std::string_view prompt, std::string_view title) override {
    message = std::string(title) + " " + std::string(prompt);
  }
  void Announce(std::string_view sentence) override { announcement = std::string(sentence); }

  std::string message;
  std::string announcement;

 private:
  std::map<InputField, std::string> texts_{{InputField::Text1, "1"}};
  DipRecalculation recalculation_{*this, "."};
};

// Thrown, so that the browser and the server are stopped on the way out.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// As encodeURIComponent writes it, so that texts cross the pipe as ASCII.
std::string UriEncoded(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(byte));
      encoded += escape;
    }
  }
  return encoded;
}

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
    WaitFor("the calculator to start", "String(typeof loader !== 'undefined' && loader.status === 'Running')", "true");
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

  void WaitForRegion(const char* id, const std::string& text) {
    WaitFor(std::string("#") + id + " to read the native result",
            std::string("encodeURIComponent(document.getElementById('") + id + "').textContent)",
            UriEncoded(text));
  }

  // Clicks the middle of an input box of the window, which the page centres.
  void Click(InputField field) {
    for (const InputBoxLayout& box : FormInputBoxes()) {
      if (box.field != field) continue;
      const QRect rect = box.rect.ToPixels();
      const QRect form(0, 0, TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
      const int x = (std::stoi(browser_.Evaluate("String(innerWidth)")) - form.width()) / 2 + rect.center().x();
      const int y = (std::stoi(browser_.Evaluate("String(innerHeight)")) - form.height()) / 2 + rect.center().y();
      for (const char* type : {"mousePressed", "mouseReleased"}) {
        browser_.Call("Input.dispatchMouseEvent",
                      std::string(R"({"type":")") + type + R"(","x":)" + std::to_string(x) +
                          R"(,"y":)" + std::to_string(y) + R"(,"button":"left","clickCount":1})");
      }
    }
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

// Types the case of the window's own example: dip direction 0, Tab, dip 60,
// Tab, azimuth 45, and waits for the native program's result.
void TypeTheCase(Page& page, const std::string& expected) {
  page.Click(InputField::Text3);
  page.Type("0");
  page.Tab();
  page.Type("60");
  page.Tab();
  page.Type("45");
  page.WaitForRegion("announcement", expected);
}

int Run(const std::string& pageFolder, const std::string& workFolder) {
  NativeForm native;
  native.SetInputText(InputField::Text3, "0");
  native.SetInputText(InputField::Text4, "60");
  native.SetInputText(InputField::Text2, "45");
  const std::string result = native.announcement;
  native.SetInputText(InputField::Text4, "95");
  const std::string message = native.message;
  const std::string afterReset = native.announcement;

  StaticServer server(pageFolder);
  DevToolsPipe browser("chromium", workFolder + "/profile", kPageWidth, kPageHeight);
  browser.AttachToNewPage();
  Page page(browser);
  page.Open(server.Url());
  page.WaitFor("the title", "document.title", "Quillomar");
  page.WaitFor("a page without scroll bars",
               "String(document.documentElement.scrollWidth <= innerWidth && "
               "document.documentElement.scrollHeight <= innerHeight)",
               "true");

  TypeTheCase(page, result);

  page.Click(InputField::Text4);
  page.Key("a", "KeyA", 65, "", 2);  // Ctrl+A, then a dip out of range
  page.Type("95");
  page.WaitForRegion("alert", message);
  page.Key("Enter", "Enter", 13, "\\r");
  page.WaitForRegion("alert", "");
  page.WaitForRegion("announcement", afterReset);

  // Offline from here: what the first visit kept must serve.
  page.WaitFor("the service worker", "String(Boolean(navigator.serviceWorker.controller))", "true");
  server.Stop();
  page.Reload();
  TypeTheCase(page, result);

  // A new version on the host is taken at the next visit.
  WriteNextVersion(pageFolder, workFolder + "/next");
  StaticServer next(workFolder + "/next", server.Port());
  page.Reload();
  page.WaitFor("the new version",
               "String(document.querySelector('meta[name=page-version]') !== null)", "true");
  page.WaitUntilRunning();
  TypeTheCase(page, result);
  std::puts("browser_test: typed, rejected, reset, computed again offline and in the next version,"
            " as the native program");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: browser_test PAGE-FOLDER WORK-FOLDER\n", stderr);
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
  try {
    return quillomar::Run(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "browser_test: %s\n", error.what());
    return 1;
  }
}
