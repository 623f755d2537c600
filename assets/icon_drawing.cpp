#include "assets/icon_drawing.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTextStream>
#include <algorithm>
#include <iterator>
#include <vector>

namespace quillomar {
namespace {

using enum IcoImage;

const QColor kIvory(255, 251, 240);
const QColor kNavy(0, 0, 128);
const QColor kIndianRed(204, 101, 101);

// Drop of every stratum per unit to the right.
constexpr qreal kDip = 0.4;

// The panel: the whole square but for its rounded lower corners.
QPainterPath IconPanel(const IconDesign& design) {
  const qreal side = design.side;
  const qreal radius = design.cornerRadius;
  const qreal corner = 2 * radius;
  QPainterPath panel;
  panel.moveTo(0, 0);
  panel.lineTo(side, 0);
  panel.lineTo(side, side - radius);
  panel.arcTo(QRectF(side - corner, side - corner, corner, corner), 0, -90);
  panel.lineTo(radius, side);
  panel.arcTo(QRectF(0, side - corner, corner, corner), 270, -90);
  panel.closeSubpath();
  return panel;
}

struct Strata {
  std::vector<QLineF> strata;
  std::vector<QLineF> bedding;
};

// Three strata running across the panel and, halfway between neighbours,
// short bedding strokes staggered like brickwork. The strokes' places are
// those of the 32-pixel design, scaled.
Strata StrataLines(const IconDesign& design) {
  const qreal side = design.side;
  const qreal scale = side / 32;
  const auto onStratum = [](qreal x, qreal top) { return QPointF(x, top + kDip * x); };
  Strata lines;
  qreal tops[3]{};
  for (int i = 0; i < 3; ++i) {
    tops[i] = design.firstStratum + i * design.strataSpacing;
    lines.strata.emplace_back(onStratum(-scale, tops[i]), onStratum(side + scale, tops[i]));
  }
  if (design.beddingWidth == 0) return lines;
  for (int gap = 0; gap < 2; ++gap) {
    const qreal middle = (tops[gap] + tops[gap + 1]) / 2;
    for (qreal x = (2 + 5 * gap) * scale; x < side; x += 10 * scale) {
      lines.bedding.emplace_back(onStratum(x, middle), onStratum(x + 4 * scale, middle));
    }
  }
  return lines;
}

// Turns every opaque pixel beside a transparent one, or on the picture's
// border, to the colour: a crisp outline that steps with the mask.
void OutlineEdges(QImage& icon, const QColor& colour) {
  const auto opaque = [&](int x, int y) {
    return icon.valid(x, y) && qAlpha(icon.pixel(x, y)) != 0;
  };
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const bool edge =
          !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
      if (opaque(x, y) && edge) icon.setPixelColor(x, y, colour);
    }
  }
}

QString SvgNumber(qreal value) { return QString::number(value, 'f', 2); }

// The path as SVG path data; QPainterPath holds arcs as cubic curves.
QString SvgPathData(const QPainterPath& path) {
  QString data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    const QString point = SvgNumber(element.x) + " " + SvgNumber(element.y);
    switch (element.type) {
      case QPainterPath::MoveToElement: data += "M" + point; break;
      case QPainterPath::LineToElement: data += " L" + point; break;
      case QPainterPath::CurveToElement: data += " C" + point; break;
      case QPainterPath::CurveToDataElement: data += " " + point; break;
    }
  }
  return data + " Z";
}

QString SvgLines(const std::vector<QLineF>& lines) {
  QString data;
  for (const QLineF& line : lines) {
    data += QString("M%1 %2 L%3 %4 ")
                .arg(SvgNumber(line.x1()), SvgNumber(line.y1()), SvgNumber(line.x2()),
                     SvgNumber(line.y2()));
  }
  return data.trimmed();
}

}  // namespace

// Band, strata, bedding and outline are whole pixels where a line runs level,
// and the strata's centres lie on pixel centres for odd widths.
// clang-format off
constexpr IconDesign kIconDesigns[] = {
    // side, band, corner radius, first stratum, spacing, stratum and bedding
    // widths, stepped lines, smooth outline, in the theme, in the ICO file
    {16,  4,  3,   5.5,  4,  1,   0,   true,  0,   true,  ColoursAndAlpha},
    {20,  4,  3.5, 6.5,  5,  1,   0,   true,  0,   false, ColoursAndAlpha},
    {22,  5,  4,   7.5,  5,  1,   0,   true,  0,   true,  None},
    {24,  5,  4.5, 7,    6,  2,   1,   false, 0,   true,  ColoursAndAlpha},
    // In the ICO file as every reader of the format knows it: colours and mask.
    {32,  7,  6,   9.5,  8,  2,   1.5, false, 0,   true,  MaskedColours},
    {40,  9,  7.5, 12,   10, 2.5, 2,   false, 1.5, false, ColoursAndAlpha},
    {48,  10, 9,   14.5, 12, 3,   2,   false, 2,   true,  ColoursAndAlpha},
    {64,  14, 12,  19,   16, 4,   3,   false, 2,   true,  ColoursAndAlpha},
    {128, 28, 24,  38,   32, 8,   6,   false, 4,   true,  None},
    {256, 56, 48,  76,   64, 16,  12,  false, 8,   true,  Png},
};
// clang-format on

std::vector<IconDesign> ThemeIconDesigns() {
  std::vector<IconDesign> designs;
  std::ranges::copy_if(kIconDesigns, std::back_inserter(designs), &IconDesign::themeIcon);
  return designs;
}

std::vector<IconDesign> IcoDesigns() {
  std::vector<IconDesign> designs;
  std::ranges::copy_if(kIconDesigns, std::back_inserter(designs),
                       [](const IconDesign& design) { return design.icoImage != IcoImage::None; });
  return designs;
}

// Alpha is 0 outside the panel and, for a masked design, 255 inside.
QImage DrawIcon(const IconDesign& design) {
  const bool smooth = design.smoothOutline > 0;
  QImage icon(design.side, design.side, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  const QPainterPath panel = IconPanel(design);
  painter.fillPath(panel, kIvory);
  // Whatever follows only tints the panel's pixels and keeps their alpha.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.setRenderHint(QPainter::Antialiasing, !design.steppedLines);
  const Strata lines = StrataLines(design);
  painter.setPen(QPen(kIndianRed, design.stratumWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(lines.strata.data(), static_cast<int>(lines.strata.size()));
  painter.setPen(QPen(kIndianRed, design.beddingWidth, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(lines.bedding.data(), static_cast<int>(lines.bedding.size()));
  painter.fillRect(QRectF(0, 0, design.side, design.band), kNavy);
  if (smooth) {
    // Half of the pen lies outside the panel, where SourceAtop drops it.
    painter.strokePath(panel, QPen(kNavy, 2 * design.smoothOutline));
  }
  painter.end();
  if (!smooth) OutlineEdges(icon, kNavy);
  return icon;
}

QString IconSvg(const IconDesign& design) {
  const QString side = QString::number(design.side);
  const QString panel = SvgPathData(IconPanel(design));
  const Strata lines = StrataLines(design);
  QString svg;
  QTextStream out(&svg);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
      << "\" viewBox=\"0 0 " << side << " " << side << "\">\n"
      << "  <clipPath id=\"panel\"><path d=\"" << panel << "\"/></clipPath>\n"
      << "  <g clip-path=\"url(#panel)\">\n"
      << "    <path d=\"" << panel << "\" fill=\"" << kIvory.name() << "\"/>\n"
      << "    <g fill=\"none\" stroke=\"" << kIndianRed.name() << "\">\n"
      << "      <path stroke-width=\"" << SvgNumber(design.stratumWidth) << "\" d=\""
      << SvgLines(lines.strata) << "\"/>\n"
      << "      <path stroke-width=\"" << SvgNumber(design.beddingWidth) << "\" d=\""
      << SvgLines(lines.bedding) << "\"/>\n"
      << "    </g>\n"
      << "    <rect width=\"" << side << "\" height=\"" << SvgNumber(design.band) << "\" fill=\""
      << kNavy.name() << "\"/>\n"
      << "    <path d=\"" << panel << "\" fill=\"none\" stroke=\"" << kNavy.name()
      << "\" stroke-width=\"" << SvgNumber(2 * design.smoothOutline) << "\"/>\n"
      << "  </g>\n"
      << "</svg>\n";
  return svg;
}

}  // namespace quillomar
