#include "section/station_place.h"

#include <cmath>
#include <numbers>

#include "rounded_maths/rounded_maths.h"

namespace quillomar {
namespace {

// The sine of the largest angle between a strike and the section at which
// the strike is taken not to meet the line.
const double kSineStrikeAlongSection = RoundedSin(kStrikeAlongSection * std::numbers::pi / 180.0);

}  // namespace

SectionFrame::SectionFrame(const SectionLine& line)
    : left_(line.left),
      alongEast_((line.right.east - line.left.east) / SectionLength(line)),
      alongNorth_((line.right.north - line.left.north) / SectionLength(line)) {}

StationPlace SectionFrame::Place(MapPoint station, Projection projection, double strike) const {
  // The side the section is seen from, as a unit vector (east, north).
  const double sideEast = alongNorth_;
  const double sideNorth = -alongEast_;

  const double east = station.east - left_.east;
  const double north = station.north - left_.north;
  StationPlace place;
  place.offset = east * sideEast + north * sideNorth;
  const double foot = east * alongEast_ + north * alongNorth_;
  if (projection == Projection::Perpendicular) {
    place.distance = foot;
    return place;
  }

  const double radians = strike * std::numbers::pi / 180.0;
  const double strikeEast = RoundedSin(radians);
  const double strikeNorth = RoundedCos(radians);
  // The sine of the angle between the strike and the section.
  const double across = strikeEast * sideEast + strikeNorth * sideNorth;
  if (std::abs(across) <= kSineStrikeAlongSection) return place;
  // Walking `step` metres along the strike takes the offset to zero.
  const double step = -place.offset / across;
  place.distance = foot + step * (strikeEast * alongEast_ + strikeNorth * alongNorth_);
  return place;
}

Placement JudgePlacement(const StationPlace& place, double length, std::optional<double> band) {
  if (!place.distance) return Placement::NoDistance;
  if (band && std::abs(place.offset) > *band) return Placement::OutsideBand;
  if (*place.distance < 0.0 || *place.distance > length) return Placement::BeyondEnds;
  return Placement::Drawn;
}

}  // namespace quillomar
