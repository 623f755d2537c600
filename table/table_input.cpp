#include "table/table_input.h"

#include "table/utf8.h"

namespace quillomar {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TableInput::TableInput(std::istream& in) : in_(in) {
  ReadBlock(first_);
  if (first_.starts_with(kByteOrderMark)) {
    encoding_ = Encoding::Utf8WithBom;
    first_.erase(0, kByteOrderMark.size());
  } else if (!IsUtf8(first_, !ended_)) {
    encoding_ = Encoding::Gb18030;
  }
}

void TableInput::ReadBlock(std::string& bytes) {
  bytes.resize(kBlockSize);
  in_.read(bytes.data(), static_cast<std::streamsize>(kBlockSize));
  bytes.resize(static_cast<std::size_t>(in_.gcount()));
  if (in_.bad()) failed_ = true;
  if (!in_) ended_ = true;
}

bool TableInput::Next(std::string& text) {
  text.clear();
  while (text.empty()) {
    if (firstPending_) {
      firstPending_ = false;
      bytes_.swap(first_);
    } else if (ended_) {
      if (encoding_ == Encoding::Gb18030) decoder_.Finish(text);
      return !text.empty();
    } else {
      ReadBlock(bytes_);
    }
    if (failed_) return false;
    if (encoding_ == Encoding::Gb18030) {
      decoder_.Decode(bytes_, text);
    } else {
      text.swap(bytes_);
    }
  }
  return true;
}

}  // namespace quillomar
