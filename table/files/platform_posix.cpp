#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

std::FILE* CreateNewFile(const std::filesystem::path& path, const std::filesystem::path* rightsOf) {
  struct stat old {};
  const bool keep = rightsOf && stat(rightsOf->c_str(), &old) == 0;
  // Private until its rights are set; open's mode passes through the umask.
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keep ? 0600 : 0666);
  if (descriptor < 0) return nullptr;
  if (keep) {
    // Only root gives a file away; a user may give it a group of theirs.
    if (fchown(descriptor, old.st_uid, old.st_gid) != 0) {
      fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    }
    struct stat now {};
    mode_t mode = old.st_mode & 07777;
    if (fstat(descriptor, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
      // Rights meant for another owner or group must not pass to this one:
      // no set-id bit, and the group's bits no wider than everyone's.
      constexpr mode_t kSetIds = S_ISUID | S_ISGID;
      constexpr mode_t kGroup = S_IRWXG;
      mode &= ~kSetIds;
      if (now.st_gid != old.st_gid) mode = (mode & ~kGroup) | (mode & kGroup & (mode << 3));
    }
    fchmod(descriptor, mode);
  }
  std::FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    const int reason = errno;
    close(descriptor);
    errno = reason;
  }
  return file;
}

bool IsRegularFile(std::FILE* file) {
  struct stat status {};
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

void UseBinaryStandardStreams() {}

std::ostream& ErrorStream() { return std::cerr; }

void FailWritesBeyondSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void RemoveOnInterrupt(const std::filesystem::path& path) {
  interruptedFile = path.string();
  armed = 1;
  // A signal ignored from the start, as nohup ignores a hang-up, stays so.
  for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM}) {
    if (std::signal(signal, RemoveAndStop) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

void KeepOnInterrupt() { armed = 0; }

}  // namespace quillomar
