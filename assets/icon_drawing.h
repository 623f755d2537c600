#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace quillomar {

// How the ICO file holds a size of the icon.
enum class IcoImage {
  None,             // not at all
  MaskedColours,    // 24-bit colours under a 1-bit transparency mask
  ColoursAndAlpha,  // 32-bit colours with their alpha, and the mask for old readers
  Png,              // a PNG file, as Windows takes the 256-pixel size
};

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
  // 0: the panel is cut out by a 1-bit mask, as an ICO mask holds it, and edged by
  // the one-pixel navy outline that steps with the mask; otherwise its edge is
  // smooth and its navy outline this wide.
  qreal smoothOutline;
  bool themeIcon;  // the desktop's icon theme gets a picture of this size
  IcoImage icoImage;
};

// Every size the desktop's icon theme gets a picture for, smallest first; the
// largest is also the design of the scalable icon.
std::vector<IconDesign> ThemeIconDesigns();

// Every size the ICO file holds, smallest first: those Windows shows, from
// the 16-pixel title bar to Explorer's 256-pixel view.
std::vector<IconDesign> IcoDesigns();

QImage DrawIcon(const IconDesign& design);

// The icon as SVG text, drawn like DrawIcon(design) but scalable.
QString IconSvg(const IconDesign& design);

}  // namespace quillomar
