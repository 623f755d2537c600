/*
 * Opens a run's files under the names used in messages and finishes them as a group.
 */
#include "table/files/output_files.h"

namespace quillomar {

OutputFile* OutputFiles::Open(const std::filesystem::path& path, const std::string& name,
                              std::ostream& errors) {
  auto file = std::make_unique<OutputFile>();
  std::string reason;
  if (!file->Open(path, reason)) {
    errors << "quillomar-table: cannot write " << name << ": " << reason << '\n';
    return nullptr;
  }
  // The pointer handed out stays good as files_ grows, since the vector moves only the unique_ptr.
  return files_.emplace_back(Named{name, std::move(file)}).file.get();
}

bool OutputFiles::Commit(std::string& error) {
  std::string reason;
  // The step is the outer loop, so that the last file is closed before the first is renamed.
  for (const auto& step : {&OutputFile::Close, &OutputFile::PutInPlace}) {
    for (Named& named : files_) {
      if (!(named.file.get()->*step)(reason)) {
        error = "cannot write " + named.name + ": " + reason;
        return false;
      }
    }
  }
  return true;
}

}  // namespace quillomar
