/*
 * Reads lines and polygons out of vector files as plain vertex lists in the table's system.
 * VisitFeatures does the walking, naming and transforming, and the two readers pass it a callback
 * that picks out the geometry types they want and passes over the rest. A reason from
 * VisitFeatures ends the reading, and whatever was gathered until then is dropped. A file with no
 * matching geometry gives an empty list, not a reason.
 */
#include "table/geodata_gdal/gdal_layers.h"

#include <functional>
#include <memory>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "table/geodata_gdal/coordinate_system.h"

namespace quillomar {
namespace {

// Only x and y are kept; any height or measure on the vertices is left behind.
std::vector<MapPoint> Vertices(const OGRLineString& line) {
  std::vector<MapPoint> vertices;
  vertices.reserve(static_cast<std::size_t>(line.getNumPoints()));
  for (int i = 0; i < line.getNumPoints(); ++i) vertices.push_back({line.getX(i), line.getY(i)});
  return vertices;
}

// Calls `visit` with the name and the geometry, in the table's system, of
// every feature of every layer of the file; the reason when the file, a
// layer's system or the named field cannot be used.
std::optional<std::string> VisitFeatures(
    const NamedFile& file, const std::optional<std::string>& field,
    const OGRSpatialReference* tableCrs,
    const std::function<void(const std::string&, const OGRGeometry&)>& visit) {
  CPLErrorReset();
  GDALDatasetUniquePtr dataset(
      GDALDataset::Open(GdalPath(file.path).c_str(), GDAL_OF_VECTOR | GDAL_OF_VERBOSE_ERROR));
  if (!dataset) return file.name + ": " + GdalReason("not a vector layer GDAL reads");
  for (OGRLayer* layer : dataset->GetLayers()) {
    // An index of -1 stands for no field asked for, and makes the feature's id the name below; a
    // field that was asked for must exist in every layer visited.
    const int index = field ? layer->GetLayerDefn()->GetFieldIndex(field->c_str()) : -1;
    if (field && index < 0) return file.name + ": no field " + *field + " in " + layer->GetName();
    // Made anew for each layer, since the layers of one file may be in different systems.
    auto transformation = FileTransformation(layer->GetSpatialRef(), tableCrs, false, file.name);
    if (const auto* reason = std::get_if<std::string>(&transformation)) return *reason;
    const Transformation& intoTable = std::get<Transformation>(transformation);
    for (const auto& feature : *layer) {
      const OGRGeometry* geometry = feature->GetGeometryRef();
      // A feature may have attributes but no geometry; it is skipped, not treated as an error.
      if (!geometry) continue;
      // The feature owns its geometry and transform works in place, so a copy is changed. Curves
      // are turned into straight segments first, because the callbacks know only line strings and
      // polygons and would pass over a curved type.
      std::unique_ptr<OGRGeometry> linear(
          geometry->hasCurveGeometry() ? geometry->getLinearGeometry() : geometry->clone());
      if (intoTable && linear->transform(intoTable.get()) != OGRERR_NONE) {
        return file.name + ": " + GdalReason("cannot be transformed into the table's system");
      }
      visit(index >= 0 ? feature->GetFieldAsString(index) : std::to_string(feature->GetFID()),
            *linear);
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<std::vector<MapLine>, std::string> ReadMapLines(
    const NamedFile& file, const std::optional<std::string>& label,
    const OGRSpatialReference* tableCrs) {
  std::vector<MapLine> lines;
  const auto add = [&](const std::string& name, const OGRGeometry& geometry) {
    // wkbFlatten takes the height and measure variants to their plain type, so a line string with
    // heights is still matched here.
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbLineString) {
      lines.push_back({name, Vertices(*geometry.toLineString())});
    } else if (type == wkbMultiLineString) {
      // Each part becomes a line of its own under the same name, so no segment is drawn across the
      // gap between two parts.
      for (const OGRLineString* part : *geometry.toMultiLineString()) {
        lines.push_back({name, Vertices(*part)});
      }
    }
  };
  if (auto reason = VisitFeatures(file, label, tableCrs, add)) return *reason;
  return lines;
}

std::variant<std::vector<MapUnit>, std::string> ReadMapUnits(const NamedFile& file,
                                                             const std::string& unit,
                                                             const OGRSpatialReference* tableCrs) {
  std::vector<MapUnit> units;
  const auto addPolygon = [&](const std::string& name, const OGRPolygon& polygon) {
    MapUnit mapUnit{name, {}};
    // The outer ring and the holes go into one list without being told apart. The inside test
    // counts rings: a place in a hole is within two of them, an even number, and so outside the
    // unit.
    for (const OGRLinearRing* ring : polygon) mapUnit.rings.push_back(Vertices(*ring));
    units.push_back(std::move(mapUnit));
  };
  const auto add = [&](const std::string& name, const OGRGeometry& geometry) {
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    if (type == wkbPolygon) {
      addPolygon(name, *geometry.toPolygon());
    } else if (type == wkbMultiPolygon) {
      // Parts become separate units with the same name, so a feature of three polygons gives three
      // entries.
      for (const OGRPolygon* part : *geometry.toMultiPolygon()) addPolygon(name, *part);
    }
  };
  if (auto reason = VisitFeatures(file, unit, tableCrs, add)) return *reason;
  return units;
}

}  // namespace quillomar
