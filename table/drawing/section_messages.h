#pragma once

#include <string>
#include <string_view>

#include "table/rows/language.h"
#include "table/drawing/section_plan.h"

namespace quillomar {

// Where the section azimuth of every row comes from, as the run's first
// lines tell it: the section line, its length.
std::string DescribeSectionLine(const SectionPlan& plan, Language language);

// A row's error when its strike runs within 1 degree of the section's
// direction, so that it cannot be carried onto the line.
std::string StrikeAlongSectionError(Language language);

// Why a row is left out of the drawing: its offset `offset` lies outside the
// band `band` (metres, as the table writes them), or its place on the line
// beyond an end.
std::string OutsideBandNote(std::string_view offset, std::string_view band, Language language);
std::string BeyondEndsNote(std::string_view distance, Language language);

}  // namespace quillomar
