#pragma once

#include <optional>
#include <string_view>

namespace quillomar {

// The encodings a table is read in; its text is UTF-8 whichever it was.
enum class Encoding { Utf8, Utf8WithBom, Gb18030, Windows1252 };

// "UTF-8", "GB18030" or "Windows-1252".
std::string_view EncodingName(Encoding encoding);

// The encoding that --encoding names: utf-8, gb18030 or windows-1252, in
// any case; nothing for another name.
std::optional<Encoding> EncodingNamed(std::string_view name);

}  // namespace quillomar
