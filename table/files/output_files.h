#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "table/files/output_file.h"

namespace quillomar {

// The files a run writes, the table and its drawings and ground tables, put
// in place together: each is written to its new file beside its target, and
// none takes its target's place until every one is written and closed, so
// that one that cannot be opened, written or closed leaves every target as
// it was. Only the renames at the end, one file after another, can still
// part them: a rename that fails there leaves the files before it replaced.
class OutputFiles {
 public:
  // Opens the file at `path`, called `name` in messages, as OutputFile
  // does; null, with "cannot write NAME: reason" on `errors`, when it
  // cannot.
  OutputFile* Open(const std::filesystem::path& path, const std::string& name,
                   std::ostream& errors);

  // Closes every file, then puts each in place; false, with the message of
  // the first that fails in `error`.
  bool Commit(std::string& error);

 private:
  struct Named {
    std::string name;
    std::unique_ptr<OutputFile> file;
  };
  std::vector<Named> files_;
};

}  // namespace quillomar
