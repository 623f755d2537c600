#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "section/paper_layout.h"
#include "section/section_drawing.h"
#include "table/drawing/section_plan.h"
#include "table/rows/language.h"

namespace quillomar {

// Where the section azimuth of every row comes from, as the run's first
// lines tell it: the section line, its length.
std::string DescribeSectionLine(const SectionPlan& plan, Language language);

// A row's error when its strike runs within 1 degree of the section's
// direction, so that it cannot be carried onto the line.
std::string StrikeAlongSectionError(Language language);

// Why a row is left out of the drawing: its offset `offset` lies outside the
// band `band` (metres, as the table writes them), or its place on the line
// beyond an end; and the count of those left out but not named.
std::string OutsideBandNote(std::string_view offset, std::string_view band, Language language);
std::string BeyondEndsNote(std::string_view distance, Language language);
std::string MoreLeftOutNote(long count, Language language);

// Why a drawing is refused before any of it is made: its scale 1:`scale`
// too large to be a section's, its section `length` metres too short, its
// `exaggeration` flat, or its sheet `width` or `height` (mm) too large,
// naming the option or the stations that make it so.
std::string ScaleTooLargeError(long scale, Language language);
std::string SectionTooShortError(double length, Language language);
std::string FlatDrawingError(double exaggeration, Language language);
std::string SheetTooWideError(double width, double length, long scale, bool scaleGiven,
                              Language language);
std::string SheetTooHighError(const SheetExtent& extent, double exaggeration, Language language);
// ... or an `elevation` of a station or, with none, of the ground, times the
// `exaggeration` beyond any number.
std::string OverflowingElevationError(double elevation, const DrawnStation* station,
                                      double exaggeration, Language language);

// Why a station is left out of the drawing: it has no elevation of its own,
// and the DEM none at its place.
std::string NoElevationNote(Language language);

// A zone number that one side writes before its coordinates and the other
// does not: the table's column `header` of the line's `axis` ("easting" or
// "northing"), and whether it is the table that carries it.
struct ZoneNumberMismatch {
  std::string header;
  std::string_view axis;
  int zone = 0;
  bool inTable = false;
};

// Why a section line is far from every station of its table: none lies
// within the section's `length` (metres) of it, the nearest, on line `line`,
// `offset` off it (metres, as the table writes them); asks whether the two
// use the same coordinates, naming the zone number of `mismatch`.
std::string FarFromLineError(double length, long line, std::string_view offset,
                             const std::optional<ZoneNumberMismatch>& mismatch, Language language);

}  // namespace quillomar
