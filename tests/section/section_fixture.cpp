#include "section_fixture.h"

#include <array>
#include <variant>

#include "calc/apparent_dip.h"
#include "section/number_text.h"

namespace quillomar {

SectionDrawing FixtureDrawing(bool chinese) {
  SectionDrawing drawing{kFixtureLine, kFixtureScale, kFixtureExaggeration,
                         Projection::Perpendicular, 300.0, std::nullopt, chinese, '.', {}, {}, {}};
  for (const FixtureStation& s : kFixtureStations) {
    const auto outcome = ComputeApparentDip(
        std::to_array({kFixtureExaggeration, SectionAzimuth(kFixtureLine), s.dipDirection, s.dip}));
    const auto& dip = std::get<DipResult>(outcome);
    drawing.stations.push_back({s.line, s.name, s.distance, s.elevation,
                                DrawnDip{dip.apparentDip, dip.displayText, dip.profileSymbol,
                                         ShortestText(s.dipDirection) + "∠" + ShortestText(s.dip)}});
  }
  return drawing;
}

}  // namespace quillomar
