#include "section/section_svg.h"

#include <ostream>
#include <sstream>
#include <utility>

#include "section/number_text.h"
#include "section/unit_palette.h"

namespace quillomar {
namespace {

// Millimetres to a tenth of a micrometre, without trailing zeros: a tick's
// angle read back from its ends stays within a thousandth of a degree.
void AppendMillimetres(std::string& out, double value) {
  std::string text = FixedText(value, 4);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  out += text;
}

void AppendEscaped(std::string& out, const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

const char* ClassOf(PaperText::Kind kind) {
  switch (kind) {
    case PaperText::Kind::Title: return "title";
    case PaperText::Kind::Note: return "note";
    case PaperText::Kind::EndName: return "end-name";
    case PaperText::Kind::EndAzimuth: return "end-azimuth";
    case PaperText::Kind::ScaleLabel: return "scale-label";
    case PaperText::Kind::StationName: return "name";
    case PaperText::Kind::Attitude: return "attitude";
    case PaperText::Kind::ApparentDip: return "apparent-dip";
    case PaperText::Kind::CrossingName: return "crossing-name";
    case PaperText::Kind::UnitName: return "unit-name";
  }
  return "";
}

const char* AnchorOf(PaperText::Anchor anchor) {
  switch (anchor) {
    case PaperText::Anchor::Start: return "start";
    case PaperText::Anchor::Middle: return "middle";
    case PaperText::Anchor::End: return "end";
  }
  return "";
}

struct Writer {
  std::string& out;
  double height;

  // SVG's y runs downward from the sheet's top edge.
  void Point(const char* x, const char* y, PaperPoint point) {
    out += ' ';
    out += x;
    out += "=\"";
    AppendMillimetres(out, point.x);
    out += "\" ";
    out += y;
    out += "=\"";
    AppendMillimetres(out, height - point.y);
    out += '"';
  }
  void Line(const PaperLine& line, const char* className) {
    out += "<line class=\"";
    out += className;
    out += '"';
    Point("x1", "y1", line.from);
    Point("x2", "y2", line.to);
    out += "/>\n";
  }
  // `path` as a polyline, or closed as a polygon, with `attributes`.
  void Path(const PaperPath& path, const char* className, const std::string& attributes) {
    out += path.closed ? "<polygon class=\"" : "<polyline class=\"";
    out += className;
    out += "\" points=\"";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      if (i > 0) out += ' ';
      AppendMillimetres(out, path.points[i].x);
      out += ',';
      AppendMillimetres(out, height - path.points[i].y);
    }
    out += '"';
    out += attributes;
    out += "/>\n";
  }
  void Text(const PaperText& text) {
    out += "<text class=\"";
    out += ClassOf(text.kind);
    out += '"';
    Point("x", "y", text.at);
    out += " font-size=\"";
    AppendMillimetres(out, text.height);
    out += "\" text-anchor=\"";
    out += AnchorOf(text.anchor);
    out += "\">";
    AppendEscaped(out, text.text);
    out += "</text>\n";
  }
};

// The hatches of the units' bands, one pattern each, drawn over the band's
// colour: the lines of a 1.6 mm square at their angle.
void AppendHatches(std::string& out) {
  using Hatch = UnitStyle::Hatch;
  out += "<defs>";
  for (const auto& [hatch, lines] :
       {std::pair{Hatch::Rising, "M0,1.6L1.6,0"}, std::pair{Hatch::Falling, "M0,0L1.6,1.6"},
        std::pair{Hatch::Level, "M0,0.8H1.6"}, std::pair{Hatch::Upright, "M0.8,0V1.6"},
        std::pair{Hatch::Crossed, "M0,1.6L1.6,0M0,0L1.6,1.6"}}) {
    out += "<pattern id=\"hatch-";
    out += std::to_string(static_cast<int>(hatch));
    out += "\" width=\"1.6\" height=\"1.6\" patternUnits=\"userSpaceOnUse\"><path d=\"";
    out += lines;
    out += "\" stroke=\"#000\" stroke-width=\"0.12\"/></pattern>";
  }
  out += "</defs>\n";
}

// The group that holds a crossing's or a unit's marks, with its place
// along the section in metres, to the centimetre as the crossings table
// writes it: further digits would tell only how a change of coordinate
// system rounded; and its name.
void OpenGroup(std::string& out, const DrawnCrossing& crossing) {
  if (crossing.unit) {
    out += "<g class=\"unit\" data-from=\"";
    out += FixedText(crossing.from, 2);
    out += "\" data-to=\"";
    out += FixedText(crossing.to, 2);
  } else {
    out += "<g class=\"crossing\" data-distance=\"";
    out += FixedText(crossing.from, 2);
  }
  out += "\" data-name=\"";
  AppendEscaped(out, crossing.name);
  out += "\">\n";
}

}  // namespace

void WriteSectionSvg(const PaperLayout& layout, bool chinese, std::ostream& stream, SvgForm form) {
  // Written a piece at a time, so that a drawing of a million stations is
  // never held whole as text beside its layout.
  constexpr std::size_t kPiece = 1 << 16;
  std::string out;
  out.reserve(2 * kPiece);
  const auto pass = [&] {
    stream << out;
    out.clear();
  };
  Writer writer{out, layout.height};
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\""
      " xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\"";
  out += chinese ? " xml:lang=\"zh-CN\"" : " xml:lang=\"en\"";
  out += " width=\"";
  AppendMillimetres(out, layout.width);
  out += "mm\" height=\"";
  AppendMillimetres(out, layout.height);
  out += "mm\" viewBox=\"0 0 ";
  AppendMillimetres(out, layout.width);
  out += ' ';
  AppendMillimetres(out, layout.height);
  out += "\">\n";
  out +=
      "<style>line,polyline,polygon{stroke:#000;stroke-linecap:round;stroke-linejoin:round}"
      "polyline{fill:none}polygon.hatch{stroke:none}";
  for (const SheetLayerStyle& style : kSheetLayers) {
    const std::string name = style.svgClass;
    out += "line." + name + ",polyline." + name + ",polygon." + name + "{stroke-width:";
    AppendMillimetres(out, style.lineWidth);
    out += '}';
  }
  out +=
      "text{font-family:'Noto Sans CJK SC','WenQuanYi Zen Hei','AR PL UMing CN',sans-serif;"
      "fill:#000}</style>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  if (!layout[SheetLayer::Units].empty()) AppendHatches(out);
  // Each layer a layer of Inkscape's too, named as the DXF names it.
  for (const SheetLayerStyle& style : kSheetLayers) {
    out += "<g inkscape:groupmode=\"layer\" inkscape:label=\"";
    out += style.dxfName;
    out += "\">\n";
    for (const PaperMarks& marks : layout[style.layer]) {
      const bool stationGroup = marks.station != 0 && form == SvgForm::Whole;
      const bool grouped = stationGroup || marks.crossing();
      if (stationGroup) {
        out += "<g class=\"station\" data-line=\"";
        out += std::to_string(marks.station);
        out += "\">\n";
      } else if (marks.crossing()) {
        OpenGroup(out, *marks.crossing());
      }
      for (const PaperPath& path : marks.paths()) {
        if (!path.closed) {
          writer.Path(path, style.svgClass, {});
          continue;
        }
        // A unit's band in its colour, its hatch over it.
        const UnitStyle unit = UnitStyleOf(marks.crossing() ? marks.crossing()->name : "");
        writer.Path(path, style.svgClass, std::string(" fill=\"") + unit.fill + '"');
        if (unit.hatch != UnitStyle::Hatch::None) {
          writer.Path(path, "hatch",
                      " fill=\"url(#hatch-" + std::to_string(static_cast<int>(unit.hatch)) + ")\"");
        }
      }
      for (const PaperLine& line : marks.lines) writer.Line(line, style.svgClass);
      for (const PaperText& text : marks.texts) writer.Text(text);
      if (grouped) out += "</g>\n";
      if (out.size() >= kPiece) pass();
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  pass();
}

std::string SectionSvg(const PaperLayout& layout, bool chinese) {
  std::ostringstream out;
  WriteSectionSvg(layout, chinese, out);
  return std::move(out).str();
}

}  // namespace quillomar
