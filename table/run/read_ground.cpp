/*
 * Checks that the ground and map options fit together, then reads their files and reduces them to
 * what lies along the section line. ReadGroundAlongLine samples the DEM through SampleDem, reads
 * the map's lines and polygons, and works out the crossings from both. The first failure ends the
 * reading with its reason. Notes for the user are gathered on the way and written only when
 * everything has succeeded.
 */
#include "table/run/read_ground.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "table/ground/ground_tables.h"

namespace quillomar {
namespace {

// Widens `box` to take in the vertices.
void Widen(MapBox& box, const std::vector<MapPoint>& vertices) {
  for (const MapPoint& point : vertices) {
    box.lowest = {std::min(box.lowest.east, point.east), std::min(box.lowest.north, point.north)};
    box.highest = {std::max(box.highest.east, point.east),
                   std::max(box.highest.north, point.north)};
  }
}

// A box around nothing, which any vertex widens to take it in.
constexpr MapBox kEmptyBox{{HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL}};

// Samples the DEM along the line into `ground`; what the user should know
// of it goes to `notes`.
std::optional<std::string> SampleDem(const GroundOptions& options, const SectionLine& line,
                                     GroundSource& source, GroundAlongLine& ground,
                                     std::vector<std::string>& notes) {
  auto opened = source.OpenDem(*options.dem);
  if (const auto* reason = std::get_if<std::string>(&opened)) return *reason;
  ground.dem = std::move(std::get<std::unique_ptr<ElevationModel>>(opened));
  const double length = SectionLength(line);
  // Without --step the spacing is the DEM's cell size as measured at the line's left end, and it
  // then holds for the whole line.
  const double step = options.step.value_or(ground.dem->CellSizeOnGround(line.left));
  // Tested before sampling, so that a tiny step cannot ask for a huge profile. The test is written
  // as a negation so that a quotient that is not a number is refused too; a line of 1000 m with a
  // step of 5 m gives 200.
  if (!(length / step <= static_cast<double>(kMostSamples))) {
    return options.dem->name + ": the section line of " + MetresText(length, {}) +
           " m would take more than " + std::to_string(kMostSamples) +
           " samples; give a larger --step";
  }
  ground.profile = SampleGround(line, step, *ground.dem);
  const auto hasElevation = [](const GroundSample& sample) { return sample.elevation.has_value(); };
  const auto first = std::find_if(ground.profile.begin(), ground.profile.end(), hasElevation);
  if (first == ground.profile.end()) return options.dem->name + ": does not reach the section line";
  // Searched from the right end. It always finds a sample, since the search from the left has just
  // found one.
  const auto last = std::find_if(ground.profile.rbegin(), ground.profile.rend(), hasElevation);
  const std::string& name = options.dem->name;
  if (!options.step) {
    notes.push_back(name + ": sampled every " + MetresText(step, {}) +
                    " m, about its cell on the ground (--step to change)");
  }
  // One sample without an elevation is enough for this note. If a section of 1000 m has its first
  // elevation at 100 m and its last at 900 m, those two distances are named.
  if (!std::all_of(ground.profile.begin(), ground.profile.end(), hasElevation)) {
    notes.push_back(name + ": the ground is known from " + MetresText(first->distance, {}) +
                    " to " + MetresText(last->distance, {}) + " m of the section's " +
                    MetresText(length, {}) + " m, with gaps elsewhere");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UnpartneredOption(const GroundOptions& options) {
  const bool lines = options.mapLines.has_value();
  const bool units = options.mapUnits.has_value();
  // Each entry holds whether the option is given, whether its partner is, and the message. The
  // first unmet entry is the one reported: --step and --profile without --dem name only --step.
  // The map units and their field stand in two entries, as each needs the other.
  for (const auto& [given, partnered, text] : {
           std::tuple{options.step.has_value(), options.dem.has_value(), "--step needs --dem"},
           std::tuple{options.profile.has_value(), options.dem.has_value(),
                      "--profile needs --dem"},
           std::tuple{options.crossings.has_value(), lines || units,
                      "--crossings needs --map-lines or --map-units"},
           std::tuple{options.labelField.has_value(), lines, "--label-field needs --map-lines"},
           std::tuple{options.unitField.has_value(), units, "--unit-field needs --map-units"},
           std::tuple{units, options.unitField.has_value(), "--map-units needs --unit-field"},
       }) {
    if (given && !partnered) return text;
  }
  return std::nullopt;
}

// UnpartneredOption must have passed these options first: the unit field is dereferenced below
// without a test, on the strength of its last entry.
std::variant<GroundAlongLine, std::string> ReadGroundAlongLine(const GroundOptions& options,
                                                               const SectionLine& line,
                                                               GroundSource& source,
                                                               std::ostream& errors) {
  GroundAlongLine ground;
  std::vector<std::string> notes;
  if (options.dem) {
    if (auto reason = SampleDem(options, line, source, ground, notes)) return *reason;
  }
  std::vector<MapLine> lines;
  if (options.mapLines) {
    auto read = source.ReadMapLines(*options.mapLines, options.labelField);
    if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
    lines = std::move(std::get<std::vector<MapLine>>(read));
    // Asked before the box is tested, so that a file without features gets a reason of its own.
    if (lines.empty()) return options.mapLines->name + ": has no line features";
    MapBox box = kEmptyBox;
    for (const MapLine& mapLine : lines) Widen(box, mapLine.vertices);
    // One box around all the lines is a coarse test: it refuses a map that lies elsewhere, but a
    // section line that meets the box may still cross none of the features.
    if (!Meets(line, box)) {
      return options.mapLines->name + ": does not reach the section line";
    }
  }
  std::vector<MapUnit> units;
  if (options.mapUnits) {
    auto read = source.ReadMapUnits(*options.mapUnits, *options.unitField);
    if (const auto* reason = std::get_if<std::string>(&read)) return *reason;
    units = std::move(std::get<std::vector<MapUnit>>(read));
    if (units.empty()) return options.mapUnits->name + ": has no polygon features";
    MapBox box = kEmptyBox;
    for (const MapUnit& unit : units) {
      // Every ring of every polygon widens the box, so no ring has to be told apart from the
      // others here.
      for (const auto& ring : unit.rings) Widen(box, ring);
    }
    if (!Meets(line, box)) {
      return options.mapUnits->name + ": does not reach the section line";
    }
  }
  // A kind of map that was not given goes in as an empty list, so this also runs when there are no
  // map options.
  ground.crossings = CrossingsOf(line, lines, units);
  // Held back until nothing more can be refused, so that a failed run gives its reason without
  // notes about a profile that is not used.
  for (const std::string& note : notes) errors << "quillomar-table: " << note << '\n';
  return ground;
}

}  // namespace quillomar
