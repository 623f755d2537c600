#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace quillomar {

// A file written completely or not at all: the text goes to a new file
// beside it, which takes the file's place only when all is written, and is
// removed otherwise, so an interrupted run leaves no half table.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Opens the new file beside `path` (or beside what `path` links to); on
  // failure returns false and says why in `error`.
  bool Open(const std::filesystem::path& path, std::string& error);

  std::ostream& stream() { return stream_; }

  // The file being written, until it takes the place of the target.
  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Puts the written file in the place of `path`; on failure returns false
  // and says why in `error`.
  bool Commit(std::string& error);

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
};

}  // namespace quillomar
