#include "table/csv/csv_reader.h"

#include <algorithm>
#include <optional>

#include "table/csv/trimmed.h"

namespace quillomar {
namespace {

constexpr char kSeparators[3] = {',', ';', '\t'};

bool IsAnySeparator(char c) { return c == ',' || c == ';' || c == '\t'; }

// The separator that Excel's hint line names: "sep=;", perhaps in quotes.
std::optional<char> SeparatorHint(std::string_view line) {
  line = Trimmed(line);
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  if (line.size() == 5 && line.starts_with("sep=") && IsAnySeparator(line[4])) return line[4];
  return std::nullopt;
}

}  // namespace

bool CsvReader::Refill() {
  pos_ = 0;
  nextReplaced_ = 0;
  return input_.Next(buffer_);
}

void CsvReader::Take(Record& record, std::size_t from, std::size_t to) {
  const std::vector<std::size_t>& replaced = input_.replaced();
  for (; nextReplaced_ < replaced.size() && replaced[nextReplaced_] < to; ++nextReplaced_) {
    if (replaced[nextReplaced_] >= from) record.undecodable = true;
  }
}

bool CsvReader::CutIfTooLong(Record& record) {
  std::string& text = record.rawStorage;
  if (text.size() <= kLongestRecord) return false;
  text.resize(kLongestRecord);
  record.raw = text;
  record.tooLong = true;
  return true;
}

// Reads one record's text up to its line ending, which it takes too.
// Quotes open only at the start of a field, so the reader must know what
// separates fields: the table's separator, or for the header, which decides
// it, any of the three.
bool CsvReader::ReadRaw(Record& record, bool anySeparator, bool& crLf) {
  std::string& text = record.rawStorage;
  text.clear();
  record.line = line_;
  record.quoteUnclosed = false;
  record.quoteCutByLf = false;
  record.undecodable = false;
  record.tooLong = false;
  bool fieldStart = true;
  bool quoted = false;
  bool quoteJustClosed = false;  // inside quotes, a quote that may be the first of two
  bool anything = false;
  crLf = false;
  // Lines end in LF, or in a table of CR endings in CR, and there in a stray
  // LF too, within quotes as well, which the table's output must not take
  // for a character of its line: written back, it would end one, or make the
  // table one of LF endings.
  const bool crOnly = lineEnding_ == LineEnding::Cr;
  const auto endsLine = [crOnly](char c) { return c == '\n' || (crOnly && c == '\r'); };
  while (true) {
    if (pos_ == buffer_.size() && !Refill()) {
      // A quote that may have been the first of two closed the field.
      record.quoteUnclosed = quoted && !quoteJustClosed;
      if (text.ends_with('\r')) text.pop_back();
      record.raw = text;
      return anything;
    }
    const std::size_t start = pos_;
    while (pos_ < buffer_.size()) {
      const char c = buffer_[pos_++];
      if (quoted) {
        if (quoteJustClosed) {
          quoteJustClosed = false;
          if (c == '"') continue;
          quoted = false;
        } else if (crOnly && c == '\n') {
          record.quoteUnclosed = true;
          record.quoteCutByLf = true;
        } else {
          if (c == '"') quoteJustClosed = true;
          if (endsLine(c)) ++line_;
          continue;
        }
      }
      if (endsLine(c)) {
        ++line_;
        Take(record, start, pos_);
        text.append(buffer_, start, pos_ - 1 - start);
        if (text.ends_with('\r')) {
          text.pop_back();
          crLf = true;
        }
        record.raw = text;
        CutIfTooLong(record);
        return true;
      }
      const bool separates = anySeparator ? IsAnySeparator(c) : c == separator_;
      if (separates) {
        if (anySeparator) {
          for (int k = 0; k < 3; ++k) separatorCounts_[k] += c == kSeparators[k];
        }
        fieldStart = true;
      } else {
        if (c == '"' && fieldStart) quoted = true;
        fieldStart = false;
      }
    }
    anything = true;
    Take(record, start, pos_);
    text.append(buffer_, start, pos_ - start);
    if (CutIfTooLong(record)) return true;
  }
}

// Splits the record's text into its fields. An unquoted field's value is
// its text; a quoted one's is written out with its quotes undone.
void CsvReader::Split(Record& record) const {
  record.unquoted.clear();
  record.fields.clear();
  const std::string_view raw = record.raw;
  std::size_t i = 0;
  while (true) {
    const bool quoted = i < raw.size() && raw[i] == '"';
    const std::size_t begin = quoted ? record.unquoted.size() : i;
    if (quoted) {
      ++i;
      while (i < raw.size()) {
        const char c = raw[i++];
        if (c != '"') {
          record.unquoted += c;
        } else if (i < raw.size() && raw[i] == '"') {
          record.unquoted += '"';
          ++i;
        } else {
          break;
        }
      }
    }
    // Fields are short: a plain loop beats a call to find one.
    std::size_t end = i;
    while (end < raw.size() && raw[end] != separator_) ++end;
    if (quoted) {
      record.unquoted.append(raw.substr(i, end - i));
      record.fields.push_back({begin, record.unquoted.size(), true, end});
    } else {
      record.fields.push_back({begin, end, false, end});
    }
    if (end == raw.size()) return;
    i = end + 1;
  }
}

// A table whose first line break is a CR with no LF after it, and whose
// first block holds no LF at all, is Excel for Mac's: its lines end in CR
// alone, and any LF after the block ends one too. A CR beside LFs is a
// character of its line, wherever the block happens to end.
void CsvReader::DetectCrOnly() {
  if (pos_ == buffer_.size() && !Refill()) return;
  const std::size_t at = buffer_.find('\r', pos_);
  if (at != std::string::npos && at + 1 < buffer_.size() &&
      buffer_.find('\n', pos_) == std::string::npos) {
    lineEnding_ = LineEnding::Cr;
  }
}

char CsvReader::MostFrequentSeparator() const {
  // The most frequent separator wins; of equal counts the first listed.
  int best = 0;
  for (int k = 1; k < 3; ++k) {
    if (separatorCounts_[k] > separatorCounts_[best]) best = k;
  }
  return kSeparators[best];
}

bool CsvReader::ReadHeader(Record& header, const std::function<bool(const Record&)>& isHeader) {
  DetectCrOnly();
  std::optional<char> hinted;
  char firstSeparator = ',';
  for (int n = 0; n < kHeaderSearchLines; ++n) {
    std::fill(std::begin(separatorCounts_), std::end(separatorCounts_), 0);
    bool crLf = false;
    if (!ReadRaw(header, !hinted, crLf)) break;
    if (lineEnding_ != LineEnding::Cr) lineEnding_ = crLf ? LineEnding::CrLf : LineEnding::Lf;
    if (n == 0) hinted = SeparatorHint(header.raw);
    separator_ = hinted ? *hinted : MostFrequentSeparator();
    Split(header);
    if (isHeader(header)) return true;
    if (n == 0) firstSeparator = separator_;
    linesAbove_.emplace_back(header.raw);
  }
  if (linesAbove_.empty()) return false;
  // No header among them: the first line stands for it, to be refused.
  header.rawStorage = linesAbove_.front();
  header.raw = header.rawStorage;
  header.line = 1;
  separator_ = firstSeparator;
  Split(header);
  linesAbove_.clear();
  return true;
}

bool CsvReader::ReadPlainLine(Record& record) {
  const std::string_view rest = std::string_view(buffer_).substr(pos_);
  // In a table of CR endings a stray LF ends a line too.
  const std::size_t end =
      lineEnding_ == LineEnding::Cr ? rest.find_first_of("\r\n") : rest.find('\n');
  if (end == std::string_view::npos || rest.substr(0, end).find('"') != std::string_view::npos) {
    return false;
  }
  record.line = line_++;
  record.quoteUnclosed = false;
  record.quoteCutByLf = false;
  record.undecodable = false;
  record.tooLong = false;
  Take(record, pos_, pos_ + end);
  record.raw = rest.substr(0, end);
  if (record.raw.ends_with('\r')) record.raw.remove_suffix(1);
  pos_ += end + 1;
  return true;
}

bool CsvReader::Read(Record& record) {
  bool crLf = false;
  if (!ReadPlainLine(record) && !ReadRaw(record, false, crLf)) return false;
  Split(record);
  return true;
}

std::size_t CsvReader::ReadSome(std::span<Record> rows) {
  std::size_t count = 0;
  while (count < rows.size() && ReadPlainLine(rows[count])) Split(rows[count++]);
  if (count > 0 || rows.empty() || !Read(rows[0])) return count;
  // A record read on past the buffer holds its own text, and the records
  // after it are in the buffer read last.
  count = 1;
  if (rows[0].tooLong) return count;
  while (count < rows.size() && ReadPlainLine(rows[count])) Split(rows[count++]);
  return count;
}

bool CsvReader::IsBlankLine(const Record& record) const {
  // Most rows show at their first character that they are not blank.
  for (const char c : record.raw) {
    if (c != ' ' && c != '\t' && c != '"' && c != separator_) return false;
  }
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (!Trimmed(record.field(i)).empty()) return false;
  }
  return true;
}

}  // namespace quillomar
