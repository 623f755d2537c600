#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "table/files/platform.h"

namespace quillomar {
namespace {

std::string interruptedFile;  // set before `armed`
volatile std::sig_atomic_t armed = 0;

extern "C" void RemoveAndStop(int signal) {
  if (armed) unlink(interruptedFile.c_str());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::path(utf8); }

std::FILE* OpenFile(const std::filesystem::path& path, bool forWriting) {
  return std::fopen(path.c_str(), forWriting ? "wb" : "rb");
}

bool IsRegularFile(std::FILE* file) {
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

void UseBinaryStandardStreams() {}

std::ostream& ErrorStream() { return std::cerr; }

void RemoveOnInterrupt(const std::filesystem::path& path) {
  interruptedFile = path.string();
  armed = 1;
  // A signal ignored from the start, as nohup ignores a hang-up, stays so.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    if (std::signal(signal, RemoveAndStop) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

void KeepOnInterrupt() { armed = 0; }

}  // namespace quillomar
