// The table panel's run as a program for Node, to compare with
// quillomar-table byte for byte: the browser build's RunTable over a table
// file, with the options the panel passes, read by the command line's own
// table of options. Takes
//   table_twin TABLE OUT [--option value]...
// and writes the output table to OUT.csv and, with a section line, the
// drawings to OUT.svg and OUT.dxf, as the panel makes both. Exits with the
// run's status, or 3 when the command line is not one it takes.
#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "table/options/command_line.h"
#include "table/run/table_run.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: table_twin TABLE OUT [--option value]...\n";
    return 3;
  }
  const std::string table = argv[1];
  const std::string out = argv[2];
  const std::vector<std::string> arguments(argv + 3, argv + argc);
  auto read = quillomar::ReadCommandLine(arguments);
  if (const auto* reason = std::get_if<std::string>(&read)) {
    std::cerr << "table_twin: " << *reason << "\n";
    return 3;
  }
  quillomar::TableOptions options = std::get<quillomar::CommandLine>(read).options;
  if (options.section.line) {
    options.section.svg = quillomar::NamedFile{out + ".svg", out + ".svg"};
    options.section.dxf = quillomar::NamedFile{out + ".dxf", out + ".dxf"};
  }
  std::ifstream in(table, std::ios::binary);
  std::ofstream csv(out + ".csv", std::ios::binary);
  if (!in || !csv) {
    std::cerr << "table_twin: cannot open " << table << " or " << out << ".csv\n";
    return 3;
  }
  return quillomar::RunTable(in, csv, std::cerr, options, table);
}
