#include "table/output_file.h"

#include <random>
#include <system_error>

namespace quillomar {

OutputFile::~OutputFile() {
  if (temporary_.empty()) return;
  stream_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

bool OutputFile::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  target_ = std::filesystem::weakly_canonical(path, failure);
  if (failure) target_ = path;
  // A name of its own beside the target, on the same file system so that
  // the rename is one step.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && temporary_.empty(); ++attempt) {
    std::filesystem::path candidate = target_;
    candidate += ".tmp-" + std::to_string(random());
    if (!std::filesystem::exists(candidate, failure)) temporary_ = candidate;
  }
  if (!temporary_.empty()) stream_.open(temporary_, std::ios::binary | std::ios::trunc);
  if (temporary_.empty() || !stream_) {
    temporary_.clear();
    error = "cannot create a file beside it";
    return false;
  }
  return true;
}

bool OutputFile::Commit(std::string& error) {
  stream_.close();
  std::error_code failure;
  if (!stream_.fail()) std::filesystem::rename(temporary_, target_, failure);
  if (stream_.fail() || failure) {
    error = failure ? "cannot put it in place: " + failure.message() : "cannot write it";
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace quillomar
