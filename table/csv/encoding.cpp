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
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Encoding encoding : {Encoding::Utf8, Encoding::Gb18030, Encoding::Windows1252}) {
    std::string known(EncodingName(encoding));
    std::transform(known.begin(), known.end(), known.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == known) return encoding;
  }
  return std::nullopt;
}

}  // namespace quillomar
