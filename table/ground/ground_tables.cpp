/*
 * Writes the ground profile and the map's crossings as CSV text in the output table's dialect.
 * Both tables are built in memory: a header row, then one row per sample or crossing, all through
 * WriteRow, with numbers formatted by MetresText. The writer must be flushed before the stream's
 * text is taken, or rows it still holds could be missing.
 */
#include "table/ground/ground_tables.h"

#include <initializer_list>
#include <sstream>
#include <string_view>

#include "section/number_text.h"
#include "table/csv/csv_writer.h"

namespace quillomar {
namespace {

// Writes a row whose first field needs no quotes (a number or a word) as a
// record of that one field, with the others appended and quoted as needed.
void WriteRow(CsvWriter& writer, std::string_view first,
              std::initializer_list<std::string_view> others) {
  // The record refers to the text of `first`, here a field covering its whole length, so that text
  // has to outlive the call to WriteRecord.
  Record record;
  record.raw = first;
  record.fields.push_back({0, first.size(), false, first.size()});
  writer.WriteRecord(record, 1, others);
}

}  // namespace

std::string MetresText(std::optional<double> metres, const TableDialect& dialect) {
  // A gap becomes an empty field, so it cannot be mistaken for an elevation of 0.00.
  if (!metres) return {};
  // For example, 1234.5 is written 1234.50, or 1234,50 when commaMark is set.
  return FixedText(*metres, 2, dialect.commaMark ? ',' : '.');
}

std::string ProfileTable(const std::vector<GroundSample>& samples, const TableDialect& dialect) {
  std::ostringstream out;
  CsvWriter writer(out, dialect.separator, dialect.lineEnding);
  WriteRow(writer, "distance", {"easting", "northing", "elevation"});
  for (const GroundSample& sample : samples) {
    // The strings made here are temporaries passed as views; they live until the end of this
    // statement, which is long enough for the row to be written.
    WriteRow(writer, MetresText(sample.distance, dialect),
             {MetresText(sample.place.east, dialect), MetresText(sample.place.north, dialect),
              MetresText(sample.elevation, dialect)});
  }
  writer.Flush();
  return out.str();
}

std::string CrossingsTable(const SectionLine& line, const std::vector<Crossing>& crossings,
                           ElevationModel* ground, const TableDialect& dialect) {
  std::ostringstream out;
  CsvWriter writer(out, dialect.separator, dialect.lineEnding);
  WriteRow(writer, "kind", {"name", "from", "to", "easting", "northing", "elevation"});
  for (const Crossing& crossing : crossings) {
    // The place is worked out from the crossing's start. A line's crossing has `from` equal to
    // `to`, while a unit's stretch is described by its left end only.
    const MapPoint place = PointAlong(line, crossing.from);
    // Without a DEM the elevation stays none, so the column is still there but empty and every row
    // has the header's seven fields.
    const std::optional<double> elevation =
        ground ? ground->ElevationAt(place) : std::optional<double>();
    WriteRow(writer, crossing.kind == Crossing::Kind::Line ? "line" : "unit",
             {crossing.name, MetresText(crossing.from, dialect), MetresText(crossing.to, dialect),
              MetresText(place.east, dialect), MetresText(place.north, dialect),
              MetresText(elevation, dialect)});
  }
  writer.Flush();
  return out.str();
}

}  // namespace quillomar
