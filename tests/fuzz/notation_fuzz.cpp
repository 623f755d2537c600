// Feeds any bytes as one field to each reader of the field books'
// notations, and aborts at the first property that fails, so that libFuzzer
// reports the input: a plain field reads as ReadField reads it, and as the
// same field made ASCII; a value read is in its notation's range; a dip's
// side of the strike lies towards its quadrant.
//
// An input is a byte of options (bit 0: a comma is a decimal mark too), two
// bytes of strike in tenths of a degree (little-endian, taken modulo 3601),
// and the field.
//
// ctest runs a bounded number of executions (see CMakeLists.txt); a longer
// run is made as for the other fuzz targets.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/input_range.h"
#include "table/csv/utf8.h"
#include "table/rows/angle_notation.h"
#include "table/rows/attitude_notation.h"
#include "table/rows/bearing_notation.h"
#include "table/rows/dip_quadrant.h"
#include "table/rows/field_reading.h"
#include "table/rows/typed_characters.h"

namespace quillomar {
namespace {

void Require(bool property) {
  if (!property) std::abort();
}

bool SameNumber(double a, double b) {
  return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

bool SameOutcome(const AngleOutcome& a, const AngleOutcome& b) {
  if (a.index() != b.index()) return false;
  if (const auto* problem = std::get_if<NotationProblem>(&a)) {
    return *problem == std::get<NotationProblem>(b);
  }
  const auto& x = std::get<AngleReading>(a);
  const auto& y = std::get<AngleReading>(b);
  return SameNumber(x.degrees, y.degrees) && x.notations == y.notations;
}

// What every reader gives a field that ReadField reads as a number.
void CheckPlain(std::string_view field, bool commaToo) {
  double value = 0;
  if (ReadField(field, commaToo, value) != FieldReading::Numeral) return;
  for (const AngleOutcome& read : {ReadAngle(field, commaToo), ReadDirection(field, commaToo)}) {
    const auto* angle = std::get_if<AngleReading>(&read);
    Require(angle && SameNumber(angle->degrees, value) && angle->notations == Notation::Number);
  }
  const DipQuadrantOutcome dip = ReadDip(field, commaToo);
  const auto* dipRead = std::get_if<DipReading>(&dip);
  Require(dipRead && SameNumber(dipRead->degrees, value) && !dipRead->quadrant);
}

void CheckDirection(std::string_view field, bool commaToo) {
  const AngleOutcome read = ReadDirection(field, commaToo);
  const auto* angle = std::get_if<AngleReading>(&read);
  if (!angle) return;
  Require(!std::isnan(angle->degrees));
  if (angle->notations.Has(Notation::QuadrantBearing)) {
    Require(angle->degrees >= 0 && angle->degrees < 360 && !std::signbit(angle->degrees));
  }
}

void CheckDip(std::string_view field, bool commaToo, double strike) {
  const DipQuadrantOutcome read = ReadDip(field, commaToo);
  const auto* dip = std::get_if<DipReading>(&read);
  if (!dip) return;
  Require(!std::isnan(dip->degrees));
  Require(dip->quadrant.has_value() == dip->notations.Has(Notation::DipQuadrant));
  if (dip->quadrant) {
    Require(*dip->quadrant >= 0 && *dip->quadrant < 360 && std::fmod(*dip->quadrant, 45) == 0);
  }
  const auto side = DipSideOf(strike, dip->quadrant);
  if (const auto* problem = std::get_if<NotationProblem>(&side)) {
    Require(*problem == NotationProblem::AlongStrike && dip->quadrant);
    return;
  }
  if (!dip->quadrant) {
    Require(std::get<DipSide>(side) == DipSide::RightOfStrike);
    return;
  }
  const double direction = strike + (std::get<DipSide>(side) == DipSide::RightOfStrike ? 90 : 270);
  const double apart = std::fmod(std::fabs(direction - *dip->quadrant), 360);
  Require(std::fmin(apart, 360 - apart) < 90);
}

void CheckAttitude(std::string_view field, bool commaToo) {
  const AttitudeOutcome read = ReadAttitude(field, commaToo);
  if (const auto* attitude = std::get_if<AttitudeReading>(&read)) {
    Require(Accepts(InputQuantity::DipDirection, attitude->dipDirection));
    Require(Accepts(InputQuantity::TrueDip, attitude->dip));
    Require(attitude->notations.Has(Notation::Attitude));
    return;
  }
  const AttitudeProblem& problem = std::get<AttitudeProblem>(read);
  const bool partAtFault = problem.problem == NotationProblem::OutOfRange ||
                           problem.problem == NotationProblem::SixtyOrMore;
  Require(problem.part.has_value() == partAtFault);
}

}  // namespace
}  // namespace quillomar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillomar;
  if (size < 3) return 0;
  const bool commaToo = (data[0] & 1) != 0;
  const double strike = (data[1] | (data[2] << 8)) % 3601 / 10.0;
  const std::string_view field(reinterpret_cast<const char*>(data + 3), size - 3);

  std::string buffer;
  const std::string_view ascii = AsciiTypedCharacters(field, buffer);
  Require(ascii.size() <= field.size());
  Require(IsUtf8(ascii) || !IsUtf8(field));
  Require(SameOutcome(ReadAngle(field, commaToo), ReadAngle(std::string(ascii), commaToo)));

  CheckPlain(field, commaToo);
  CheckDirection(field, commaToo);
  CheckDip(field, commaToo, strike);
  CheckAttitude(field, commaToo);
  return 0;
}
