#pragma once

#include "section/paper_layout.h"

namespace quillomar {

// A rectangle on the sheet (mm from its lower left corner, y upward).
struct PaperBox {
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double top = 0.0;
};

// The room a text takes: TextWidth along its baseline from its anchor, and
// from 0.2 of its height below the baseline to 0.8 above it.
PaperBox BoxOf(const PaperText& text);

// Moves each station's labels, as a block, to the nearest place within the
// sheet where none of them overlaps another text or a tick, trying places
// around the station ring by ring, and joins a block that had to move to
// its station with a leader. A block with no free place within reach, or
// once a crowded sheet has had its share of tries, is left off the sheet,
// its station keeping its tick: there, a label could not be told from its
// neighbours.
void PlaceStationLabels(PaperLayout& layout);

}  // namespace quillomar
