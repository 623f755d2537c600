/*
 * Builds each output line in place in a byte buffer and passes the buffer to the stream once 64
 * KiB have gathered. A writing method asks Room for the most its line can take, fills it through a
 * raw pointer and gives the end to Written, which may flush. The last lines stay buffered until
 * the caller calls Flush.
 */
#include "table/csv/csv_writer.h"

#include <algorithm>

namespace quillomar {
namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

}  // namespace

CsvWriter::CsvWriter(std::ostream& out, char separator, LineEnding lineEnding)
    : out_(out),
      separator_(separator),
      lineEnding_(lineEnding == LineEnding::CrLf ? "\r\n"
                  : lineEnding == LineEnding::Cr ? "\r"
                                                 : "\n") {
  for (const char c : {separator, '"', '\r', '\n'}) quoted_[static_cast<unsigned char>(c)] = true;
  buffer_.resize(2 * kFlushSize);
}

char* CsvWriter::Room(std::size_t size) {
  // Growing can move the buffer, so a pointer from an earlier call must not be used after this
  // one.
  if (buffer_.size() - used_ < size) buffer_.resize(used_ + size);
  return buffer_.data() + used_;
}

void CsvWriter::Written(const char* end) {
  used_ = static_cast<std::size_t>(end - buffer_.data());
  if (used_ >= kFlushSize) Flush();
}

char* CsvWriter::AppendField(std::string_view value, char* out) const {
  bool plain = true;
  for (const char c : value) plain = plain && !quoted_[static_cast<unsigned char>(c)];
  if (plain) return std::copy(value.begin(), value.end(), out);
  *out++ = '"';
  for (const char c : value) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}

void CsvWriter::WriteRecord(const Record& record, std::size_t width,
                            std::initializer_list<std::string_view> appended) {
  // A header has at least one field, so `width` is never 0.
  const bool cut = record.size() > width;
  // With `width` 2, a,"b",c is cut at rawEnd 5, which leaves a,"b" with its closing quote.
  const std::string_view text = cut ? record.raw.substr(0, record.fields[width - 1].rawEnd)
                                    : record.raw;
  // Closed here, the open quote does not take in the appended fields.
  const bool closeQuote = !cut && record.quoteUnclosed;
  const std::size_t blanks = cut ? 0 : width - record.size();
  // The most the line can take: each appended field quoted, its every
  // character a doubled quote.
  std::size_t longest = text.size() + 1 + blanks + lineEnding_.size();
  // The 3 is the separator and the two enclosing quotes.
  for (const std::string_view value : appended) longest += 3 + 2 * value.size();
  char* out = std::copy(text.begin(), text.end(), Room(longest));
  if (closeQuote) *out++ = '"';
  out = std::fill_n(out, blanks, separator_);
  for (const std::string_view value : appended) {
    *out++ = separator_;
    out = AppendField(value, out);
  }
  Written(std::copy(lineEnding_.begin(), lineEnding_.end(), out));
}

void CsvWriter::WriteLine(std::string_view text) {
  char* out = std::copy(text.begin(), text.end(), Room(text.size() + lineEnding_.size()));
  Written(std::copy(lineEnding_.begin(), lineEnding_.end(), out));
}

void CsvWriter::WriteByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // Goes in at `used_`, so it must be called before any line to stand first in the output.
  used_ = static_cast<std::size_t>(std::copy(kMark.begin(), kMark.end(), Room(kMark.size())) -
                                   buffer_.data());
}

bool CsvWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
  // Emptied even when the write failed: those bytes are not tried again, but the stream keeps its
  // failed state for good() to report later.
  used_ = 0;
  return static_cast<bool>(out_);
}

}  // namespace quillomar
