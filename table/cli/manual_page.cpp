// Writes quillomar-table's manual page from its template, with the lists of
// recognised headers and the synopsis and list of options made from the
// program's own tables:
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
  for (const auto& [place, list] :
       {std::pair<std::string_view, std::string>{"@RECOGNISED_HEADERS@\n",
                                                 quillomar::ManualHeaderList()},
        std::pair<std::string_view, std::string>{"@SYNOPSIS@\n", quillomar::ManualSynopsis()},
        std::pair<std::string_view, std::string>{"@OPTIONS@\n", quillomar::ManualOptionList()}}) {
    const std::size_t at = text.find(place);
    if (!in || at == std::string::npos) {
      std::cerr << argv[1] << ": no " << place;
      return 2;
    }
    text.replace(at, place.size(), list);
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot write it\n";
    return 2;
  }
  return 0;
}
