#pragma once

#include <cstdio>
#include <streambuf>
#include <string>

namespace quillomar {

// A stream buffer over an open C file, for reading or for writing, that
// keeps the system's reason for the first failure ("No space left on
// device"), which a file stream forgets. A failed read sets the reading
// stream's badbit, a failed write the writing one's, as a file stream does.
// A stream over it tells its position (tellg) and goes back to one (seekg)
// where the file allows it, as a regular file does and a pipe does not.
class FileBuffer : public std::streambuf {
 public:
  // Takes `file` over; it is closed by Close or at the latest on
  // destruction.
  explicit FileBuffer(std::FILE* file) : file_(file) {}
  FileBuffer(const FileBuffer&) = delete;
  FileBuffer& operator=(const FileBuffer&) = delete;
  ~FileBuffer() override;

  // Sends what is written to the system and closes the file; false, with
  // the reason kept, when anything written or the closing failed.
  bool Close();

  // The system's reason for the first failure; empty while there is none.
  const std::string& error() const { return error_; }

 protected:
  std::streamsize xsgetn(char* s, std::streamsize n) override;
  int_type underflow() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int_type overflow(int_type c) override;
  int sync() override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode) override;

 private:
  void KeepReason();

  std::FILE* file_;
  char peeked_ = 0;  // the character underflow read ahead
  std::string error_;
};

}  // namespace quillomar
