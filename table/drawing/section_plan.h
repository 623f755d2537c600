#pragma once

#include <optional>
#include <string>

#include "section/section_line.h"
#include "section/station_place.h"
#include "table/options/table_options.h"

namespace quillomar {

// The section line and its options, read and checked once for a table.
struct SectionPlan {
  SectionLine line;
  double azimuth = 0.0;  // of the right end from the left end (degrees)
  double length = 0.0;   // metres
  Projection projection = Projection::Perpendicular;
  std::optional<double> band;       // metres either side
  std::optional<long> scale;        // N of 1:N
  std::optional<std::string> name;  // the section's, for its ends and its title
  std::optional<NamedFile> svg;
  std::optional<NamedFile> dxf;
  std::optional<NamedFile> shownSvg;
  bool drawing() const { return svg || dxf || shownSvg; }
};

}  // namespace quillomar
