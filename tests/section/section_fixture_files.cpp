// Writes the fixture section into the folder named: section.svg,
// section.dxf, section_zh.dxf with Chinese texts in Chinese CAD's code page, and stations.csv, the
// fixture's own figures, for the scripts that read the drawings back.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "section/paper_layout.h"
#include "section/section_dxf.h"
#include "section/section_svg.h"
#include "section_fixture.h"
#include "table/drawing/gbk_code_page.h"

namespace {

// Writes the file at `path` with `write`, which is given its stream.
template <typename Writing>
bool Write(const std::filesystem::path& path, Writing write) {
  std::ofstream out(path, std::ios::binary);
  write(out);
  out.close();
  if (!out) std::cerr << "section_fixture_files: cannot write " << path << '\n';
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quillomar;
  if (argc != 2) {
    std::cerr << "usage: section_fixture_files FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::string stations =
      "left_east,left_north,right_east,right_north,scale,exaggeration,"
      "line,name,distance,elevation,dip_direction,dip\n";
  for (const FixtureStation& s : kFixtureStations) {
    char row[256];
    std::snprintf(row, sizeof row, "%.17g,%.17g,%.17g,%.17g,%ld,%.17g,%ld,%s,%.17g,%.17g,%.17g,%.17g\n",
                  kFixtureLine.left.east, kFixtureLine.left.north, kFixtureLine.right.east,
                  kFixtureLine.right.north, kFixtureScale, kFixtureExaggeration, s.line, s.name,
                  s.distance, s.elevation, s.dipDirection, s.dip);
    stations += row;
  }
  const PaperLayout english = LayOut(FixtureDrawing(false));
  const PaperLayout chinese = LayOut(FixtureDrawing(true));
  const bool written =
      Write(folder / "stations.csv", [&](std::ostream& out) { out << stations; }) &&
      Write(folder / "section.svg", [&](std::ostream& out) { out << SectionSvg(english, false); }) &&
      Write(folder / "section.dxf",
            [&](std::ostream& out) { WriteSectionDxf(english, nullptr, out); }) &&
      Write(folder / "section_zh.dxf",
            [&](std::ostream& out) { WriteSectionDxf(chinese, &GbkCodePage(), out); });
  return written ? 0 : 1;
}
