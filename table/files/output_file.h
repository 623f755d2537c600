#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "table/files/file_buffer.h"

namespace quillomar {

// The file that -o names, written as coreutils write theirs. A regular file
// (or a new one) is written completely or not at all: the text goes to a new
// file beside it, which takes its place only when all is written, and is
// removed otherwise, so an interrupted run leaves no half table; it keeps
// the permission bits, owner and group of the file it replaces. Anything
// else that exists there, a device, a FIFO or a socket, is written to
// directly and never replaced: /dev/null must stay a device, and a FIFO must
// reach the program reading it.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Opens the new file beside `path` (or beside what `path` links to), or
  // `path` itself when it is no regular file; on failure returns false and
  // says why in `error`.
  bool Open(const std::filesystem::path& path, std::string& error);

  std::ostream& stream() { return *stream_; }

  // The file being written, until it takes the place of the target; empty
  // when the target is written directly.
  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Writes out what is buffered and closes the file; on failure returns
  // false and says why in `error`.
  bool Close(std::string& error);

  // Puts the closed file in the place of `path`; on failure returns false
  // and says why in `error`.
  bool PutInPlace(std::string& error);

 private:
  void Take(std::FILE* file);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::unique_ptr<FileBuffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

}  // namespace quillomar
