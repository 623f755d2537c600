#pragma once

#include <array>
#include <cstddef>

namespace quillomar {

// The layers a section sheet is drawn in, from the bottom up. Every writer
// walks them in this order and names them from kSheetLayers, so that the
// SVG and the DXF hold the same marks on the same layers.
enum class SheetLayer {
  Section,         // the section line and the lines up from its ends
  SeaLevel,        // across the section, where 0 m falls on the sheet
  DistanceScale,   // under the section line, with its figures
  ElevationScale,  // on the left, with its figures
  Units,           // the map's units, each a band along the ground in its colour
  Ground,          // the ground's profile from a DEM
  Crossings,       // where the section crosses mapped contacts and faults
  Leaders,         // from a station to its labels where they had to move
  Stations,        // each station's apparent-dip tick and its labels
  Titles,          // the ends' azimuths, the note of the scale and the projection
};

struct SheetLayerStyle {
  SheetLayer layer;
  const char* svgClass;  // the class of its lines in SVG
  const char* dxfName;   // its DXF layer
  // AutoCAD's colour index: 7 is black on a white sheet and white on a dark
  // screen, 1 red, 5 blue.
  int dxfColour;
  double lineWidth;  // mm
};

// Ticks heavier than the section's construction lines, as drawn by hand.
inline constexpr std::array kSheetLayers = {
    SheetLayerStyle{SheetLayer::Section, "section-line", "SECTION", 7, 0.25},
    SheetLayerStyle{SheetLayer::SeaLevel, "sea-level", "SEA_LEVEL", 5, 0.18},
    SheetLayerStyle{SheetLayer::DistanceScale, "distance-scale", "DISTANCE_SCALE", 7, 0.25},
    SheetLayerStyle{SheetLayer::ElevationScale, "elevation-scale", "ELEVATION_SCALE", 7, 0.25},
    SheetLayerStyle{SheetLayer::Units, "unit", "MAP_UNITS", 7, 0.13},
    SheetLayerStyle{SheetLayer::Ground, "ground", "GROUND", 7, 0.35},
    SheetLayerStyle{SheetLayer::Crossings, "crossing", "MAP_LINES", 1, 0.35},
    SheetLayerStyle{SheetLayer::Leaders, "leader", "LEADERS", 7, 0.13},
    SheetLayerStyle{SheetLayer::Stations, "dip", "STATIONS", 1, 0.5},
    SheetLayerStyle{SheetLayer::Titles, "title", "TITLES", 7, 0.25},
};

// The place of `layer` in kSheetLayers.
constexpr std::size_t IndexOf(SheetLayer layer) { return static_cast<std::size_t>(layer); }

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kSheetLayers.size(); ++i) {
    if (IndexOf(kSheetLayers[i].layer) != i) return false;
  }
  return true;
}
// A layer put above Titles must become the topmost here too.
static_assert(InEnumOrder() && IndexOf(SheetLayer::Titles) + 1 == kSheetLayers.size(),
              "kSheetLayers lists every layer once, in the enumeration's order");

}  // namespace quillomar
