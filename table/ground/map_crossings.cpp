#include "table/ground/map_crossings.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "table/ground/ground_profile.h"

namespace quillomar {
namespace {

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Where the segment from `p` to `q` crosses the section line between its
// ends, as a fraction of the line from its left end; none when it does not
// or runs along it. `withEnd` counts the segment's end `q`, which a
// polyline's next segment otherwise counts as its start.
std::optional<double> Meeting(const SectionLine& line, MapPoint p, MapPoint q, bool withEnd) {
  const double dx = line.right.east - line.left.east;
  const double dy = line.right.north - line.left.north;
  const double ex = q.east - p.east;
  const double ey = q.north - p.north;
  const double denominator = Cross(dx, dy, ex, ey);
  if (denominator == 0.0) return std::nullopt;
  const double px = p.east - line.left.east;
  const double py = p.north - line.left.north;
  const double alongLine = Cross(px, py, ex, ey) / denominator;
  const double alongSegment = Cross(px, py, dx, dy) / denominator;
  if (alongLine < 0.0 || alongLine > 1.0 || alongSegment < 0.0) return std::nullopt;
  if (alongSegment > 1.0 || (alongSegment == 1.0 && !withEnd)) return std::nullopt;
  return alongLine;
}

// Whether a place is inside the unit: inside an odd number of its rings.
bool Inside(const MapUnit& unit, MapPoint place) {
  bool inside = false;
  for (const auto& ring : unit.rings) {
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const MapPoint& a = ring[i];
      const MapPoint& b = ring[j];
      if ((a.north > place.north) == (b.north > place.north)) continue;
      const double east =
          a.east + (place.north - a.north) * (b.east - a.east) / (b.north - a.north);
      if (place.east < east) inside = !inside;
    }
  }
  return inside;
}

void AddLine(const SectionLine& section, double length, const MapLine& line,
             std::vector<Crossing>& crossings) {
  for (std::size_t i = 1; i < line.vertices.size(); ++i) {
    const bool last = i + 1 == line.vertices.size();
    if (const auto at = Meeting(section, line.vertices[i - 1], line.vertices[i], last)) {
      crossings.push_back({Crossing::Kind::Line, line.name, *at * length, *at * length});
    }
  }
}

// The unit's stretches: the line cut where any ring's edge crosses it, each
// piece kept when its middle is inside, and pieces that meet joined.
void AddUnit(const SectionLine& section, double length, const MapUnit& unit,
             std::vector<Crossing>& crossings) {
  std::vector<double> cuts = {0.0, 1.0};
  for (const auto& ring : unit.rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const MapPoint& next = ring[(i + 1) % ring.size()];
      if (const auto at = Meeting(section, ring[i], next, true)) cuts.push_back(*at);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  // The start of the stretch being gathered, while one is.
  bool gathering = false;
  double start = 0.0;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    if (cuts[i] == cuts[i - 1]) continue;
    const bool inside = Inside(unit, PointAlong(section, (cuts[i - 1] + cuts[i]) / 2.0 * length));
    if (inside && !gathering) start = cuts[i - 1];
    if (!inside && gathering) {
      crossings.push_back({Crossing::Kind::Unit, unit.name, start * length, cuts[i - 1] * length});
    }
    gathering = inside;
  }
  if (gathering) crossings.push_back({Crossing::Kind::Unit, unit.name, start * length, length});
}

}  // namespace

std::vector<Crossing> CrossingsOf(const SectionLine& line, const std::vector<MapLine>& lines,
                                  const std::vector<MapUnit>& units) {
  const double length = SectionLength(line);
  std::vector<Crossing> crossings;
  for (const MapLine& mapLine : lines) AddLine(line, length, mapLine, crossings);
  for (const MapUnit& unit : units) AddUnit(line, length, unit, crossings);
  std::stable_sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
    return std::tie(a.from, a.kind) < std::tie(b.from, b.kind);
  });
  return crossings;
}

bool Meets(const SectionLine& line, const MapBox& box) {
  // The line's fractions inside each slab of the box, narrowed in turn.
  double enter = 0.0;
  double leave = 1.0;
  for (const auto& [start, end, low, high] :
       {std::tuple{line.left.east, line.right.east, box.lowest.east, box.highest.east},
        std::tuple{line.left.north, line.right.north, box.lowest.north, box.highest.north}}) {
    const double change = end - start;
    if (change == 0.0) {
      if (start < low || start > high) return false;
      continue;
    }
    double a = (low - start) / change;
    double b = (high - start) / change;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
  }
  return enter <= leave;
}

}  // namespace quillomar
