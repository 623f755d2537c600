// Writes quillomar-table's manual page from its template, with the list of
// recognised headers made from the program's own table of names:
//   table_manual_page TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "table/cli/help.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: table_manual_page TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  std::string text = page.str();
  constexpr std::string_view kPlace = "@RECOGNISED_HEADERS@\n";
  const std::size_t at = text.find(kPlace);
  if (!in || at == std::string::npos) {
    std::cerr << argv[1] << ": no " << kPlace;
    return 2;
  }
  text.replace(at, kPlace.size(), quillomar::ManualHeaderList());
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write it\n";
    return 2;
  }
  return 0;
}
