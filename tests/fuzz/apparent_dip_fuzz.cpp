// Feeds arbitrary texts, one for each input box, to ComputeApparentDipFromTexts
// and ReadNumeral, and aborts at the first property that fails, so that
// libFuzzer reports the input.
//
// An input holds the texts of Text1 to Text4 in turn, each ended by a
// backslash and any other character, with "\\" standing for one backslash
// (FuzzedDataProvider's random-length strings): "1\|0\|60\|45". Texts
// after the end of the input are empty.
//
// ctest runs a bounded number of executions (see CMakeLists.txt). A longer
// run, from the top of the source tree after building the sanitize preset,
// keeps the inputs it finds, and any failing one, in build/sanitize/fuzz:
//   mkdir -p build/sanitize/fuzz && build/sanitize/tests/fuzz/apparent_dip_fuzz
//     -max_total_time=3600 -max_len=4096 -artifact_prefix=build/sanitize/fuzz/
//     build/sanitize/fuzz tests/fuzz/corpus
// With -fork=N it runs on N cores.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/apparent_dip.h"
#include "calc/read_numeral.h"
#include "tests/fuzz/reference_numeral.h"

namespace quillomar {
namespace {

using BoxTexts = std::array<std::string, kInputs.size()>;

// How many characters each box takes, Text1 to Text4.
constexpr std::array<std::size_t, kInputs.size()> kBoxLengths = std::to_array<std::size_t>({3, 6, 6, 4});

[[noreturn]] void Fail(const char* property) {
  std::fprintf(stderr, "Broken: %s\n", property);
  std::abort();
}

void Require(bool holds, const char* property) {
  if (!holds) Fail(property);
}

// Counts the characters of UTF-8 text as a box counts them, in UTF-16 code
// units: one for each sequence, two for a four-byte one. Stray continuation
// bytes count for nothing, so malformed text may count short, which only
// widens the inputs that the checks within the boxes' lengths apply to.
std::size_t CharacterCount(std::string_view text) {
  std::size_t units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

bool FitsTheBoxes(const BoxTexts& texts) {
  for (std::size_t box = 0; box < texts.size(); ++box) {
    if (CharacterCount(texts[box]) > kBoxLengths[box]) return false;
  }
  return true;
}

double CheckedReading(const std::string& text) {
  const double read = ReadNumeral(text);
  const double expected = ReferenceNumeral(text);
  if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected)) {
    std::fprintf(stderr, "ReadNumeral gives %a, the rules %a\n", read, expected);
    Fail("ReadNumeral follows its documented rules bit for bit");
  }
  return read;
}

// What each box accepts, as calc/apparent_dip.h documents it, and the text a
// refused box is reset to; Text1 to Text4, the order they are validated in.
// Written unlike ComputeApparentDip on purpose, as one rule for every box and
// as what is accepted rather than what is refused: from `lowest` up to
// `highest`, which itself is accepted only where `highestAccepted`. A value
// that compares with nothing, NaN, falls outside every range.
struct BoxRange {
  InputField field;
  double lowest;
  double highest;
  bool highestAccepted;
  std::string_view resetText;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::array<BoxRange, kInputs.size()> kBoxRanges = std::to_array<BoxRange>({
    {InputField::Text1, 0, kInfinity, false, "1"},  // any finite factor from 0
    {InputField::Text2, 0, 360, true, ""},
    {InputField::Text3, 0, 360, true, ""},
    {InputField::Text4, 0, 90, false, ""},
});

bool Accepts(const BoxRange& range, double value) {
  return range.lowest <= value &&
         (value < range.highest || (range.highestAccepted && value == range.highest));
}

// The range of the first box whose value it does not accept.
std::optional<BoxRange> FirstOutOfRange(const InputValues& values) {
  for (std::size_t box = 0; box < values.size(); ++box) {
    if (!Accepts(kBoxRanges[box], values[box])) return kBoxRanges[box];
  }
  return std::nullopt;
}

DipOutcome Compute(const BoxTexts& texts) {
  InputTexts views;
  std::copy(texts.begin(), texts.end(), views.begin());
  return ComputeApparentDipFromTexts(views);
}

void CheckRejection(const BoxTexts& texts, const DipRejection& rejection, const BoxRange& expected) {
  Require(rejection.field == expected.field, "the rejection names the first box out of range");
  Require(rejection.resetText == expected.resetText,
          "the reset text is \"1\" for Text1 and empty for the others");

  BoxTexts reset = texts;
  reset[static_cast<std::size_t>(expected.field)] = rejection.resetText;
  const DipOutcome again = Compute(reset);
  const auto* stillRejected = std::get_if<DipRejection>(&again);
  Require(stillRejected == nullptr || stillRejected->field != expected.field,
          "the reset text is accepted in place of the rejected one");
}

bool IsAsciiDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An optional "-", the whole number without leading zeros, and optionally "."
// and one or two decimals, the last not 0; a zero is never signed.
bool IsPlainDecimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  if (!IsAsciiDigits(whole) || (whole.size() > 1 && whole.front() == '0')) return false;
  if (point == std::string_view::npos) return !(negative && whole == "0");
  const std::string_view decimals = text.substr(point + 1);
  return IsAsciiDigits(decimals) && decimals.size() <= 2 && decimals.back() != '0';
}

void CheckResult(const DipResult& result, bool fitsTheBoxes) {
  Require(std::isfinite(result.apparentDip), "the apparent dip is finite");
  Require(IsPlainDecimal(result.displayText), "the display text is a plain decimal number");
  // The binary value of the rounded text may lie a trifle beyond the half
  // hundredth, and the subtraction adds its own rounding.
  constexpr double kSlack = 1e-9;
  const double shown = std::strtod(result.displayText.c_str(), nullptr);
  Require(std::abs(shown - result.apparentDip) <= 0.005 + kSlack,
          "the display text is the apparent dip rounded to two decimals");

  const char symbol = result.profileSymbol;
  Require(symbol == '\\' || symbol == '/' || symbol == '-', "the symbol is \\, / or -");
  Require((symbol == '-') == (result.apparentDip < 0.005),
          "the trace is level exactly when the apparent dip is below 0.005");
  if (fitsTheBoxes) {
    Require(result.apparentDip >= 0 && result.apparentDip <= 90,
            "within the boxes' lengths the apparent dip lies in [0, 90]");
  }
}

void CheckAll(const BoxTexts& texts) {
  InputValues values{};
  for (std::size_t box = 0; box < texts.size(); ++box) values[box] = CheckedReading(texts[box]);

  const DipOutcome outcome = Compute(texts);
  Require(!outcome.valueless_by_exception(), "the outcome holds a result or a rejection");
  const std::optional<BoxRange> outOfRange = FirstOutOfRange(values);
  if (outOfRange) {
    const auto* rejection = std::get_if<DipRejection>(&outcome);
    Require(rejection != nullptr, "a box out of range is rejected");
    CheckRejection(texts, *rejection, *outOfRange);
  } else {
    const auto* result = std::get_if<DipResult>(&outcome);
    Require(result != nullptr, "values in range give a result");
    CheckResult(*result, FitsTheBoxes(texts));
  }
}

}  // namespace
}  // namespace quillomar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  quillomar::BoxTexts texts;
  for (std::string& text : texts) text = input.ConsumeRandomLengthString();
  quillomar::CheckAll(texts);
  return 0;
}
