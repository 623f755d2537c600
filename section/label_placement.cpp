#include "section/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "rounded_maths/rounded_maths.h"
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
// A cell holding more marks than this is taken to be full, which no label
// can be told apart in.
constexpr std::size_t kCrowdedCell = 48;
// The marks looked at for all the blocks of a sheet together: a bound on
// the time a crowded sheet of many stations takes, about a tenth of a
// second.
constexpr long kMostLooks = 5'000'000;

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
                         return RoundedHypot(o.first * kStepAcross, o.second * kStepUp);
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

// What labels must keep clear of, sorted into square cells of the sheet so
// that a place is checked against its neighbourhood alone.
class LabelPlacer::Obstacles {
 public:
  void Add(const PaperBox& box) {
    Insert(box, {{box.left, box.bottom}, {box.right, box.top}, false});
  }
  void Add(const PaperLine& line) {
    const PaperBox box{std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                       std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)};
    Insert(box, {line.from, line.to, true});
  }

  // Whether `box` touches a mark, or a full cell; counts the marks looked
  // at in `looks`.
  bool Touches(const PaperBox& box, long& looks) const {
    bool touches = false;
    ForCells(box, [&](long long cell) {
      const auto found = cells_.find(cell);
      if (touches || found == cells_.end()) return;
      if (found->second.size() > kCrowdedCell) {
        touches = true;
        return;
      }
      looks += static_cast<long>(found->second.size());
      for (const std::size_t index : found->second) {
        const Item& item = items_[index];
        if (item.segment ? Crosses(item.a, item.b, box)
                         : Overlap({item.a.x, item.a.y, item.b.x, item.b.y}, box)) {
          touches = true;
          return;
        }
      }
    });
    return touches;
  }

 private:
  // A line's ends, or a box's lower left and upper right corners.
  struct Item {
    PaperPoint a, b;
    bool segment;
  };

  template <typename Visit>
  static void ForCells(const PaperBox& box, Visit visit) {
    const auto first = [](double v) { return static_cast<long long>(std::floor(v / kCell)); };
    for (long long i = first(box.left); i <= first(box.right); ++i) {
      for (long long j = first(box.bottom); j <= first(box.top); ++j) visit(i * 1000003 + j);
    }
  }
  // A full cell takes no more marks, as it is taken whatever they are: a
  // sheet of a million ticks is held in a few thousand.
  void Insert(const PaperBox& box, Item item) {
    bool room = false;
    ForCells(box, [&](long long cell) {
      const auto found = cells_.find(cell);
      room = room || found == cells_.end() || found->second.size() <= kCrowdedCell;
    });
    if (!room) return;
    items_.push_back(item);
    ForCells(box, [&](long long cell) {
      auto& marks = cells_[cell];
      if (marks.size() <= kCrowdedCell) marks.push_back(items_.size() - 1);
    });
  }

  std::vector<Item> items_;
  std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

PaperBox BoxOf(const PaperText& text) {
  const double width = TextWidth(text.text, text.height);
  const double left = text.anchor == PaperText::Anchor::Start    ? text.at.x
                      : text.anchor == PaperText::Anchor::Middle ? text.at.x - width / 2
                                                                 : text.at.x - width;
  return {left, text.at.y - 0.2 * text.height, left + width, text.at.y + 0.8 * text.height};
}

LabelPlacer::LabelPlacer(const PaperLayout& layout)
    : obstacles_(std::make_unique<Obstacles>()),
      sheet_{0.0, 0.0, layout.width, layout.height},
      offsets_(Offsets()) {
  for (const auto& layer : layout.layers) {
    for (const PaperMarks& marks : layer) {
      for (const PaperText& text : marks.texts) obstacles_->Add(BoxOf(text));
      for (const PaperLine& line : marks.lines) obstacles_->Add(line);
      for (const PaperPath& path : marks.paths()) {
        const auto& points = path.points;
        for (std::size_t i = 1; i < points.size(); ++i) obstacles_->Add({points[i - 1], points[i]});
        if (path.closed && points.size() > 2) obstacles_->Add({points.back(), points.front()});
      }
    }
  }
}

LabelPlacer::~LabelPlacer() = default;

bool LabelPlacer::Place(std::vector<PaperText>& texts, PaperPoint at,
                        std::optional<PaperLine>& leader) {
  if (texts.empty() || looks_ >= kMostLooks) return false;
  PaperBox block = BoxOf(texts.front());
  for (const PaperText& text : texts) {
    const PaperBox box = BoxOf(text);
    block = {std::min(block.left, box.left), std::min(block.bottom, box.bottom),
             std::max(block.right, box.right), std::max(block.top, box.top)};
  }
  for (const auto& [across, up] : offsets_) {
    ++looks_;
    const double dx = across * kStepAcross;
    const double dy = up * kStepUp;
    const PaperBox moved = Moved(block, dx, dy);
    if (moved.left < sheet_.left || moved.right > sheet_.right || moved.bottom < sheet_.bottom ||
        moved.top > sheet_.top || obstacles_->Touches(Grown(moved, kGap), looks_)) {
      continue;
    }
    for (PaperText& text : texts) text.at = {text.at.x + dx, text.at.y + dy};
    obstacles_->Add(moved);
    if (across != 0 || up != 0) leader = PaperLine{at, Nearest(moved, at)};
    return true;
  }
  return false;
}

}  // namespace quillomar
