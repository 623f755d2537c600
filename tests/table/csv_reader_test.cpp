#include "table/csv/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quillomar {
namespace {

// What a test compares of a record.
struct Read {
  std::string raw;
  long line;
  std::vector<std::string> fields;
  bool tooLong;
  bool operator==(const Read&) const = default;
};

Read Of(const Record& record) {
  Read read{std::string(record.raw), record.line, {}, record.tooLong};
  for (std::size_t i = 0; i < record.size(); ++i) read.fields.emplace_back(record.field(i));
  return read;
}

// The records after the header, read one at a time, or `some` at a time
// with each batch's texts taken only once the whole batch is read.
std::vector<Read> RecordsOf(const std::string& table, std::size_t some) {
  std::istringstream in(table);
  TableInput input(in);
  CsvReader reader(input);
  Record header;
  EXPECT_TRUE(reader.ReadHeader(header));
  std::vector<Read> records;
  if (some == 0) {
    for (Record record; reader.Read(record);) records.push_back(Of(record));
    return records;
  }
  std::vector<Record> batch(some);
  for (std::size_t count; (count = reader.ReadSome(batch)) > 0;) {
    for (std::size_t i = 0; i < count; ++i) records.push_back(Of(batch[i]));
  }
  return records;
}

TEST(CsvReader, ReadsTheSameRecordsManyAtATimeAsOneAtATime) {
  // Plain lines across the reader's blocks of 64 KiB, quoted ones, one with
  // a line break in its quotes, a line longer than a block, and a last line
  // with no ending.
  std::string table = "station,dip_direction,dip\n";
  for (int i = 0; i < 9000; ++i) {
    table += "S" + std::to_string(i) + "," + std::to_string(i % 360) + ".5,45\n";
    if (i % 700 == 0) table += "\"quoted, station\",\"1\"\"2\",30\n\"two\nlines\",5,6\n";
    if (i == 4000) table += "long," + std::string(70000, '7') + ",1\n";
  }
  table += "last,1,2";
  const std::vector<Read> oneAtATime = RecordsOf(table, 0);
  ASSERT_EQ(oneAtATime.size(), 9000u + 2 * 13 + 2);
  for (const std::size_t some : {std::size_t{1}, std::size_t{3}, std::size_t{16}}) {
    EXPECT_EQ(RecordsOf(table, some), oneAtATime);
  }
}

TEST(CsvReader, ReadsNoRecordAfterOneTooLong) {
  const std::string table = "a,b\n1,2\n" + std::string(kLongestRecord + 10, 'x') + "\n3,4\n";
  std::istringstream in(table);
  TableInput input(in);
  CsvReader reader(input);
  Record header;
  ASSERT_TRUE(reader.ReadHeader(header));
  std::vector<Record> batch(16);
  ASSERT_EQ(reader.ReadSome(batch), 1u);
  EXPECT_EQ(batch[0].raw, "1,2");
  ASSERT_EQ(reader.ReadSome(batch), 1u);
  EXPECT_TRUE(batch[0].tooLong);
}

}  // namespace
}  // namespace quillomar
