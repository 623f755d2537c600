#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

// Turns GB18030 text into UTF-8 a piece at a time, as it is read: a
// character split between two pieces is finished with the next one. A byte
// sequence that stands for no character becomes U+FFFD, the replacement
// character, and reading goes on after its first byte; where each such
// U+FFFD stands in the UTF-8 text is added to `replaced`, so that the row
// holding it can be told.
class Gb18030Decoder {
 public:
  // Appends the characters of `bytes` to `utf8`, keeping back the start of a
  // character that the next piece is to finish.
  void Decode(std::string_view bytes, std::string& utf8, std::vector<std::size_t>& replaced);

  // Ends the text: what was kept back is no whole character.
  void Finish(std::string& utf8, std::vector<std::size_t>& replaced);

 private:
  void DecodeAll(std::string_view bytes, std::string& utf8, std::vector<std::size_t>& replaced);

  std::string pending_;  // at most three bytes of an unfinished character
};

}  // namespace quillomar
