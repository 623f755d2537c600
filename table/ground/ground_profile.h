#pragma once

#include <optional>
#include <vector>

#include "section/section_line.h"

namespace quillomar {

// The ground's elevation at places of the table's projected system.
class ElevationModel {
 public:
  virtual ~ElevationModel() = default;
  // The elevation (metres) at `place`; none outside the model or where it
  // has no value.
  virtual std::optional<double> ElevationAt(MapPoint place) = 0;
  // About the length of the shorter side of one of the model's cells on the
  // ground near `place` (metres).
  virtual double CellSizeOnGround(MapPoint place) = 0;
};

// One sample of the ground along a section line.
struct GroundSample {
  double distance = 0.0;  // metres from the left end
  MapPoint place;
  std::optional<double> elevation;  // metres; none in a gap
};

// The most samples a profile takes, to bound the work that a small step on
// a long line asks for.
inline constexpr long kMostSamples = 10'000'000;

// The distances along a line of `length` metres at which the ground is
// sampled: from 0 every `step` metres, and the right end.
std::vector<double> SampleDistances(double length, double step);

// The point `distance` metres from the line's left end towards its right.
MapPoint PointAlong(const SectionLine& line, double distance);

// The ground along the line, sampled every `step` metres.
std::vector<GroundSample> SampleGround(const SectionLine& line, double step,
                                       ElevationModel& ground);

}  // namespace quillomar
