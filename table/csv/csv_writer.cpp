#include "table/csv/csv_writer.h"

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
  buffer_.reserve(2 * kFlushSize);
}

void CsvWriter::AppendField(std::string_view value) {
  bool plain = true;
  for (const char c : value) {
    plain = plain && c != separator_ && c != '"' && c != '\r' && c != '\n';
  }
  if (plain) {
    buffer_ += value;
    return;
  }
  buffer_ += '"';
  for (const char c : value) {
    if (c == '"') buffer_ += '"';
    buffer_ += c;
  }
  buffer_ += '"';
}

void CsvWriter::EndLine() {
  buffer_ += lineEnding_;
  if (buffer_.size() >= kFlushSize) Flush();
}

void CsvWriter::WriteRecord(const Record& record, std::size_t width,
                            std::initializer_list<std::string_view> appended) {
  if (record.size() > width) {
    // A header has at least one field, so `width` is never 0.
    buffer_ += record.raw.substr(0, record.fields[width - 1].rawEnd);
  } else {
    buffer_ += record.raw;
    // Closed here, the open quote does not take in the appended fields.
    if (record.quoteUnclosed) buffer_ += '"';
  }
  for (std::size_t i = record.size(); i < width; ++i) buffer_ += separator_;
  for (const std::string_view value : appended) {
    buffer_ += separator_;
    AppendField(value);
  }
  EndLine();
}

void CsvWriter::WriteLine(std::string_view text) {
  buffer_ += text;
  EndLine();
}

bool CsvWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
  return static_cast<bool>(out_);
}

}  // namespace quillomar
