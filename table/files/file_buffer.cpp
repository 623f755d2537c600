/*
 * Passes a stream's reads and writes on to a C file and keeps the text of the first failure. No
 * put area is set, so a single written character reaches fwrite through overflow and xsputn. The
 * get area holds at most one character, the one underflow read ahead; xsgetn and seekoff must
 * count it, and seekpos drops it.
 */
#include "table/files/file_buffer.h"

#include <cerrno>
#include <cstring>
#include <ios>

#include "table/files/platform.h"

namespace quillomar {

FileBuffer::~FileBuffer() {
  if (file_) std::fclose(file_);
}

// Callers clear errno before the call they check, so that an old value is not taken for the
// reason; a failure that sets none reads as EIO.
void FileBuffer::KeepReason() {
  if (error_.empty()) error_ = std::strerror(errno != 0 ? errno : EIO);
}

bool FileBuffer::Close() {
  if (!file_) return error_.empty();
  errno = 0;
  const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
  if (!flushed) KeepReason();
  errno = 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!closed) KeepReason();
  return error_.empty();
}

std::streamsize FileBuffer::xsgetn(char* s, std::streamsize n) {
  std::streamsize got = 0;
  if (gptr() < egptr() && n > 0) {
    *s = *gptr();
    gbump(1);
    got = 1;
  }
  errno = 0;
  got += static_cast<std::streamsize>(
      std::fread(s + got, 1, static_cast<std::size_t>(n - got), file_));
  // A short count without ferror is the end of the file and is returned as it is.
  if (got < n && std::ferror(file_)) {
    KeepReason();
    // The reading stream takes an exception from its buffer as badbit.
    throw std::ios_base::failure(error_);
  }
  return got;
}

FileBuffer::int_type FileBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  char c = 0;
  if (xsgetn(&c, 1) != 1) return traits_type::eof();
  peeked_ = c;
  setg(&peeked_, &peeked_, &peeked_ + 1);
  return traits_type::to_int_type(c);
}

std::streamsize FileBuffer::xsputn(const char* s, std::streamsize n) {
  if (!error_.empty()) return 0;
  errno = 0;
  const std::size_t written = std::fwrite(s, 1, static_cast<std::size_t>(n), file_);
  if (written != static_cast<std::size_t>(n)) KeepReason();
  return static_cast<std::streamsize>(written);
}

FileBuffer::int_type FileBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char character = traits_type::to_char_type(c);
  return xsputn(&character, 1) == 1 ? c : traits_type::eof();
}

int FileBuffer::sync() {
  errno = 0;
  if (std::fflush(file_) == 0) return 0;
  KeepReason();
  return -1;
}

FileBuffer::pos_type FileBuffer::seekoff(off_type off, std::ios_base::seekdir dir,
                                         std::ios_base::openmode) {
  // Only a regular file can be gone back in; some systems tell a position
  // in a pipe too.
  if (off != 0 || dir != std::ios_base::cur || !IsRegularFile(file_)) {
    return pos_type(off_type(-1));
  }
  const long at = std::ftell(file_);
  if (at < 0) return pos_type(off_type(-1));
  // The file stands past the character read ahead: with byte 10 peeked but not taken, ftell gives
  // 11 and the answer is 10.
  return pos_type(off_type(at) - (egptr() - gptr()));
}

FileBuffer::pos_type FileBuffer::seekpos(pos_type pos, std::ios_base::openmode) {
  // The character read ahead belongs to the old position and would otherwise be the next one read.
  setg(nullptr, nullptr, nullptr);
  std::clearerr(file_);
  if (std::fseek(file_, static_cast<long>(off_type(pos)), SEEK_SET) != 0) {
    return pos_type(off_type(-1));
  }
  return pos;
}

}  // namespace quillomar
