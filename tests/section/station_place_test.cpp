#include "section/station_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "section/drawing_scale.h"
#include "second_formula.h"

namespace quillomar {
namespace {

constexpr SectionLine kEastward{{0, 0}, {1000, 0}};

TEST(SectionAzimuthTest, IsTheRightEndSeenFromTheLeftClockwiseFromNorth) {
  struct Case {
    SectionLine line;
    double azimuth;
  };
  for (const Case& c : {
           Case{{{0, 0}, {0, 5}}, 0},
           Case{kEastward, 90},
           Case{{{3, 4}, {3, -6}}, 180},
           Case{{{10, 0}, {0, 0}}, 270},
           Case{{{0, 0}, {1, 1}}, 45},
           Case{{{0, 0}, {-1, 1}}, 315},
           // Full precision, not whole degrees: atan(1/2) east of north.
           Case{{{500000, 3000000}, {500001, 3000002}}, 26.565051177077990},
           // Just west of north stays below 360 rather than rounding to it.
           Case{{{0, 0}, {-1e-300, 1}}, 0},
       }) {
    EXPECT_NEAR(SectionAzimuth(c.line), c.azimuth, 1e-12);
    EXPECT_LT(SectionAzimuth(c.line), 360.0);
  }
}

TEST(SectionFrameTest, PerpendicularAlongAndOffSeenFromTheRight) {
  struct Case {
    SectionLine line;
    MapPoint station;
    double distance;
    double offset;
  };
  for (const Case& c : {
           // A section whose right end points east is seen from the south.
           Case{kEastward, {300, -40}, 300, 40},
           Case{kEastward, {300, 40}, 300, -40},
           Case{kEastward, {-20, 0}, -20, 0},
           Case{kEastward, {1200, 5}, 1200, -5},
           // Northward: seen from the east.
           Case{{{0, 0}, {0, 100}}, {30, 60}, 60, 30},
           // Diagonal with large projected coordinates (Gauss-Krüger, zone 38).
           Case{{{38500000, 3400000}, {38500300, 3400400}}, {38500400, 3400300}, 480, 140},
       }) {
    const StationPlace place = SectionFrame(c.line).Place(c.station, Projection::Perpendicular, 0);
    ASSERT_TRUE(place.distance);
    EXPECT_NEAR(*place.distance, c.distance, 1e-6);
    EXPECT_NEAR(place.offset, c.offset, 1e-6);
  }
}

TEST(SectionFrameTest, AgreesWithASecondComputation) {
  std::mt19937_64 random(24);
  std::uniform_real_distribution<double> coordinate(-5000, 5000);
  std::uniform_real_distribution<double> angle(0, 360);
  for (int i = 0; i < 2000; ++i) {
    const SectionLine line{{500000 + coordinate(random), 3000000 + coordinate(random)},
                           {500000 + coordinate(random), 3000000 + coordinate(random)}};
    const MapPoint station{500000 + coordinate(random), 3000000 + coordinate(random)};
    const StationPlace expected = ByTriangle(line, station);
    const StationPlace perpendicular = SectionFrame(line).Place(station, Projection::Perpendicular, 0);
    ASSERT_TRUE(perpendicular.distance);
    // Heron's formula loses digits for a station nearly on the line.
    EXPECT_NEAR(*perpendicular.distance, *expected.distance, 1e-5);
    EXPECT_NEAR(perpendicular.offset, expected.offset, 1e-3);

    const double strike = angle(random);
    const StationPlace along = SectionFrame(line).Place(station, Projection::Strike, strike);
    EXPECT_EQ(along.offset, perpendicular.offset);
    const double between = std::abs(std::remainder(strike - SectionAzimuth(line), 180.0));
    if (between <= kStrikeAlongSection) {
      EXPECT_FALSE(along.distance);
      continue;
    }
    ASSERT_TRUE(along.distance);
    const double meets = ByCramer(line, station, strike);
    EXPECT_NEAR(*along.distance, meets, 1e-7 * std::max(1.0, std::abs(meets)));
  }
}

TEST(SectionFrameTest, AlongTheStrike) {
  struct Case {
    MapPoint station;
    double strike;
    std::optional<double> distance;
  };
  for (const Case& c : {
           Case{{200, 100}, 45, 100},
           Case{{200, 100}, 225, 100},  // the same strike the other way
           Case{{200, 100}, 135, 300},
           Case{{200, 100}, 0, 200},  // across the section, as the perpendicular
           Case{{200, 0}, 60, 200},   // on the line already
           // Within 1 degree of the section's direction it cannot meet it.
           Case{{200, 100}, 90, std::nullopt},
           Case{{200, 100}, 90.5, std::nullopt},
           Case{{200, 100}, 269, std::nullopt},
           Case{{200, 100}, 88.5, 200 - 100 / std::tan(1.5 * std::numbers::pi / 180)},
       }) {
    const StationPlace place = SectionFrame(kEastward).Place(c.station, Projection::Strike, c.strike);
    EXPECT_NEAR(place.offset, -c.station.north, 1e-9) << c.strike;
    ASSERT_EQ(place.distance.has_value(), c.distance.has_value()) << c.strike;
    if (c.distance) {
      EXPECT_NEAR(*place.distance, *c.distance, 1e-9) << c.strike;
    }
  }
}

TEST(JudgePlacementTest, TheBandAndTheEnds) {
  struct Case {
    StationPlace place;
    std::optional<double> band;
    Placement placement;
  };
  for (const Case& c : {
           Case{{500.0, 80}, std::nullopt, Placement::Drawn},
           Case{{500.0, 3e6}, std::nullopt, Placement::Drawn},  // no band: any offset
           Case{{500.0, 50}, 50, Placement::Drawn},             // at the band's edge
           Case{{500.0, -50}, 50, Placement::Drawn},
           Case{{500.0, 50.001}, 50, Placement::OutsideBand},
           Case{{500.0, -60}, 50, Placement::OutsideBand},
           Case{{0.0, 0}, std::nullopt, Placement::Drawn},  // at either end
           Case{{1000.0, 0}, std::nullopt, Placement::Drawn},
           Case{{-0.01, 0}, std::nullopt, Placement::BeyondEnds},
           Case{{1000.01, 0}, 10, Placement::BeyondEnds},
           Case{{std::nullopt, 0}, 10, Placement::NoDistance},
       }) {
    EXPECT_EQ(JudgePlacement(c.place, 1000, c.band), c.placement);
  }
}

TEST(AutomaticScaleTest, FirstMapScaleAtWhichTheSectionFits) {
  struct Case {
    double length;  // metres
    long scale;
  };
  for (const Case& c : {
           Case{1, 1000},
           Case{400, 1000},  // exactly 400 mm
           Case{400.001, 2000},
           Case{800, 2000},
           Case{2000, 5000},
           Case{4000, 10000},
           Case{10000, 25000},
           Case{20000, 50000},
           Case{40000, 100000},
           Case{40000.1, 200000},
           Case{80000, 200000},
           Case{80000.1, 250000},
           Case{100000, 250000},
           Case{120000, 500000},
           Case{200000, 500000},
           Case{200001, 1000000},
           Case{400000, 1000000},
       }) {
    EXPECT_EQ(AutomaticScale(c.length), c.scale) << c.length;
    EXPECT_LE(c.length * 1000 / static_cast<double>(AutomaticScale(c.length)), 400.0);
  }
  // Longer ones at the smallest map scale, however long, at once: the
  // sheet's own bound refuses them.
  for (const double length : {400001.0, 1e12, 1e300, HUGE_VAL}) {
    EXPECT_EQ(AutomaticScale(length), 1000000) << length;
  }
}

}  // namespace
}  // namespace quillomar
