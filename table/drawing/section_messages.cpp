#include "table/drawing/section_messages.h"

#include <charconv>

#include "table/rows/header_names.h"

namespace quillomar {

std::string DescribeSectionLine(const SectionPlan& plan, Language language) {
  char azimuth[64];
  char length[64];
  *std::to_chars(azimuth, azimuth + sizeof azimuth - 1, plan.azimuth).ptr = '\0';
  *std::to_chars(length, length + sizeof length - 1, plan.length, std::chars_format::fixed, 2).ptr =
      '\0';
  return language == Language::Chinese
             ? std::string("剖面右端方位每行取 ") + azimuth + "，由 --section-line 给出（剖面长 " +
                   length + " 米）"
             : std::string("section azimuth ") + azimuth +
                   " for every row, from --section-line (the section is " + length + " m long)";
}

std::string StrikeAlongSectionError(Language language) {
  return language == Language::Chinese ? "走向与剖面方向相差不到 1°，沿走向投影不到剖面线上"
                                       : "strike: within 1 degree of the section's direction, it "
                                         "cannot meet the section line";
}

std::string OutsideBandNote(std::string_view offset, std::string_view band, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：偏离剖面 " + std::string(offset) + " 米，超出 " + std::string(band) +
                   " 米"
             : "left out of the drawing: " + std::string(offset) + " m off the section line, " +
                   "beyond the band of " + std::string(band) + " m";
}

std::string BeyondEndsNote(std::string_view distance, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：投影点距左端 " + std::string(distance) + " 米，在剖面两端之外"
             : "left out of the drawing: its place " + std::string(distance) +
                   " m from the left end lies beyond the section's ends";
}

}  // namespace quillomar
