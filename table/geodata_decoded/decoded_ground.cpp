/*
 * Serves elevations, map lines and map units from memory in place of files. OpenDecodedSource
 * hands back a refusal's reason or wraps the data in a DecodedSource, whose methods ignore the
 * file names and fields they are given. Each method moves its part out, so it is good for one
 * call. The DEM goes on into a DecodedElevation, which brings places into the DEM's system before
 * it looks up cells.
 */
#include "table/geodata_decoded/decoded_ground.h"

#include <utility>


namespace quillomar {
namespace {

// A decoded DEM's cells at places of the table's system.
class DecodedElevation final : public ElevationModel {
 public:
  explicit DecodedElevation(DecodedDem dem) : dem_(std::move(dem)) {}

  // The place is a copy, so the transformation can overwrite it; a point that cannot be carried
  // over, or that has no four cells, has no elevation.
  std::optional<double> ElevationAt(MapPoint place) override {
    if (dem_.transformation && !dem_.transformation(true, place.east, place.north)) {
      return std::nullopt;
    }
    const auto cells = FourNearest(dem_.grid, place.east, place.north);
    if (!cells) return std::nullopt;
    const auto at = [&](int column, int row) {
      // Row 2, column 3 of a grid 5 columns wide is value 13. The casts come before the product,
      // which could overflow int on a large grid.
      return dem_.values[static_cast<std::size_t>(row) * static_cast<std::size_t>(dem_.grid.columns) +
                         static_cast<std::size_t>(column)];
    };
    return ElevationBetween(*cells,
                            {at(cells->column, cells->row), at(cells->column + 1, cells->row),
                             at(cells->column, cells->row + 1),
                             at(cells->column + 1, cells->row + 1)},
                            dem_.nodata);
  }

  double CellSizeOnGround(MapPoint place) override {
    // Without a transformation, or where it fails, the side is asked for at 0, 0 with no way back
    // to the table's system.
    if (!dem_.transformation || !dem_.transformation(true, place.east, place.north)) {
      return CellSideOnGround(dem_.grid, 0, 0, nullptr);
    }
    return CellSideOnGround(dem_.grid, place.east, place.north,
                            [this](double& x, double& y) { return dem_.transformation(false, x, y); });
  }

 private:
  DecodedDem dem_;
};

class DecodedSource final : public GroundSource {
 public:
  explicit DecodedSource(DecodedGround ground) : ground_(std::move(ground)) {}

  std::variant<std::unique_ptr<ElevationModel>, std::string> OpenDem(const NamedFile&) override {
    if (auto* reason = std::get_if<std::string>(&ground_.dem)) return std::move(*reason);
    return std::make_unique<DecodedElevation>(std::move(std::get<DecodedDem>(ground_.dem)));
  }

  // The script named the parts by the field the options give it.
  std::variant<std::vector<MapLine>, std::string> ReadMapLines(
      const NamedFile&, const std::optional<std::string>&) override {
    return std::move(ground_.lines);
  }

  std::variant<std::vector<MapUnit>, std::string> ReadMapUnits(const NamedFile&,
                                                               const std::string&) override {
    return std::move(ground_.units);
  }

 private:
  DecodedGround ground_;
};

}  // namespace

std::variant<std::unique_ptr<GroundSource>, std::string> OpenDecodedSource(DecodedGround ground) {
  if (ground.refused) return *ground.refused;
  return std::make_unique<DecodedSource>(std::move(ground));
}

}  // namespace quillomar
