#include "table/files/output_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "table/files/platform.h"

namespace quillomar {

OutputFile::~OutputFile() {
  stream_.reset();
  buffer_.reset();
  if (temporary_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

bool OutputFile::OpenStream(const std::filesystem::path& path, std::string& error) {
  errno = 0;
  std::FILE* file = OpenFile(path, true);
  if (!file) {
    error = std::strerror(errno != 0 ? errno : EIO);
    return false;
  }
  buffer_ = std::make_unique<FileBuffer>(file);
  stream_ = std::make_unique<std::ostream>(buffer_.get());
  return true;
}

bool OutputFile::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  target_ = std::filesystem::weakly_canonical(path, failure);
  if (failure) target_ = path;
  const std::filesystem::file_status status = std::filesystem::status(target_, failure);
  if (std::filesystem::is_directory(status)) {
    error = std::strerror(EISDIR);
    return false;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return OpenStream(target_, error);
  }
  // A name of its own beside the target, on the same file system so that
  // the rename is one step.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
    std::filesystem::path candidate = target_;
    candidate += ".tmp-" + std::to_string(random());
    if (!std::filesystem::exists(candidate, failure)) temporary_ = candidate;
  }
  if (temporary_.empty()) {
    error = "cannot make a name for a file beside it";
    return false;
  }
  if (!OpenStream(temporary_, error)) {
    temporary_.clear();
    error = "cannot create a file beside it: " + error;
    return false;
  }
  return true;
}

bool OutputFile::Commit(std::string& error) {
  stream_->flush();
  if (!buffer_->Close()) {
    error = buffer_->error();
    return false;
  }
  if (temporary_.empty()) return true;
  std::error_code failure;
  std::filesystem::rename(temporary_, target_, failure);
  if (failure) {
    error = "cannot put it in place: " + failure.message();
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace quillomar
