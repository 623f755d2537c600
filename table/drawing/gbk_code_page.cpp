#include "table/drawing/gbk_code_page.h"

#include <unordered_map>

#include "table/csv/gb18030_table.h"

namespace quillomar {
namespace {

// Each character's two-byte code: the lead byte 0x81 on and the trail byte,
// 0x40 to 0x7E then 0x80 to 0xFE, from its place in the table.
std::unordered_map<char32_t, std::string> TwoByteCodes() {
  std::unordered_map<char32_t, std::string> codes;
  for (std::size_t k = 0; k < gb18030::kTwoByteCodes; ++k) {
    const char32_t code = gb18030::kTwoByte[k];
    if (code == 0) continue;
    const std::size_t trail = k % 190;
    codes.emplace(code,
                  std::string{static_cast<char>(0x81 + k / 190),
                              static_cast<char>(trail < 63 ? 0x40 + trail : 0x80 + trail - 63)});
  }
  return codes;
}

}  // namespace

const DxfCodePage& GbkCodePage() {
  static const DxfCodePage page{"ANSI_936",
                                [](char32_t code) -> std::optional<std::string> {
                                  static const auto codes = TwoByteCodes();
                                  const auto found = codes.find(code);
                                  if (found == codes.end()) return std::nullopt;
                                  return found->second;
                                },
                                "gbcbig.shx"};
  return page;
}

}  // namespace quillomar
