#pragma once

#include <QImage>
#include <QString>
#include <span>

namespace quillomar {

// How the program's icon is drawn at one size, in pixels of that size: an
// ivory panel with rounded lower corners under a navy band, crossed by three
// indian-red strata dipping to the right with short bedding strokes between
// them. Line widths are chosen per size, not scaled, so that the small icons
// stay crisp.
struct IconDesign {
  int side;
  qreal band;          // height of the navy band along the top
  qreal cornerRadius;  // of the panel's two lower corners
  qreal firstStratum;  // where the top stratum's centre line meets the left edge
  qreal strataSpacing;
  qreal stratumWidth;
  qreal beddingWidth;  // 0: too small for bedding strokes
  // Strata and bedding as whole pixels, stepping, where antialiased one-pixel
  // lines would fade to a pale pink.
  bool steppedLines;
  // 0: the panel is cut out by a 1-bit mask, as an ICO holds it, and edged by
  // the one-pixel navy outline that steps with the mask; otherwise its edge is
  // smooth and its navy outline this wide.
  qreal smoothOutline;
};

// The window's own icon, the one picture of the ICO.
extern const IconDesign kWindowIconDesign;

// Every size the desktop's icon theme gets a picture for, smallest first; the
// largest is also the design of the scalable icon.
std::span<const IconDesign> ThemeIconDesigns();

QImage DrawIcon(const IconDesign& design);

// The icon as SVG text, drawn like DrawIcon(design) but scalable.
QString IconSvg(const IconDesign& design);

}  // namespace quillomar
