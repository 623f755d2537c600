/*
 * Gives encodings their names and finds them by name, comparing both in lower case against what
 * EncodingName returns.
 */
#include "table/csv/encoding.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace quillomar {

std::string_view EncodingName(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8WithBom: return "UTF-8";
    case Encoding::Gb18030: return "GB18030";
    case Encoding::Windows1252: return "Windows-1252";
  }
  return {};
}

std::optional<Encoding> EncodingNamed(std::string_view name) {
  const auto lower = [](std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
  };
  // Utf8WithBom is left out because it shares its name with Utf8: "utf-8" gives Utf8, and an empty
  // or unknown name gives nullopt.
  for (const Encoding encoding : {Encoding::Utf8, Encoding::Gb18030, Encoding::Windows1252}) {
    if (lower(name) == lower(EncodingName(encoding))) return encoding;
  }
  return std::nullopt;
}

}  // namespace quillomar
