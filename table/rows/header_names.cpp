#include "table/rows/header_names.h"

#include <array>
#include <vector>

#include "table/csv/trimmed.h"

namespace quillomar {
namespace {

using enum InputQuantity;

constexpr auto kQuantityNames = std::to_array<QuantityNames>({
    {Quantity::VertScale, "exaggeration", "竖轴放大倍率",
     "vertical exaggeration, exaggeration, VE, 竖轴放大倍率, 垂直放大倍率, 放大倍率", VertScale,
     "--exaggeration"},
    {Quantity::SectionAzimuth, "section azimuth", "剖面右端方位",
     "section azimuth, 剖面右端方位, 剖面方位", SectionAzimuth, "--section-azimuth"},
    {Quantity::DipDirection,
     "dip direction",
     "倾向",
     "dip direction, dip dir, dip azimuth, 倾向, 倾向方位",
     DipDirection,
     {}},
    {Quantity::Strike, "strike", "走向", "strike, 走向", DipDirection, {}},
    {Quantity::TrueDip, "dip", "倾角", "dip, true dip, dip angle, 倾角, 真倾角", TrueDip, {}},
    // Dip direction and dip in one field; the row reads both from it.
    {Quantity::Attitude, "attitude", "产状", "attitude, orientation, 产状", {}, {}},
    // GIS programs export x as the easting; Chinese surveying writes X for
    // the northing and Y for the easting.
    {Quantity::Easting, "easting", "东坐标", "easting, x, xcoord, 东坐标, Y坐标", {}, {}},
    {Quantity::Northing, "northing", "北坐标", "northing, y, ycoord, 北坐标, X坐标", {}, {}},
    {Quantity::Elevation, "elevation", "高程", "elevation, z, 高程, 海拔", {}, {}},
    {Quantity::Station, "station", "测点", "station, id, name, 测点, 点号", {}, {}},
});

// NamesOf finds a quantity's entry by its place: one entry for each, in the
// order of Quantity.
constexpr bool OneForEachQuantityInOrder() {
  if (kQuantityNames.size() != kQuantities) return false;
  for (std::size_t i = 0; i < kQuantityNames.size(); ++i) {
    if (static_cast<std::size_t>(kQuantityNames[i].quantity) != i) return false;
  }
  return true;
}
static_assert(OneForEachQuantityInOrder());

// The first quantity of the table that gives `input`: the one a table gives
// it by, where no other stands in for it.
constexpr Quantity FirstGiving(InputQuantity input) {
  for (const QuantityNames& names : kQuantityNames) {
    if (names.input == input) return names.quantity;
  }
  throw "an input of the computation that no quantity of the table gives";
}

// A table can give every input of the computation.
constexpr bool GivesEveryInput() {
  for (const Input& input : kInputs) FirstGiving(input.quantity);
  return true;
}
static_assert(GivesEveryInput());

constexpr std::string_view kListSeparator = ", ";

// The names of a table entry's `headers`, one by one.
std::vector<std::string_view> Split(std::string_view headers) {
  std::vector<std::string_view> names;
  for (std::size_t at = headers.find(kListSeparator); at != std::string_view::npos;
       at = headers.find(kListSeparator)) {
    names.push_back(headers.substr(0, at));
    headers.remove_prefix(at + kListSeparator.size());
  }
  names.push_back(headers);
  return names;
}

// The header without a unit in parentheses or brackets, ASCII or full
// width, at its end; unchanged when nothing stands before the unit.
std::string_view WithoutUnit(std::string_view header) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBrackets{{
      {"(", ")"},
      {"[", "]"},
      {"（", "）"},
  }};
  for (const auto& [open, close] : kBrackets) {
    if (!header.ends_with(close)) continue;
    const std::size_t at = header.rfind(open);
    if (at != std::string_view::npos && at > 0) return Trimmed(header.substr(0, at));
  }
  return header;
}

}  // namespace

std::span<const QuantityNames> RecognisedQuantities() { return kQuantityNames; }

const QuantityNames& NamesOf(Quantity quantity) {
  return kQuantityNames[static_cast<std::size_t>(quantity)];
}

std::string HeaderKey(std::string_view header) {
  std::string key;
  for (const char c : WithoutUnit(Trimmed(header))) {
    if (c == ' ' || c == '\t' || c == '_' || c == '-') continue;
    key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

std::optional<Quantity> QuantityOfHeader(std::string_view header) {
  const std::string key = HeaderKey(header);
  for (const QuantityNames& names : kQuantityNames) {
    for (const std::string_view name : Split(names.headers)) {
      if (HeaderKey(name) == key) return names.quantity;
    }
  }
  return std::nullopt;
}

std::string HeaderChoice(Quantity quantity, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::vector<std::string_view> names = Split(NamesOf(quantity).headers);
  std::string choice;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      choice += i + 1 < names.size() ? (chinese ? "、" : ", ") : (chinese ? " 或 " : " or ");
    choice += names[i];
  }
  return choice;
}

Quantity QuantityOfInput(InputQuantity input, bool directionIsStrike) {
  // Looked up, not searched for: a table's every row asks for each input.
  static constexpr auto kFirstGiving = [] {
    std::array<Quantity, kInputs.size()> first{};
    for (const Input& each : kInputs) first[Place(each.quantity)] = FirstGiving(each.quantity);
    return first;
  }();
  if (input == DipDirection && directionIsStrike) return Quantity::Strike;
  return kFirstGiving[Place(input)];
}

std::string_view NameOf(Quantity quantity, Language language) {
  const QuantityNames& names = NamesOf(quantity);
  return language == Language::Chinese ? names.chinese : names.english;
}

}  // namespace quillomar
