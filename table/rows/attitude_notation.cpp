#include "table/rows/attitude_notation.h"

#include <string>

#include "calc/input_range.h"
#include "table/csv/trimmed.h"
#include "table/rows/angle_notation.h"

namespace quillomar {
namespace {

constexpr std::string_view kAngleSign = "\xE2\x88\xA0";  // ∠

// Where the sign between the parts stands in `text`, and its length; the
// first ∠ or /, as neither is part of an angle.
struct Between {
  std::size_t at = std::string_view::npos;
  std::size_t length = 0;
};

Between SignBetween(std::string_view text) {
  const std::size_t angle = text.find(kAngleSign);
  const std::size_t slash = text.find('/');
  if (angle < slash) return {angle, kAngleSign.size()};
  if (slash != std::string_view::npos) return {slash, 1};
  return {};
}

}  // namespace

AttitudeOutcome ReadAttitude(std::string_view field, bool commaToo) {
  std::string buffer;
  const std::string_view text = NotationText(field, buffer);
  if (text.empty()) return AttitudeProblem{NotationProblem::Blank, std::nullopt};
  const Between between = SignBetween(text);
  if (between.length == 0) return AttitudeProblem{NotationProblem::NotInForm, std::nullopt};

  const AngleOutcome direction = ReadAngleText(Trimmed(text.substr(0, between.at)), commaToo);
  const AngleOutcome dip =
      ReadAngleText(Trimmed(text.substr(between.at + between.length)), commaToo);
  const auto* directionRead = std::get_if<AngleReading>(&direction);
  const auto* dipRead = std::get_if<AngleReading>(&dip);
  // A part that is not an angle at all makes the field no attitude; one out
  // of its range or with 60 minutes is that part's fault.
  const auto notInForm = [](const AngleOutcome& part) {
    return std::holds_alternative<NotationProblem>(part) &&
           std::get<NotationProblem>(part) != NotationProblem::SixtyOrMore;
  };
  if (notInForm(direction) || notInForm(dip)) {
    return AttitudeProblem{NotationProblem::NotInForm, std::nullopt};
  }
  if (!directionRead) return AttitudeProblem{NotationProblem::SixtyOrMore, Quantity::DipDirection};
  if (!Accepts(InputQuantity::DipDirection, directionRead->degrees)) {
    return AttitudeProblem{NotationProblem::OutOfRange, Quantity::DipDirection};
  }
  if (!dipRead) return AttitudeProblem{NotationProblem::SixtyOrMore, Quantity::TrueDip};
  if (!Accepts(InputQuantity::TrueDip, dipRead->degrees)) {
    return AttitudeProblem{NotationProblem::OutOfRange, Quantity::TrueDip};
  }

  Notations notations = Notation::Attitude;
  if (directionRead->notations.Has(Notation::DegreesMinutesSeconds) ||
      dipRead->notations.Has(Notation::DegreesMinutesSeconds)) {
    notations.Add(Notation::DegreesMinutesSeconds);
  }
  return AttitudeReading{directionRead->degrees, dipRead->degrees, notations};
}

}  // namespace quillomar
