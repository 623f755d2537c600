#include "table/rows/field_reading.h"

#include "calc/read_numeral.h"
#include "table/csv/trimmed.h"

namespace quillomar {
namespace {

// What may follow a numeral in a field: nothing, or a degree sign, U+00B0
// or the masculine ordinal U+00BA that some keyboards give for it, with or
// without a blank before it.
bool IsUnitOnly(std::string_view rest) {
  rest = Trimmed(rest);
  return rest.empty() || rest == "\xC2\xB0" || rest == "\xC2\xBA";
}

}  // namespace

FieldReading ReadField(std::string_view field, bool commaToo, double& value) {
  const std::string_view text = Trimmed(field);
  if (text.empty()) return FieldReading::Blank;
  // Views of literals, whose lengths are known where they are built.
  const ScannedNumeral numeral =
      ScanNumeral(text, {false, commaToo ? std::string_view(",") : std::string_view()});
  if (!numeral.found() || !IsUnitOnly(text.substr(numeral.end))) return FieldReading::NotANumber;
  value = NumeralValue(numeral, text);
  return FieldReading::Numeral;
}

}  // namespace quillomar
