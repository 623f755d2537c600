#include "section/station_place.h"

#include <cmath>
#include <numbers>

namespace quillomar {

StationPlace PlaceStation(const SectionLine& line, MapPoint station, Projection projection,
                          double strike) {
  const double length = SectionLength(line);
  // The section's direction and the side it is seen from, as unit vectors
  // (east, north).
  const double alongEast = (line.right.east - line.left.east) / length;
  const double alongNorth = (line.right.north - line.left.north) / length;
  const double sideEast = alongNorth;
  const double sideNorth = -alongEast;

  const double east = station.east - line.left.east;
  const double north = station.north - line.left.north;
  StationPlace place;
  place.offset = east * sideEast + north * sideNorth;
  const double foot = east * alongEast + north * alongNorth;
  if (projection == Projection::Perpendicular) {
    place.distance = foot;
    return place;
  }

  const double radians = strike * std::numbers::pi / 180.0;
  const double strikeEast = std::sin(radians);
  const double strikeNorth = std::cos(radians);
  // The sine of the angle between the strike and the section.
  const double across = strikeEast * sideEast + strikeNorth * sideNorth;
  if (std::abs(across) <= std::sin(kStrikeAlongSection * std::numbers::pi / 180.0)) return place;
  // Walking `step` metres along the strike takes the offset to zero.
  const double step = -place.offset / across;
  place.distance = foot + step * (strikeEast * alongEast + strikeNorth * alongNorth);
  return place;
}

Placement JudgePlacement(const StationPlace& place, double length, std::optional<double> band) {
  if (!place.distance) return Placement::NoDistance;
  if (band && std::abs(place.offset) > *band) return Placement::OutsideBand;
  if (*place.distance < 0.0 || *place.distance > length) return Placement::BeyondEnds;
  return Placement::Drawn;
}

}  // namespace quillomar
