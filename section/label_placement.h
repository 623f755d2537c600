#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

// Places stations' labels on a sheet, one station at a time: each block of
// them goes to the nearest place within the sheet where none of them
// overlaps another text or a line (a tick, the section line, a scale,
// the ground, a unit's band),
// tried ring by ring around its first
// place; a cell of the sheet crowded with marks counts as taken. A block
// with no free place within reach, or once a crowded sheet has had its
// share of the work, is not placed: there, a label could not be told from
// its neighbours.
class LabelPlacer {
 public:
  // What labels keep clear of: the sheet's texts and lines laid out so far.
  explicit LabelPlacer(const PaperLayout& layout);
  ~LabelPlacer();
  LabelPlacer(const LabelPlacer&) = delete;
  LabelPlacer& operator=(const LabelPlacer&) = delete;

  // Moves `texts`, a station's labels as laid out beside its place `at`, to
  // their place, which later blocks keep clear of; false when they have
  // none. A block that had to move gets in `leader` a line from `at` to it.
  bool Place(std::vector<PaperText>& texts, PaperPoint at, std::optional<PaperLine>& leader);

 private:
  class Obstacles;
  std::unique_ptr<Obstacles> obstacles_;
  PaperBox sheet_;
  std::vector<std::pair<int, int>> offsets_;  // the places tried, in steps across and up
  long looks_ = 0;                            // the places tried and the marks looked at, so far
};

}  // namespace quillomar
