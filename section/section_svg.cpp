#include "section/section_svg.h"

#include <charconv>

namespace quillomar {
namespace {

// Millimetres to a tenth of a micrometre, without trailing zeros: a tick's
// angle read back from its ends stays within a thousandth of a degree.
void AppendMillimetres(std::string& out, double value) {
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed, 4).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
    out += '0';
    return;
  }
  out.append(buffer, end);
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

const char* ClassOf(PaperLine::Kind kind) {
  switch (kind) {
    case PaperLine::Kind::Section: return "section-line";
    case PaperLine::Kind::DistanceScale: return "distance-scale";
    case PaperLine::Kind::ElevationScale: return "elevation-scale";
  }
  return "";
}

const char* ClassOf(PaperText::Kind kind) {
  switch (kind) {
    case PaperText::Kind::Title: return "title";
    case PaperText::Kind::EndAzimuth: return "end-azimuth";
    case PaperText::Kind::ScaleLabel: return "scale-label";
    case PaperText::Kind::StationName: return "name";
    case PaperText::Kind::ApparentDip: return "apparent-dip";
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

}  // namespace

std::string SectionSvg(const PaperLayout& layout, bool chinese) {
  std::string out;
  out.reserve(512 + layout.stations.size() * 300);
  Writer writer{out, layout.height};
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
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
  // Ticks heavier than the section's construction lines, as drawn by hand.
  out +=
      "<style>line{stroke:#000;stroke-width:0.25;stroke-linecap:round}line.dip{stroke-width:0.5}"
      "text{font-family:'Noto Sans CJK SC','WenQuanYi Zen Hei','AR PL UMing CN',sans-serif;"
      "fill:#000}</style>\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
  for (const PaperLine& line : layout.lines) writer.Line(line, ClassOf(line.kind));
  for (const PaperText& text : layout.texts) writer.Text(text);
  for (const PaperStation& station : layout.stations) {
    out += "<g class=\"station\" data-line=\"";
    out += std::to_string(station.line);
    out += "\">\n";
    writer.Line(station.tick, "dip");
    for (const PaperText& text : station.texts) writer.Text(text);
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace quillomar
