#include "table/ground/ground_profile.h"

#include <cmath>

namespace quillomar {

std::vector<double> SampleDistances(double length, double step) {
  std::vector<double> distances;
  const double steps = std::ceil(length / step);
  distances.reserve(static_cast<std::size_t>(steps) + 1);
  // Each distance as a multiple of the step, not a running sum, so that
  // rounding does not add up along a long line.
  for (double i = 0; i < steps; ++i) distances.push_back(i * step);
  distances.push_back(length);
  return distances;
}

MapPoint PointAlong(const SectionLine& line, double distance) {
  const double fraction = distance / SectionLength(line);
  return {line.left.east + (line.right.east - line.left.east) * fraction,
          line.left.north + (line.right.north - line.left.north) * fraction};
}

std::vector<GroundSample> SampleGround(const SectionLine& line, double step,
                                       ElevationModel& ground) {
  std::vector<GroundSample> samples;
  for (const double distance : SampleDistances(SectionLength(line), step)) {
    const MapPoint place = PointAlong(line, distance);
    samples.push_back({distance, place, ground.ElevationAt(place)});
  }
  return samples;
}

}  // namespace quillomar
