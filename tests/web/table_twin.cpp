// The table panel's run as a program for Node, to compare with
// quillomar-table byte for byte: the browser build's RunTable over a table
// file, with the options the panel passes, given as the command line gives
// them. Takes
//   table_twin TABLE OUT [--section-azimuth V] [--exaggeration V]
//              [--section-line V] [--projection V] [--band V] [--scale V]
// and writes the output table to OUT.csv and, with a section line, the
// drawings to OUT.svg and OUT.dxf, as the panel makes both. Exits with the
// run's status, or 3 when the command line is not one it takes.
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "table/run/table_run.h"

int main(int argc, char** argv) {
  if (argc < 3 || (argc - 3) % 2 != 0) {
    std::cerr << "usage: table_twin TABLE OUT [--option value]...\n";
    return 3;
  }
  const std::string table = argv[1];
  const std::string out = argv[2];
  quillomar::TableOptions options;
  const std::map<std::string, std::optional<std::string>*> targets = {
      {"--section-azimuth", &options.sectionAzimuth},
      {"--exaggeration", &options.exaggeration},
      {"--section-line", &options.section.line},
      {"--projection", &options.section.projection},
      {"--band", &options.section.band},
      {"--scale", &options.section.scale}};
  for (int i = 3; i < argc; i += 2) {
    const auto target = targets.find(argv[i]);
    if (target == targets.end()) {
      std::cerr << "table_twin: unknown option " << argv[i] << "\n";
      return 3;
    }
    *target->second = argv[i + 1];
  }
  if (options.section.line) {
    options.section.svg = quillomar::DrawingFile{out + ".svg", out + ".svg"};
    options.section.dxf = quillomar::DrawingFile{out + ".dxf", out + ".dxf"};
  }
  std::ifstream in(table, std::ios::binary);
  std::ofstream csv(out + ".csv", std::ios::binary);
  if (!in || !csv) {
    std::cerr << "table_twin: cannot open " << table << " or " << out << ".csv\n";
    return 3;
  }
  return quillomar::RunTable(in, csv, std::cerr, options, table);
}
