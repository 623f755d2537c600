/*
 * Checks the readers of typed angles: plain numbers, degrees with minutes and seconds, quadrant
 * bearings, dips with a compass quadrant, and dip direction and dip in one field. Each reader
 * returns a variant that holds either a reading, with the set of notations it was typed in, or the
 * problem. The tests are tables of fields with their expected outcome, and degrees are compared
 * exactly, so the expected values are written as the sums that give the same double. The last test
 * covers the step that turns full-width characters into ASCII.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "table/rows/angle_notation.h"
#include "table/rows/attitude_notation.h"
#include "table/rows/bearing_notation.h"
#include "table/rows/dip_quadrant.h"
#include "table/rows/field_reading.h"
#include "table/rows/typed_characters.h"

namespace quillomar {
namespace {

constexpr auto kNumber = Notation::Number;
constexpr auto kDms = Notation::DegreesMinutesSeconds;
constexpr auto kBearing = Notation::QuadrantBearing;

// Notations is a set that a single Notation converts to, so the second one has to be added rather
// than passed along.
Notations Both(Notation a, Notation b) {
  Notations both = a;
  both.Add(b);
  return both;
}

// A field, whether a comma is a decimal mark, and what it reads as: the
// degrees and the notations, or the problem.
struct AngleCase {
  const char* field;
  bool commaToo;
  AngleOutcome expected;
};

// Compares one outcome with its case, for ReadAngle and ReadDirection alike. As the assertion sits
// in a helper, a failure leaves this function only and the caller's loop goes on with the next
// field.
void ExpectReads(const AngleOutcome& read, const AngleCase& c) {
  // The variants must hold the same alternative before std::get is used below, which would throw
  // on the other one.
  ASSERT_EQ(read.index(), c.expected.index()) << '"' << c.field << '"';
  if (const auto* problem = std::get_if<NotationProblem>(&c.expected)) {
    EXPECT_EQ(std::get<NotationProblem>(read), *problem) << c.field;
    return;
  }
  const auto& got = std::get<AngleReading>(read);
  const auto& want = std::get<AngleReading>(c.expected);
  EXPECT_EQ(got.degrees, want.degrees) << c.field;
  // -0.0 equals 0.0 in the comparison above, so a minus zero where a plain zero is wanted has to
  // be caught by its sign bit.
  EXPECT_FALSE(std::signbit(got.degrees) && !std::signbit(want.degrees)) << c.field;
  EXPECT_EQ(got.notations, want.notations) << c.field;
}

AngleReading Reads(double degrees, Notations notations) { return {degrees, notations}; }

TEST(AngleNotation, ReadsDegreesMinutesAndSecondsAsTheyAreTyped) {
  // Only the last part may have decimals, only the degrees may have a sign, and an exponent is
  // refused once minutes follow. Each number needs its mark and no part may be skipped, so 45°30
  // and 45°20″ are not in form. The sign covers the whole angle: -10°30′ is -10.5, not -9.5. A
  // degree sign alone still counts as a plain number. In seconds, 45°30′20″ is 162000 + 1800 + 20
  // = 163820, divided once by 3600.
  for (const AngleCase& c : {
           AngleCase{"45.5", false, Reads(45.5, kNumber)},
           AngleCase{"45°30′", false, Reads(45.5, kDms)},
           AngleCase{"45°30'", false, Reads(45.5, kDms)},
           AngleCase{"45° 30′", false, Reads(45.5, kDms)},
           AngleCase{" 45 ° 30 ′ ", false, Reads(45.5, kDms)},
           // Seconds are summed as whole seconds and divided once.
           AngleCase{"45°30′20″", false, Reads(163820.0 / 3600, kDms)},
           AngleCase{"45°30'20\"", false, Reads(163820.0 / 3600, kDms)},
           AngleCase{"45°30'20''", false, Reads(163820.0 / 3600, kDms)},
           AngleCase{"45°30’20”", false, Reads(163820.0 / 3600, kDms)},
           AngleCase{"45度30分20秒", false, Reads(163820.0 / 3600, kDms)},
           AngleCase{"45°30′20.5″", false, Reads(163820.5 / 3600, kDms)},
           AngleCase{"45°30.5′", false, Reads(2730.5 / 60, kDms)},
           AngleCase{"45°30,5′", true, Reads(2730.5 / 60, kDms)},
           AngleCase{"-10°30′", false, Reads(-10.5, kDms)},
           AngleCase{"0°0′0″", false, Reads(0, kDms)},
           AngleCase{"45°59′59.9″", false, Reads(165599.9 / 3600, kDms)},
           // Degree signs, full-width digits and the spaces beside a number.
           AngleCase{"45°", false, Reads(45, kNumber)},
           AngleCase{"45º", false, Reads(45, kNumber)},
           AngleCase{"45˚", false, Reads(45, kNumber)},
           AngleCase{"45度", false, Reads(45, kNumber)},
           AngleCase{"４５", false, Reads(45, kNumber)},
           AngleCase{"４５．５度", false, Reads(45.5, kNumber)},
           AngleCase{"２。５", false, Reads(2.5, kNumber)},
           AngleCase{"４５°３０′", false, Reads(45.5, kDms)},
           AngleCase{"45\u00A0°", false, Reads(45, kNumber)},
           AngleCase{"\u00A045", false, Reads(45, kNumber)},
           AngleCase{"\u300045\u3000", false, Reads(45, kNumber)},
           AngleCase{"45,5", true, Reads(45.5, kNumber)},
           AngleCase{"４５，５", true, Reads(45.5, kNumber)},
           AngleCase{"45,5°", true, Reads(45.5, kNumber)},
           // Minutes and seconds of 60 or more.
           AngleCase{"45°60′", false, NotationProblem::SixtyOrMore},
           AngleCase{"45°75'", false, NotationProblem::SixtyOrMore},
           AngleCase{"45°30′60″", false, NotationProblem::SixtyOrMore},
           AngleCase{"45°59.99999′", false, Reads(2759.99999 / 60, kDms)},
           // Not an angle in any of these notations.
           AngleCase{"45°30", false, NotationProblem::NotInForm},
           AngleCase{"45 30′", false, NotationProblem::NotInForm},
           AngleCase{"45′", false, NotationProblem::NotInForm},
           AngleCase{"45.5°30′", false, NotationProblem::NotInForm},
           AngleCase{"45°30.5′20″", false, NotationProblem::NotInForm},
           AngleCase{"45°-30′", false, NotationProblem::NotInForm},
           AngleCase{"45°+30′", false, NotationProblem::NotInForm},
           AngleCase{"45°3e1′", false, NotationProblem::NotInForm},
           AngleCase{"1e1°30′", false, NotationProblem::NotInForm},
           AngleCase{"45°°", false, NotationProblem::NotInForm},
           AngleCase{"45°30′°", false, NotationProblem::NotInForm},
           AngleCase{"45°30''", false, NotationProblem::NotInForm},
           AngleCase{"45°20″", false, NotationProblem::NotInForm},
           AngleCase{"N45E", false, NotationProblem::NotInForm},
           AngleCase{"45,5", false, NotationProblem::NotInForm},
           AngleCase{"45°30,5′", false, NotationProblem::NotInForm},
           AngleCase{"４ ５", false, NotationProblem::NotInForm},
           AngleCase{"", false, NotationProblem::Blank},
           AngleCase{" \t", false, NotationProblem::Blank},
           AngleCase{"\u3000\u00A0", false, NotationProblem::Blank},
       }) {
    // The flag decides whether a comma is a decimal mark: 45,5 is 45.5 with it and not in form
    // without it.
    ExpectReads(ReadAngle(c.field, c.commaToo), c);
  }
}

// Whatever ReadField reads, every reader reads the same, as a plain number.
TEST(AngleNotation, ReadsAPlainFieldAsReadFieldDoes) {
  // The fields take in a signed zero, an exponent and 1e999. The last comes back as a reading and
  // not as OutOfRange, so a plain number is not checked for its range by these readers.
  for (const char* field : {"26.5", " 26.5 ", "-0", "+3", ".5", "1e3", "45.5 º", "1e999", "0"}) {
    double value = 0;
    ASSERT_EQ(ReadField(field, false, value), FieldReading::Numeral) << field;
    for (const AngleOutcome& read : {ReadAngle(field, false), ReadDirection(field, false)}) {
      ASSERT_TRUE(std::holds_alternative<AngleReading>(read)) << field;
      EXPECT_EQ(std::get<AngleReading>(read).degrees, value) << field;
      // The sign bit is compared as well, because "-0" has to stay a negative zero and would equal
      // 0 on the line above.
      EXPECT_EQ(std::signbit(std::get<AngleReading>(read).degrees), std::signbit(value)) << field;
      EXPECT_EQ(std::get<AngleReading>(read).notations, Notations(kNumber)) << field;
    }
    const DipQuadrantOutcome dip = ReadDip(field, false);
    ASSERT_TRUE(std::holds_alternative<DipReading>(dip)) << field;
    EXPECT_EQ(std::get<DipReading>(dip).degrees, value) << field;
    // Without compass letters the quadrant stays empty, which is not the same as 0, the azimuth of
    // north.
    EXPECT_FALSE(std::get<DipReading>(dip).quadrant) << field;
  }
}

TEST(BearingNotation, ReadsQuadrantBearingsAsAzimuths) {
  // Minutes inside a bearing are told besides the bearing, while a lone degree sign, as in N45°E,
  // adds nothing.
  const Notations bearingInDms = Both(kBearing, kDms);
  // The angle is counted from north or south, from 0 to 90, towards east or west: N45E is 45, S45E
  // is 180 - 45 = 135, S30W is 180 + 30 = 210 and N30W is 360 - 30 = 330. A result of 360 becomes
  // 0, as N0W shows. In N931E-45W the E belongs to the exponent and the W is the side; 360 less so
  // small an angle rounds to 360, hence 0. A single letter is a direction of its own, but NE or NW
  // without a number is not in form.
  for (const AngleCase& c : {
           AngleCase{"N45E", false, Reads(45, kBearing)},
           AngleCase{"N45°E", false, Reads(45, kBearing)},
           AngleCase{"N 45 E", false, Reads(45, kBearing)},
           AngleCase{"n45e", false, Reads(45, kBearing)},
           AngleCase{" S45E ", false, Reads(135, kBearing)},
           AngleCase{"S30W", false, Reads(210, kBearing)},
           AngleCase{"s30w", false, Reads(210, kBearing)},
           AngleCase{"N30W", false, Reads(330, kBearing)},
           AngleCase{"N", false, Reads(0, kBearing)},
           AngleCase{"E", false, Reads(90, kBearing)},
           AngleCase{"s", false, Reads(180, kBearing)},
           AngleCase{"W", false, Reads(270, kBearing)},
           AngleCase{"N0E", false, Reads(0, kBearing)},
           AngleCase{"N0W", false, Reads(0, kBearing)},
           // So small a west of north that the direction rounds to north itself.
           AngleCase{"N931E-45W", false, Reads(0, kBearing)},
           AngleCase{"S0W", false, Reads(180, kBearing)},
           AngleCase{"N90E", false, Reads(90, kBearing)},
           AngleCase{"N90W", false, Reads(270, kBearing)},
           AngleCase{"S90E", false, Reads(90, kBearing)},
           // The sum is taken on the decimal digits, so that S16.08E is the
           // number "163.92" reads as, where 180 - 16.08 is the next double.
           AngleCase{"S16.08E", false, Reads(163.92, kBearing)},
           AngleCase{"N32.09W", false, Reads(327.91, kBearing)},
           AngleCase{"S16.08W", false, Reads(196.08, kBearing)},
           AngleCase{"S16,08E", true, Reads(163.92, kBearing)},
           AngleCase{"N45°30′E", false, Reads(45.5, bearingInDms)},
           AngleCase{"S45°30′W", false, Reads(225.5, bearingInDms)},
           AngleCase{"Ｎ４５Ｅ", false, Reads(45, kBearing)},
           AngleCase{"N\u300045\u3000E", false, Reads(45, kBearing)},
           // A dip direction or strike in degrees.
           AngleCase{"135°30′", false, Reads(135.5, kDms)},
           AngleCase{"１３５", false, Reads(135, kNumber)},
           AngleCase{"N91E", false, NotationProblem::OutOfRange},
           AngleCase{"S90.5W", false, NotationProblem::OutOfRange},
           AngleCase{"N1e3E", false, NotationProblem::OutOfRange},
           AngleCase{"N45°60′E", false, NotationProblem::SixtyOrMore},
           AngleCase{"N-45E", false, NotationProblem::NotInForm},
           AngleCase{"N+45E", false, NotationProblem::NotInForm},
           AngleCase{"N45", false, NotationProblem::NotInForm},
           AngleCase{"45E", false, NotationProblem::NotInForm},
           AngleCase{"E45N", false, NotationProblem::NotInForm},
           AngleCase{"NE", false, NotationProblem::NotInForm},
           AngleCase{"NE45", false, NotationProblem::NotInForm},
           AngleCase{"N45EE", false, NotationProblem::NotInForm},
           AngleCase{"N45S", false, NotationProblem::NotInForm},
           AngleCase{"N 4 5 E", false, NotationProblem::NotInForm},
           AngleCase{"NE45E", false, NotationProblem::NotInForm},
           AngleCase{"X", false, NotationProblem::NotInForm},
           AngleCase{"NW", false, NotationProblem::NotInForm},
           AngleCase{"N44,1E", false, NotationProblem::NotInForm},
           AngleCase{"", false, NotationProblem::Blank},
       }) {
    // ReadDirection also takes fields with no compass letters, which keep the notation ReadAngle
    // would give them.
    ExpectReads(ReadDirection(c.field, c.commaToo), c);
  }
}

struct DipCase {
  // The quadrant is the azimuth of the compass letters, in steps of 45 from N at 0 to NW at 315,
  // and is empty where the field has none.
  const char* field;
  double degrees;
  std::optional<double> quadrant;
};

TEST(DipQuadrant, ReadsADipWithTheQuadrantItDipsTowards) {
  // All eight compass points occur here, in either case and with or without a space or a degree
  // sign before them. The last field has no letters and has to come back as a plain dip.
  for (const DipCase& c : {
           DipCase{"30SE", 30, 135},
           DipCase{"30 SE", 30, 135},
           DipCase{"30°SE", 30, 135},
           DipCase{"30° se", 30, 135},
           DipCase{"30NW", 30, 315},
           DipCase{"30NE", 30, 45},
           DipCase{"30sw", 30, 225},
           DipCase{"30N", 30, 0},
           DipCase{"30 E", 30, 90},
           DipCase{"30S", 30, 180},
           DipCase{"30W", 30, 270},
           DipCase{"30°30′SW", 30.5, 225},
           DipCase{"３０ＳＥ", 30, 135},
           DipCase{"30\u00A0SE", 30, 135},
           DipCase{"30°30′", 30.5, std::nullopt},
       }) {
    const DipQuadrantOutcome read = ReadDip(c.field, false);
    ASSERT_TRUE(std::holds_alternative<DipReading>(read)) << c.field;
    const DipReading& dip = std::get<DipReading>(read);
    EXPECT_EQ(dip.degrees, c.degrees) << c.field;
    EXPECT_EQ(dip.quadrant, c.quadrant) << c.field;
    // The notation has to be present exactly when a quadrant is. 30N tests this best: its quadrant
    // is 0 and still counts as given.
    EXPECT_EQ(dip.notations.Has(Notation::DipQuadrant), c.quadrant.has_value()) << c.field;
  }
  const DipQuadrantOutcome commaDip = ReadDip("30,5SE", true);
  ASSERT_TRUE(std::holds_alternative<DipReading>(commaDip));
  EXPECT_EQ(std::get<DipReading>(commaDip).degrees, 30.5);
  EXPECT_EQ(std::get<DipReading>(ReadDip("30°30′SW", false)).notations,
            Both(kDms, Notation::DipQuadrant));
  // The quadrant's number is not told as a plain number besides.
  EXPECT_EQ(std::get<DipReading>(ReadDip("30SE", false)).notations,
            Notations(Notation::DipQuadrant));
}

// The number comes first and the letters after it, as one word with N or S in front: 30ES and 30 S
// E are not in form. Minutes of 60 keep their own problem even with a quadrant behind them.
TEST(DipQuadrant, RefusesWhatIsNoDipWithAQuadrant) {
  for (const auto& [field, problem] : {
           std::pair{"SE30", NotationProblem::NotInForm},
           std::pair{"SE", NotationProblem::NotInForm},
           std::pair{"30ES", NotationProblem::NotInForm},
           std::pair{"30SSE", NotationProblem::NotInForm},
           std::pair{"30 S E", NotationProblem::NotInForm},
           std::pair{"30X", NotationProblem::NotInForm},
           std::pair{"30°SE°", NotationProblem::NotInForm},
           std::pair{"30,5SE", NotationProblem::NotInForm},
           std::pair{"30°60′SE", NotationProblem::SixtyOrMore},
           std::pair{"", NotationProblem::Blank},
           std::pair{"\u3000", NotationProblem::Blank},
       }) {
    const DipQuadrantOutcome read = ReadDip(field, false);
    ASSERT_TRUE(std::holds_alternative<NotationProblem>(read)) << field;
    EXPECT_EQ(std::get<NotationProblem>(read), problem) << field;
  }
}

// A strike leaves two dip directions, 90 to its right and 90 to its left, and the quadrant picks
// the one it is nearer to. If it is as far from both, it lies along the strike and settles
// nothing.
TEST(DipQuadrant, TakesTheSideOfTheStrikeTowardsTheQuadrant) {
  using Side = std::variant<DipSide, NotationProblem>;
  constexpr auto kRight = DipSide::RightOfStrike;
  constexpr auto kLeft = DipSide::LeftOfStrike;
  constexpr auto kAlong = NotationProblem::AlongStrike;
  struct Case {
    double strike;
    std::optional<double> quadrant;
    Side side;
  };
  // For strike 300 the right side is 390 - 360 = 30 and the left 210, so NE at 45 takes the right,
  // 15 away, and S at 180 the left, 30 away. The differences have to be taken around the circle.
  // Only an exact tie is AlongStrike: with strike 359.5, S is 89.5 from the left side and 90.5
  // from the right, which is enough to choose. Without a quadrant the right side is taken.
  for (const Case& c : {
           Case{45, 135, kRight},          // N45E 30SE
           Case{45, 315, kLeft},           // N45E 30NW
           Case{45, 90, kRight},           // E is 45 from 135, 135 from 315
           Case{45, 180, kRight},
           Case{45, 45, kAlong},           // NE and SW lie along the strike
           Case{45, 225, kAlong},
           Case{10, 0, kLeft},             // 280 is 80 from N
           Case{0, 90, kRight},
           Case{0, 270, kLeft},
           Case{0, 0, kAlong},
           Case{0, 180, kAlong},
           Case{300, 180, kLeft},          // 210
           Case{300, 45, kRight},          // 30, across north
           Case{350, 90, kRight},          // 80
           Case{359.5, 180, kLeft},        // 269.5 is 89.5 from S
           Case{0.5, 180, kRight},         // 90.5 is 89.5 from S
           Case{315, 45, kRight},          // 45, from 360 - 90 + ...
           Case{135, 0, kLeft},            // 45
           Case{90, std::nullopt, kRight},  // the right-hand rule
           Case{45, std::nullopt, kRight},
       }) {
    // A missing quadrant is printed as -1, which is no azimuth and cannot be confused with north.
    EXPECT_EQ(DipSideOf(c.strike, c.quadrant), c.side) << c.strike << " " << c.quadrant.value_or(-1);
  }
}

struct AttitudeCase {
  const char* field;
  bool commaToo;
  AttitudeOutcome expected;
};

// Builds an expected reading. Plain numbers on either side of the separator are not told as
// Number; minutes in either part add the one notation for both.
AttitudeReading Attitude(double direction, double dip, bool dms = false) {
  Notations notations = Notation::Attitude;
  if (dms) notations.Add(kDms);
  return {direction, dip, notations};
}

TEST(AttitudeNotation, ReadsDipDirectionAndDipFromOneField) {
  // The part names which of the two angles is at fault. It is left empty when the field is blank
  // or does not split into two readable angles, since then neither can be blamed.
  const auto problem = [](NotationProblem p, std::optional<Quantity> part = std::nullopt) {
    return AttitudeProblem{p, part};
  };
  constexpr auto kDirection = Quantity::DipDirection;
  constexpr auto kDip = Quantity::TrueDip;
  // One separator is wanted, ∠ or a slash, also full-width, with a plain or sexagesimal angle on
  // both sides; a bearing or a quadrant there is not in form. The direction may be 0 to 360 with
  // both ends, and 360 is kept, not turned into 0. The dip starts at 0 and has to stay below 90:
  // 89.9 passes and 90 does not. When both are out of range, as in 361∠90, the direction is
  // reported.
  for (const AttitudeCase& c : {
           AttitudeCase{"135∠45", false, Attitude(135, 45)},
           AttitudeCase{"135/45", false, Attitude(135, 45)},
           AttitudeCase{" 135 ∠ 45 ", false, Attitude(135, 45)},
           AttitudeCase{"135°∠45°", false, Attitude(135, 45)},
           AttitudeCase{"135° / 45°", false, Attitude(135, 45)},
           AttitudeCase{"135度∠45度", false, Attitude(135, 45)},
           AttitudeCase{"135°30′∠45°30′", false, Attitude(135.5, 45.5, true)},
           AttitudeCase{"135∠45°30'", false, Attitude(135, 45.5, true)},
           AttitudeCase{"0∠0", false, Attitude(0, 0)},
           AttitudeCase{"360/89.9", false, Attitude(360, 89.9)},
           AttitudeCase{"135.5∠45.5", true, Attitude(135.5, 45.5)},
           AttitudeCase{"135,5∠45,5", true, Attitude(135.5, 45.5)},
           AttitudeCase{"135,5/45,5", true, Attitude(135.5, 45.5)},
           AttitudeCase{"１３５∠４５", false, Attitude(135, 45)},
           AttitudeCase{"１３５／４５", false, Attitude(135, 45)},
           AttitudeCase{"135\u3000∠\u300045", false, Attitude(135, 45)},
           AttitudeCase{"361∠45", false, problem(NotationProblem::OutOfRange, kDirection)},
           AttitudeCase{"-1/45", false, problem(NotationProblem::OutOfRange, kDirection)},
           AttitudeCase{"1e999/45", false, problem(NotationProblem::OutOfRange, kDirection)},
           AttitudeCase{"135∠90", false, problem(NotationProblem::OutOfRange, kDip)},
           AttitudeCase{"135/-5", false, problem(NotationProblem::OutOfRange, kDip)},
           AttitudeCase{"361∠90", false, problem(NotationProblem::OutOfRange, kDirection)},
           AttitudeCase{"135°60′∠45", false, problem(NotationProblem::SixtyOrMore, kDirection)},
           AttitudeCase{"135∠45°75′", false, problem(NotationProblem::SixtyOrMore, kDip)},
           AttitudeCase{"135", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135∠", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"∠45", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135∠45∠10", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135//45", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135/45∠10", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"N45E∠30", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135∠45SE", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135,5∠45", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"135 45", false, problem(NotationProblem::NotInForm)},
           AttitudeCase{"", false, problem(NotationProblem::Blank)},
           AttitudeCase{" \u3000 ", false, problem(NotationProblem::Blank)},
       }) {
    const AttitudeOutcome read = ReadAttitude(c.field, c.commaToo);
    // Here the assertion is in the test itself, so a result of the wrong kind ends the whole table
    // of cases.
    ASSERT_EQ(read.index(), c.expected.index()) << '"' << c.field << '"';
    if (const auto* want = std::get_if<AttitudeProblem>(&c.expected)) {
      EXPECT_EQ(std::get<AttitudeProblem>(read), *want) << c.field;
      // A problem carries no angles, so there is nothing more to compare for this field.
      continue;
    }
    const auto& got = std::get<AttitudeReading>(read);
    const auto& want = std::get<AttitudeReading>(c.expected);
    EXPECT_EQ(got.dipDirection, want.dipDirection) << c.field;
    EXPECT_EQ(got.dip, want.dip) << c.field;
    EXPECT_EQ(got.notations, want.notations) << c.field;
  }
}

// Full-width forms U+FF01 to U+FF5E are the ASCII characters 0x21 to 0x7E moved up by 0xFEE0, so Ｎ
// at U+FF2E becomes N at 0x4E. The ideographic space U+3000 is outside that range and becomes an
// ordinary space.
TEST(TypedCharacters, LeavesAFieldWithNothingToChangeInPlace) {
  std::string buffer;
  // These hold characters beyond ASCII that are not full-width, such as ° and ∠, which are left to
  // the readers. EF BC 80 is U+FF00, just below the first full-width form, and tests the lower end
  // of the range.
  for (const std::string_view field : {"45°30′", "135∠45", "N45E", "\xEF\xBC\x80", ""}) {
    // Equal data pointers show that the result views the field itself; equal text alone would also
    // pass for a copy in the buffer.
    EXPECT_EQ(AsciiTypedCharacters(field, buffer).data(), field.data()) << field;
  }
  // ～ is U+FF5E, the upper end of the range, and has BD as its second byte where Ｎ, ４, ５ and Ｅ
  // have BC.
  EXPECT_EQ(AsciiTypedCharacters("Ｎ４５Ｅ\u3000～", buffer), "N45E ~");
  // A sequence cut short at the end of the field is kept as it is.
  EXPECT_EQ(AsciiTypedCharacters("4\xEF\xBC", buffer), "4\xEF\xBC");
}

}  // namespace
}  // namespace quillomar
