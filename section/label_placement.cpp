#include "section/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "section/text_extent.h"

namespace quillomar {
namespace {

// The steps between the places tried for a block (mm), and how many rings
// of them are tried around its first place: up to 40 mm either way across
// and 30 mm up or down.
constexpr double kStepAcross = 2.0;
constexpr double kStepUp = 1.5;
constexpr int kRings = 20;
// The gap kept between a block and what it must not touch (mm).
constexpr double kGap = 0.3;
// The side of the cells that the sheet is sorted into (mm).
constexpr double kCell = 8.0;
// The places tried for all the blocks of a sheet together: a bound on the
// time a crowded sheet of many stations takes, about a tenth of a second.
constexpr long kMostTries = 1'000'000;

bool Overlap(const PaperBox& a, const PaperBox& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Whether the segment from `a` to `b` passes through `box`: the segment
// clipped to the box's four sides leaves a part (Liang and Barsky).
bool Crosses(PaperPoint a, PaperPoint b, const PaperBox& box) {
  double enter = 0.0;
  double leave = 1.0;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  for (const auto& [p, q] : {std::pair{-dx, a.x - box.left}, std::pair{dx, box.right - a.x},
                             std::pair{-dy, a.y - box.bottom}, std::pair{dy, box.top - a.y}}) {
    if (p == 0.0) {
      if (q < 0.0) return false;
      continue;
    }
    const double t = q / p;
    if (p < 0.0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
    if (enter > leave) return false;
  }
  return true;
}

PaperBox Grown(PaperBox box, double by) {
  return {box.left - by, box.bottom - by, box.right + by, box.top + by};
}

PaperBox Moved(PaperBox box, double dx, double dy) {
  return {box.left + dx, box.bottom + dy, box.right + dx, box.top + dy};
}

// What labels must keep clear of, sorted into square cells of the sheet so
// that a place is checked against its neighbourhood alone.
class Obstacles {
 public:
  void Add(const PaperBox& box) { Insert(box, {box, {}, {}, false}); }
  void Add(const PaperLine& tick) {
    const PaperBox box{std::min(tick.from.x, tick.to.x), std::min(tick.from.y, tick.to.y),
                       std::max(tick.from.x, tick.to.x), std::max(tick.from.y, tick.to.y)};
    Insert(box, {box, tick.from, tick.to, true});
  }

  bool Touches(const PaperBox& box) const {
    bool touches = false;
    ForCells(box, [&](long long cell) {
      const auto found = cells_.find(cell);
      if (touches || found == cells_.end()) return;
      for (const std::size_t index : found->second) {
        const Item& item = items_[index];
        if (item.segment ? Crosses(item.from, item.to, box) : Overlap(item.box, box)) {
          touches = true;
          return;
        }
      }
    });
    return touches;
  }

 private:
  struct Item {
    PaperBox box;
    PaperPoint from, to;  // a tick's ends
    bool segment;
  };

  template <typename Visit>
  static void ForCells(const PaperBox& box, Visit visit) {
    const auto first = [](double v) { return static_cast<long long>(std::floor(v / kCell)); };
    for (long long i = first(box.left); i <= first(box.right); ++i) {
      for (long long j = first(box.bottom); j <= first(box.top); ++j) visit(i * 1000003 + j);
    }
  }
  void Insert(const PaperBox& box, Item item) {
    items_.push_back(item);
    ForCells(box, [&](long long cell) { cells_[cell].push_back(items_.size() - 1); });
  }

  std::vector<Item> items_;
  std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

// The places tried for a block, as steps across and up from its first
// place, ring by ring outward, each ring from its nearest places.
std::vector<std::pair<int, int>> Offsets() {
  std::vector<std::pair<int, int>> offsets;
  for (int ring = 0; ring <= kRings; ++ring) {
    const std::size_t begin = offsets.size();
    for (int i = -ring; i <= ring; ++i) {
      for (int j = -ring; j <= ring; ++j) {
        if (std::max(std::abs(i), std::abs(j)) == ring) offsets.emplace_back(i, j);
      }
    }
    std::stable_sort(offsets.begin() + static_cast<std::ptrdiff_t>(begin), offsets.end(),
                     [](auto a, auto b) {
                       const auto length = [](auto o) {
                         return std::hypot(o.first * kStepAcross, o.second * kStepUp);
                       };
                       return length(a) < length(b);
                     });
  }
  return offsets;
}

// The point of `box` nearest to `p`.
PaperPoint Nearest(const PaperBox& box, PaperPoint p) {
  return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.bottom, box.top)};
}

}  // namespace

PaperBox BoxOf(const PaperText& text) {
  const double width = TextWidth(text.text, text.height);
  const double left = text.anchor == PaperText::Anchor::Start    ? text.at.x
                      : text.anchor == PaperText::Anchor::Middle ? text.at.x - width / 2
                                                                 : text.at.x - width;
  return {left, text.at.y - 0.2 * text.height, left + width, text.at.y + 0.8 * text.height};
}

void PlaceStationLabels(PaperLayout& layout) {
  Obstacles obstacles;
  auto& stations = layout[SheetLayer::Stations];
  for (const auto& layer : layout.layers) {
    for (const PaperMarks& marks : layer) {
      if (&layer != &stations) {
        for (const PaperText& text : marks.texts) obstacles.Add(BoxOf(text));
      }
    }
  }
  for (const PaperMarks& marks : stations) {
    for (const PaperLine& tick : marks.lines) obstacles.Add(tick);
  }

  const PaperBox sheet{0.0, 0.0, layout.width, layout.height};
  const auto offsets = Offsets();
  std::vector<PaperLine> leaders;
  long tries = 0;
  for (PaperMarks& marks : stations) {
    if (marks.texts.empty()) continue;
    if (tries >= kMostTries) {
      marks.texts.clear();
      continue;
    }
    PaperBox block = BoxOf(marks.texts.front());
    for (const PaperText& text : marks.texts) {
      const PaperBox box = BoxOf(text);
      block = {std::min(block.left, box.left), std::min(block.bottom, box.bottom),
               std::max(block.right, box.right), std::max(block.top, box.top)};
    }
    bool placed = false;
    for (const auto& [across, up] : offsets) {
      ++tries;
      const double dx = across * kStepAcross;
      const double dy = up * kStepUp;
      const PaperBox moved = Moved(block, dx, dy);
      if (moved.left < sheet.left || moved.right > sheet.right || moved.bottom < sheet.bottom ||
          moved.top > sheet.top || obstacles.Touches(Grown(moved, kGap))) {
        continue;
      }
      for (PaperText& text : marks.texts) text.at = {text.at.x + dx, text.at.y + dy};
      obstacles.Add(moved);
      if (across != 0 || up != 0) leaders.push_back({marks.at, Nearest(moved, marks.at)});
      placed = true;
      break;
    }
    if (!placed) marks.texts.clear();
  }
  if (!leaders.empty()) layout[SheetLayer::Leaders].push_back({0, {}, std::move(leaders), {}});
}

}  // namespace quillomar
