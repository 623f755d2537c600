#include "table/csv/table_input.h"

#include "table/csv/windows1252_decoder.h"

namespace quillomar {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

TableFormat FormatOf(std::string_view start) {
  if (start.starts_with("PK\x03\x04")) {
    // The names of a zip's first files stand uncompressed near its start:
    // an .xlsx holds its workbook in xl/, an .ods says what it is in the
    // file named mimetype, which comes first.
    constexpr std::size_t kFirstName = 30;  // the size of a zip's local file header
    const bool workbook =
        start.find("xl/workbook.") != std::string_view::npos ||
        (start.size() > kFirstName &&
         start.substr(kFirstName)
             .starts_with("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"));
    return workbook ? TableFormat::Workbook : TableFormat::ZipArchive;
  }
  if (start.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return TableFormat::LegacyWorkbook;
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) return TableFormat::Utf16;
  // Without a byte-order mark, UTF-16 still puts a zero byte beside each
  // ASCII character, which no table of text holds.
  if (start.size() >= 2 && (start[0] == '\0') != (start[1] == '\0')) return TableFormat::Utf16;
  return TableFormat::Text;
}

}  // namespace

TableInput::TableInput(std::istream& in, std::optional<Encoding> asked) : in_(in) {
  const std::istream::pos_type start = in_.tellg();
  ReadBlock(first_);
  format_ = FormatOf(first_);
  const bool marked = first_.starts_with(kByteOrderMark);
  if (asked) {
    guess_.encoding = *asked;
    guess_.why = EncodingGuess::Why::Asked;
  } else if (marked) {
    guess_.encoding = Encoding::Utf8WithBom;
    guess_.why = EncodingGuess::Why::ByteOrderMark;
  }
  if (marked && guess_.encoding == Encoding::Utf8) guess_.encoding = Encoding::Utf8WithBom;
  if (guess_.encoding == Encoding::Utf8WithBom) first_.erase(0, kByteOrderMark.size());
  if (asked || marked || format_ != TableFormat::Text) return;

  EncodingSurvey survey;
  survey.Add(first_);
  if (ended_ || start == std::istream::pos_type(-1)) {
    // All there is, or all a pipe lets be seen before it is read: of a
    // sample, the lines it holds whole.
    guess_ = GuessEncoding(ended_ ? survey.Finish() : survey.evidence());
    guess_.sampled = !ended_;
    return;
  }
  SurveyRest(survey);
  guess_ = GuessEncoding(survey.Finish());
  // The whole file decided; now it is read again from the start.
  in_.clear();
  in_.seekg(start);
  ended_ = false;
  if (!in_) {
    failed_ = true;
    return;
  }
  ReadBlock(first_);
}

void TableInput::SurveyRest(EncodingSurvey& survey) {
  std::string block;
  while (!ended_ && !failed_ && !survey.ended()) {
    ReadBlock(block);
    survey.Add(block);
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
  replaced_.clear();
  while (text.empty()) {
    if (firstPending_) {
      firstPending_ = false;
      bytes_.swap(first_);
    } else if (ended_) {
      if (guess_.encoding == Encoding::Gb18030) decoder_.Finish(text, replaced_);
      return !text.empty();
    } else {
      ReadBlock(bytes_);
    }
    if (failed_) return false;
    switch (guess_.encoding) {
      case Encoding::Gb18030: decoder_.Decode(bytes_, text, replaced_); break;
      case Encoding::Windows1252: DecodeWindows1252(bytes_, text, replaced_); break;
      case Encoding::Utf8:
      case Encoding::Utf8WithBom:
        text.swap(bytes_);
        cleaner_.Clean(text, ended_, replaced_);
        break;
    }
  }
  return true;
}

}  // namespace quillomar
