// Loads the calculator's web page and the floor page, a bare Qt window with
// one label built with the same Qt, in turn in headless Chromium from servers
// on 127.0.0.1, each time in a fresh browser with an empty cache, and prints
// side by side what each page downloads, gzipped as a web host would send
// it, and the time from navigation to the page's first frame: the medians
// and the calculator's ratios to the floor.
//
// Usage: web_page_bench CALCULATOR-FOLDER FLOOR-FOLDER [RUNS]
// The calculator's page is CALCULATOR-FOLDER/index.html, the floor's
// FLOOR-FOLDER/floor.html.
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

#include "tests/web/devtools_pipe.h"
#include "tests/web/static_server.h"

namespace quillomar {
namespace {

// Stamps window.firstFrameAt, in milliseconds since navigation, at the frame
// after the first thing is drawn on a canvas.
constexpr const char* kFirstFrameProbe = R"((() => {
  const stamp = () => {
    if (window.firstFrameAt === undefined) {
      requestAnimationFrame(() => { window.firstFrameAt ??= performance.now(); });
    }
  };
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext,
                      window.CanvasRenderingContext2D]) {
    for (const name of ['drawArrays', 'drawElements', 'drawImage', 'putImageData']) {
      const original = type && type.prototype[name];
      if (!original) continue;
      type.prototype[name] = function (...args) { stamp(); return original.apply(this, args); };
    }
  }
})())";

struct Load {
  double firstFrameMs;
  long gzippedBytes;
};

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? ' ' : c;
  }
  return quoted + "\"";
}

long GzippedSize(const std::filesystem::path& file) {
  const std::string command = "gzip -9 -c '" + file.string() + "' | wc -c";
  FILE* pipe = popen(command.c_str(), "r");
  long bytes = 0;
  if (pipe == nullptr || std::fscanf(pipe, "%ld", &bytes) != 1) bytes = -1;
  if (pipe != nullptr) pclose(pipe);
  return bytes;
}

Load LoadOnce(const std::filesystem::path& folder, const std::string& page,
              const std::filesystem::path& work) {
  std::filesystem::remove_all(work / "profile");
  StaticServer server(folder.string());
  DevToolsPipe browser("chromium", (work / "profile").string(), 800, 600);
  browser.AttachToNewPage();
  browser.Call("Page.enable");
  browser.Call("Page.addScriptToEvaluateOnNewDocument",
               "{\"source\":" + Quoted(kFirstFrameProbe) + "}");
  browser.Call("Page.navigate", "{\"url\":\"" + server.Url() + page + "\"}");
  std::string firstFrame;
  for (int tries = 0; tries < 600 && firstFrame.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    firstFrame = browser.Evaluate("window.firstFrameAt === undefined ? '' : String(window.firstFrameAt)");
  }
  if (firstFrame.empty()) throw std::runtime_error(page + " drew no frame within 30 s");
  // What the page fetches after its first frame, such as its service
  // worker's copies, is part of its download too.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  long bytes = 0;
  const auto sent = server.Sent();
  for (const std::string& path : std::set<std::string>(sent.begin(), sent.end())) {
    bytes += GzippedSize(folder / path.substr(1));
  }
  return {std::stod(firstFrame), bytes};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int Run(const std::filesystem::path& calculator, const std::filesystem::path& floor, int runs) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("web_page_bench." + std::to_string(getpid()));
  std::filesystem::create_directories(work / "home");
  // The browsers keep everything in the work folder.
  setenv("HOME", (work / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (work / "home").c_str(), 1);
  setenv("XDG_CACHE_HOME", (work / "home").c_str(), 1);

  std::vector<double> calculatorMs, floorMs;
  long calculatorBytes = 0, floorBytes = 0;
  // Alternately, after one warm-up load of each.
  for (int run = -1; run < runs; ++run) {
    const Load mine = LoadOnce(calculator, "index.html", work);
    const Load bare = LoadOnce(floor, "floor.html", work);
    if (run < 0) continue;
    calculatorMs.push_back(mine.firstFrameMs);
    floorMs.push_back(bare.firstFrameMs);
    calculatorBytes = mine.gzippedBytes;
    floorBytes = bare.gzippedBytes;
  }
  std::filesystem::remove_all(work);

  const double ms = Median(calculatorMs), floorMedian = Median(floorMs);
  const double sizeRatio = double(calculatorBytes) / double(floorBytes);
  const double timeRatio = ms / floorMedian;
  std::printf("%-28s %14s %14s %8s\n", "", "calculator", "floor", "ratio");
  std::printf("%-28s %14ld %14ld %8.3f\n", "download, gzipped (bytes)", calculatorBytes, floorBytes, sizeRatio);
  std::printf("%-28s %14.1f %14.1f %8.3f\n", "first frame, median (ms)", ms, floorMedian, timeRatio);
  std::printf("%d loads of each; target: within 1.2x of the floor in both: %s\n", runs,
              sizeRatio <= 1.2 && timeRatio <= 1.2 ? "met" : "NOT met");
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
