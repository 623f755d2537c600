#pragma once

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quillomar {

// The command line's arguments as UTF-8, whatever the system's code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// A file name given as UTF-8.
std::filesystem::path PathOf(const std::string& utf8);

// Opens a file as bytes for reading, or for writing from its start
// (creating it where it is not), as fopen does; null, with errno set, when it
// cannot.
std::FILE* OpenFile(const std::filesystem::path& path, bool forWriting);

// Creates the file `path`, which is not there yet, for writing as bytes.
// With `rightsOf`, the file it is to replace, it takes that file's
// permission bits, and its owner and group where the user may give them;
// otherwise the usual mode under the umask. Null, with errno set, when it
// cannot be created.
std::FILE* CreateNewFile(const std::filesystem::path& path, const std::filesystem::path* rightsOf);

// Whether an open file is a regular file, which can be read twice, rather
// than a pipe, a device or a terminal.
bool IsRegularFile(std::FILE* file);

// Standard input and output as bytes: no line ending is translated.
void UseBinaryStandardStreams();

// Standard error for UTF-8 text, shown right in a console too.
std::ostream& ErrorStream();

// Has a write beyond the file-size limit (ulimit -f) fail with its reason
// ("File too large"), as any failed write does, rather than end the program
// without a word.
void FailWritesBeyondSizeLimit();

// Has a signal that ends the program (Ctrl+C or Ctrl+\, a hang-up, a
// request to end, a closed pipe, a user's signal, an alarm) remove the file
// `path` before the program ends, until KeepOnInterrupt. On Windows, whose
// open files cannot be removed, nothing is done.
void RemoveOnInterrupt(const std::filesystem::path& path);
void KeepOnInterrupt();

}  // namespace quillomar
