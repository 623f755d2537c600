// The table panel against the command line on the same table in the same
// run: 200 000 rows like a survey's export (about 6.6 MB), with a section line
// and a band of 250 m, run by quillomar-table, writing the table, the SVG and
// the DXF as the panel makes them, and chosen in the panel of the page in
// headless Chromium and in headless Firefox ESR, each served from
// 127.0.0.1. The page's times are taken in the page, from the file input's
// change: until the status line tells the run is over, which it does once
// the outputs are offered for download and the first rows shown, and until
// the drawing has loaded after it, which the browser does on the page's own
// thread. The command line's time is the wall clock of its whole process.
// Prints the medians, the page's first run apart (its module's code not yet
// optimised by the browser), and their ratios to the command line's.
//
// Usage: table_panel_bench PAGE-FOLDER QUILLOMAR-TABLE [RUNS]
// The page is PAGE-FOLDER/index.html, as scripts/web.sh leaves it in
// build/web. A browser that is not installed is left out.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "bench/web/bench_folder.h"
#include "tests/web/devtools_pipe.h"
#include "tests/web/large_table.h"
#include "tests/web/marionette.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

constexpr int kRows = 200000;
constexpr const char* kLine = "500000,3000500,502500,3000500";
constexpr const char* kBand = "250";
constexpr double kTarget = 3;  // times the command line's

// Shows the panel. Its options are given their values without a change
// event, so that only the choice of the file starts a run.
const std::string kShowPanel = "(() => { document.getElementById('view-table').click(); return ''; })()";
const std::string kPanelReady = "document.documentElement.dataset.tableRunning === undefined ? '' : 'yes'";
const std::string kSetOptions =
    std::string("(() => { for (const box of document.querySelectorAll('#table-options input, #table-options select'))"
                " box.value = ''; document.getElementById('table-line').value = '") +
    kLine + "'; document.getElementById('table-band').value = '" + kBand +
    "';"
    // The times from the choice of the file, in milliseconds: window.panelRun
    // once the status line tells the run is over, window.panelDrawn once the
    // drawing, asked for at once, has loaded after it.
    " const status = document.getElementById('table-status'); let start;"
    " document.addEventListener('change', () => { start = performance.now(); }, true);"
    " new MutationObserver(() => { if (start !== undefined && window.panelRun === undefined &&"
    " status.textContent.endsWith('：有的行出错，见下。')) {"
    " window.panelRun = performance.now() - start; document.getElementById('table-show-drawing').click(); } })"
    ".observe(status, { subtree: true, childList: true, characterData: true });"
    " document.addEventListener('load', (event) => { if (event.target.id === 'table-drawing' &&"
    " window.panelRun !== undefined) window.panelDrawn = performance.now() - start; }, true); return ''; })()";
// Cleared before each run, so that the same file chosen again is a change.
const std::string kClear =
    "(() => { window.panelRun = window.panelDrawn = undefined; document.getElementById('table-file').value = '';"
    " return ''; })()";
const std::string kTimes =
    "window.panelDrawn === undefined ? '' : String(window.panelRun) + ' ' + String(window.panelDrawn)";

// A run's times in the page, in seconds.
struct PageRun {
  double shown;  // until the run's results are shown
  double drawn;  // until its drawing has loaded too
};

// A page in one browser: a JavaScript expression's string value, and a file
// chosen in the panel's file input.
struct Browser {
  std::function<std::string(const std::string&)> evaluate;
  std::function<void(const std::string&)> choose;
};

// Polls `expression` every 10 ms for up to 120 s until it gives a text.
std::string WaitForText(const Browser& browser, const std::string& expression, const std::string& what) {
  for (int tries = 0; tries < 12000; ++tries) {
    std::string value = browser.evaluate(expression);
    if (!value.empty()) return value;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw std::runtime_error(what + " within 120 s");
}

// The page's times of `runs` runs of `table`, in order.
std::vector<PageRun> PageRuns(const Browser& browser, const std::string& table, int runs) {
  WaitForText(browser, "document.documentElement.dataset.running === undefined ? '' : 'yes'",
              "the calculator did not start");
  browser.evaluate(kShowPanel);
  WaitForText(browser, kPanelReady, "the table panel's worker did not start");
  browser.evaluate(kSetOptions);
  std::vector<PageRun> times;
  for (int run = 0; run < runs; ++run) {
    browser.evaluate(kClear);
    browser.choose(table);
    PageRun taken{};
    if (std::sscanf(WaitForText(browser, kTimes, "the panel's run did not end").c_str(), "%lf %lf", &taken.shown,
                    &taken.drawn) != 2) {
      throw std::runtime_error("the page's times are not numbers");
    }
    times.push_back({taken.shown / 1000, taken.drawn / 1000});
  }
  return times;
}

std::vector<PageRun> InChromium(const std::string& url, const std::string& table, int runs,
                               const std::filesystem::path& work) {
  DevToolsPipe pipe("chromium", (work / "chromium").string(), 800, 600);
  pipe.AttachToNewPage();
  pipe.Call("Page.enable");
  pipe.Call("Page.navigate", "{\"url\":\"" + url + "\"}");
  const Browser browser{
      [&pipe](const std::string& expression) { return pipe.Evaluate(expression); },
      [&pipe](const std::string& file) {
        const std::string input =
            JsonString(pipe.Call("Runtime.evaluate", R"js({"expression":"document.getElementById('table-file')"})js"),
                       "objectId");
        pipe.Call("DOM.setFileInputFiles", R"({"files":[")" + file + R"("],"objectId":")" + input + R"("})");
      }};
  return PageRuns(browser, table, runs);
}

std::vector<PageRun> InFirefox(const std::string& url, const std::string& table, int runs,
                              const std::filesystem::path& work) {
  Marionette marionette("firefox-esr", (work / "firefox").string());
  marionette.Call("WebDriver:Navigate", R"({"url":")" + url + R"("})");
  const Browser browser{
      [&marionette](const std::string& expression) { return marionette.Script("return " + expression + ";"); },
      [&marionette](const std::string& file) {
        marionette.Call("WebDriver:ElementSendKeys",
                        R"({"id":")" + marionette.Element("#table-file") + R"(","text":")" + file + R"("})");
      }};
  return PageRuns(browser, table, runs);
}

// The command line's times of `runs` runs, in seconds.
std::vector<double> NativeRuns(const std::string& program, const std::filesystem::path& table, int runs,
                               const std::filesystem::path& work) {
  const std::string out = (work / "native").string();
  const std::string command = "'" + program + "' --section-line " + kLine + " --band " + kBand + " --svg '" + out +
                              ".svg' --dxf '" + out + ".dxf' -o '" + out + ".csv' '" + table.string() + "' 2>'" +
                              out + ".txt'";
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Some rows have no dip: 1, rows in error, is the run's expected status.
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 1) {
      throw std::runtime_error("quillomar-table failed: " + command);
    }
    seconds.push_back(took.count());
  }
  return seconds;
}

bool Installed(const char* browser) {
  return std::system((std::string("command -v ") + browser + " >/dev/null 2>&1").c_str()) == 0;
}

int Run(const std::filesystem::path& page, const std::string& program, int runs) {
  const std::filesystem::path work = BrowserWorkFolder("table_panel_bench");
  const std::filesystem::path table = work / "large.csv";
  WriteLargeTable(table, kRows);

  StaticServer server(page.string());
  const double native = Median(NativeRuns(program, table, runs, work));
  std::printf("%d rows (%ju bytes), --section-line %s --band %s, %d runs each; times in seconds\n", kRows,
              static_cast<std::uintmax_t>(std::filesystem::file_size(table)), kLine, kBand, runs);
  std::printf("%-22s %9s %7s %9s %7s %9s %7s\n", "", "shown", "ratio", "1st run", "ratio", "drawn", "ratio");
  std::printf("%-22s %9.3f\n", "quillomar-table", native);
  bool met = true;
  for (const auto& [name, binary, inBrowser] :
       {std::tuple{"headless Chromium", "chromium", &InChromium}, {"headless Firefox ESR", "firefox-esr", &InFirefox}}) {
    if (!Installed(binary)) {
      std::printf("%-22s not installed\n", name);
      continue;
    }
    const std::vector<PageRun> times = inBrowser(server.Url(), table.string(), runs, work);
    std::vector<double> shown, drawn;
    for (const PageRun& run : times) {
      shown.push_back(run.shown);
      drawn.push_back(run.drawn);
    }
    const double median = Median(shown);
    std::printf("%-22s %9.3f %6.2fx %9.3f %6.2fx %9.3f %6.2fx\n", name, median, median / native, shown.front(),
                shown.front() / native, Median(drawn), Median(drawn) / native);
    met = met && median / native <= kTarget;
  }
  std::filesystem::remove_all(work);
  std::printf("shown: until the status line tells the run is over, the downloads offered; drawn: until the"
              " drawing has loaded too (medians)\n"
              "target: results shown within %.0fx of the command line's time: %s\n",
              kTarget, met ? "met" : "NOT met");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: table_panel_bench PAGE-FOLDER QUILLOMAR-TABLE [RUNS]\n", stderr);
    return 2;
  }
  try {
    return quillomar::Run(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : 5);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "table_panel_bench: %s\n", error.what());
    return 1;
  }
}
