#include "tests/web/large_table.h"

#include <fstream>

namespace quillomar {

void WriteLargeTable(const std::filesystem::path& file, int rows) {
  std::ofstream out(file);
  out << "点号,东坐标,北坐标,高程,倾向,倾角\n";
  for (int i = 1; i <= rows; ++i) {
    out << 'P' << i << ',' << 500000 + i * 37 % 2500 << ',' << 3000000 + i * 53 % 1000 << ',' << 200 + i % 90
        << ',' << i * 7 % 360 << ',';
    // One dip in 500 unread, so that standard error has far more lines than
    // the panel shows.
    if (i % 500 == 0) {
      out << "未测\n";
    } else {
      out << 10 + i % 70 << '\n';
    }
  }
}

}  // namespace quillomar
