// Loads the calculator's web page and the floor page, a static page of the
// same host with the calculator's two pictures and one caption in each of its
// two faces, in turn in headless Chromium from servers on 127.0.0.1, each time
// in a fresh browser with an empty cache, and prints side by side what each
// page downloads, gzipped as a web host would send it, and the time from
// navigation to its first contentful paint; for the calculator also the time
// until it has computed the typical case, typed in as soon as it runs. The
// medians, and the calculator's ratios to the floor; apart, what the service
// worker fetches of the table panel's in the background.
//
// Usage: web_page_bench CALCULATOR-FOLDER FLOOR-FOLDER [RUNS]
// The calculator's page is CALCULATOR-FOLDER/index.html, opened as the
// folder's address, the floor's FLOOR-FOLDER/floor.html.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/web/bench_folder.h"
#include "tests/web/devtools_pipe.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

constexpr long kDownloadTarget = 150 * 1024;  // bytes, gzipped
constexpr double kFirstPaintTarget = 1.2;     // times the floor's

// Stamps window.computedAt, in milliseconds since navigation, when the
// apparent dip of the typical case shows.
constexpr const char* kComputedProbe =
    "new MutationObserver(() => { const shown = document.getElementById('Label2');"
    " if (shown && shown.textContent === '26.57' && window.computedAt === undefined)"
    " window.computedAt = performance.now(); })"
    ".observe(document, { subtree: true, childList: true, characterData: true });";

struct Load {
  double firstPaintMs;
  double computedMs;  // 0 for the floor
  long gzippedBytes;
  long panelBytes;  // of the table panel's files, fetched once the calculator runs
  int repeated;     // downloads of a file sent before
};

// The table panel's script, worker and module, which the service worker
// fetches in the background once the calculator runs: no part of what the
// calculator needs to be live.
bool IsPanelFile(const std::string& path) { return path.rfind("/table", 0) == 0; }

long GzippedSize(const std::filesystem::path& file) {
  const std::string command = "gzip -9 -c '" + file.string() + "' | wc -c";
  FILE* pipe = popen(command.c_str(), "r");
  long bytes = 0;
  if (pipe == nullptr || std::fscanf(pipe, "%ld", &bytes) != 1) bytes = -1;
  if (pipe != nullptr) pclose(pipe);
  return bytes;
}

// Polls `expression` every 5 ms for up to 30 s until it gives a text.
std::string WaitForText(DevToolsPipe& browser, const std::string& expression,
                        const std::string& what) {
  for (int tries = 0; tries < 6000; ++tries) {
    std::string value = browser.Evaluate(expression);
    if (!value.empty()) return value;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  throw std::runtime_error(what + " within 30 s");
}

// Types the typical case: azimuth 0, dip direction 60, dip 45.
void TypeTheCase(DevToolsPipe& browser) {
  for (const auto& [box, text] : {std::pair{"Text2", "0"}, {"Text3", "60"}, {"Text4", "45"}}) {
    browser.Evaluate(std::string("String(document.getElementById('") + box + "').focus())");
    browser.Call("Input.insertText", std::string(R"({"text":")") + text + R"("})");
  }
}

Load LoadOnce(const std::filesystem::path& folder, const std::string& page, bool calculator,
              const std::filesystem::path& work) {
  std::filesystem::remove_all(work / "profile");
  StaticServer server(folder.string());
  DevToolsPipe browser("chromium", (work / "profile").string(), 800, 600);
  browser.AttachToNewPage();
  browser.Call("Page.enable");
  browser.Call("Page.addScriptToEvaluateOnNewDocument",
               std::string(R"({"source":")") + kComputedProbe + R"("})");
  browser.Call("Page.navigate", "{\"url\":\"" + server.Url() + page + "\"}");
  Load load{};
  if (calculator) {
    WaitForText(browser, "document.documentElement.dataset.running === undefined ? '' : 'yes'",
                "the calculator did not start");
    TypeTheCase(browser);
    load.computedMs = std::stod(WaitForText(
        browser, "window.computedAt === undefined ? '' : String(window.computedAt)", "no result"));
  }
  load.firstPaintMs = std::stod(WaitForText(
      browser,
      "(() => { const paint = performance.getEntriesByName('first-contentful-paint')[0];"
      " return paint ? String(paint.startTime) : ''; })()",
      "no first contentful paint"));
  // What the page fetches afterwards, such as its service worker's copies,
  // is part of its download too; each file counts as often as it is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  std::set<std::string> sent;
  for (const std::string& path : server.Sent()) {
    const long bytes = GzippedSize(folder / (path == "/" ? "index.html" : path.substr(1)));
    (IsPanelFile(path) ? load.panelBytes : load.gzippedBytes) += bytes;
    if (!sent.insert(path).second) ++load.repeated;
  }
  return load;
}

int Run(const std::filesystem::path& calculator, const std::filesystem::path& floor, int runs) {
  const std::filesystem::path work = BrowserWorkFolder("web_page_bench");

  std::vector<double> paintMs, computedMs, floorMs;
  long calculatorBytes = 0, floorBytes = 0, panelBytes = 0;
  int repeated = 0;
  // Alternately, after one warm-up load of each.
  for (int run = -1; run < runs; ++run) {
    const Load mine = LoadOnce(calculator, "", true, work);
    const Load bare = LoadOnce(floor, "floor.html", false, work);
    if (run < 0) continue;
    paintMs.push_back(mine.firstPaintMs);
    computedMs.push_back(mine.computedMs);
    floorMs.push_back(bare.firstPaintMs);
    calculatorBytes = mine.gzippedBytes;
    panelBytes = mine.panelBytes;
    floorBytes = bare.gzippedBytes;
    repeated = std::max(repeated, mine.repeated);
  }
  std::filesystem::remove_all(work);

  const double paint = Median(paintMs), computed = Median(computedMs), floorPaint = Median(floorMs);
  const double paintRatio = paint / floorPaint;
  std::printf("%-40s %12s %12s %8s\n", "", "calculator", "floor", "ratio");
  std::printf("%-40s %12ld %12ld %8.3f\n", "download, gzipped (bytes)", calculatorBytes, floorBytes,
              double(calculatorBytes) / double(floorBytes));
  std::printf("%-40s %12.1f %12.1f %8.3f\n", "first contentful paint, median (ms)", paint,
              floorPaint, paintRatio);
  std::printf("%-40s %12.1f %12.1f %8.3f\n", "typed case computed, median (ms)", computed,
              floorPaint, computed / floorPaint);
  std::printf("%-40s %12ld\n", "the table panel's, afterwards (bytes)", panelBytes);
  std::printf("files the calculator downloaded more than once: %d\n", repeated);
  const bool met =
      paintRatio <= kFirstPaintTarget && calculatorBytes < kDownloadTarget && repeated == 0;
  std::printf(
      "%d loads of each; target: first paint within %.1fx of the floor's, a download under %ld"
      " bytes, each file once: %s\n",
      runs, kFirstPaintTarget, kDownloadTarget, met ? "met" : "NOT met");
  return 0;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: web_page_bench CALCULATOR-FOLDER FLOOR-FOLDER [RUNS]\n", stderr);
    return 2;
  }
  try {
    return quillomar::Run(argv[1], argv[2], argc == 4 ? std::atoi(argv[3]) : 9);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "web_page_bench: %s\n", error.what());
    return 1;
  }
}
