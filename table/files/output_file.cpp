/*
 * Writes an output either directly or through a temporary file that a rename puts over the target.
 * Open chooses the way and sets temporary_ only for the second, so an empty temporary_ tells
 * PutInPlace and the destructor that there is nothing to rename or remove. Close needs the stream
 * and buffer that a successful Open made, and comes before PutInPlace.
 */
#include "table/files/output_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "table/files/platform.h"

namespace quillomar {

OutputFile::~OutputFile() {
  // The stream points to the buffer, so it goes first; the buffer then closes the file before the
  // removal below, since Windows does not remove an open one.
  stream_.reset();
  buffer_.reset();
  if (temporary_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void OutputFile::Take(std::FILE* file) {
  buffer_ = std::make_unique<FileBuffer>(file);
  stream_ = std::make_unique<std::ostream>(buffer_.get());
}

bool OutputFile::Open(const std::filesystem::path& path, std::string& error) {
  std::error_code failure;
  // Follows links, so that the rename replaces the file linked to and not the link.
  target_ = std::filesystem::weakly_canonical(path, failure);
  if (failure) target_ = path;
  const std::filesystem::file_status status = std::filesystem::status(target_, failure);
  if (std::filesystem::is_directory(status)) {
    error = std::strerror(EISDIR);
    return false;
  }
  const bool replaces = std::filesystem::exists(status);
  if (replaces && !std::filesystem::is_regular_file(status)) {
    errno = 0;
    std::FILE* file = OpenFile(target_, true);
    if (!file) {
      error = std::strerror(errno != 0 ? errno : EIO);
      return false;
    }
    Take(file);
    return true;
  }
  // A name of its own beside the target, on the same file system so that
  // the rename is one step; the file it replaces lends it its rights.
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target_;
    candidate += ".tmp-" + std::to_string(random());
    errno = 0;
    std::FILE* file = CreateNewFile(candidate, replaces ? &target_ : nullptr);
    if (file) {
      temporary_ = candidate;
      Take(file);
      return true;
    }
    // Only a name already taken is worth another try; a missing folder, say, would fail each time.
    if (errno != EEXIST) {
      error =
          std::string("cannot create a file beside it: ") + std::strerror(errno != 0 ? errno : EIO);
      return false;
    }
  }
  error = "cannot make a name for a file beside it";
  return false;
}

bool OutputFile::Close(std::string& error) {
  stream_->flush();
  if (buffer_->Close()) return true;
  error = buffer_->error();
  return false;
}

bool OutputFile::PutInPlace(std::string& error) {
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
