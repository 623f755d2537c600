#include "section/section_dxf.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string_view>
#include <tuple>
#include <utility>

#include "section/number_text.h"
#include "section/unit_palette.h"
#include "unicode/utf8_character.h"

namespace quillomar {
namespace {

constexpr const char* kTextStyle = "Standard";

// Upper-case hexadecimal, as DXF writes handles: 1A.
std::string Hex(std::uint32_t value) {
  char buffer[16];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  std::string text(buffer, written.ptr);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The view a CAD program opens the drawing on (drawing units).
struct View {
  double centreX = 0.0;
  double centreY = 0.0;
  double height = 0.0;
  double aspect = 1.0;  // width over height
};

// dxflib's own structure (header, tables, blocks, handles) written into
// the caller's stream instead of a file of its choosing, so that the caller
// checks every write as it does for its other files. dxflib leaves out the owner of each
// object that its OBJECTS section holds; the writer puts it in, after the
// object's handle, from the dictionary that named the object before.
// dxflib's *Active viewport shows an A4 sheet in millimetres, and its text
// style names no big font; the writer gives them the drawing's own view and
// big font instead.
class StreamWriter : public DL_WriterA {
 public:
  StreamWriter(std::ostream& out, View view, std::string bigFont)
      : DL_WriterA(""), out_(out), view_(view), bigFont_(std::move(bigFont)) {}

  void dxfReal(int gc, double value) const override {
    if (entity_ == "VPORT" && name_ == "*Active") {
      switch (gc) {
        case 12: value = view_.centreX; break;
        case 22: value = view_.centreY; break;
        case 40: value = view_.height; break;
        case 41: value = view_.aspect; break;
        default: break;
      }
    }
    std::string text = ShortestText(value);
    // A real is always written with its decimal point.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    Pair(gc, text);
  }
  void dxfInt(int gc, int value) const override { Pair(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override { Pair(gc, Hex(static_cast<unsigned>(value))); }
  void dxfString(int gc, const char* value) const override {
    Pair(gc, entity_ == "STYLE" && name_ == kTextStyle && gc == 4 ? bigFont_ : value);
  }
  void dxfString(int gc, const std::string& value) const override { dxfString(gc, value.c_str()); }

  // Writes out what is pending.
  void Flush() const {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
  }

 private:
  void Pair(int gc, std::string_view value) const {
    Put(gc, value);
    if (gc == 0) {
      entity_ = std::string(value);
      name_.clear();
    }
    if (gc == 2) name_ = std::string(value);
    if (gc == 2 && value == "OBJECTS") objects_ = true;
    if (!objects_) return;
    if (gc == 5) {
      object_ = std::string(value);
      if (const auto owner = owners_.find(object_); owner != owners_.end()) Put(330, owner->second);
    } else if (gc == 350 || gc == 360) {
      owners_.emplace(std::string(value), object_);
    }
  }
  void Put(int gc, std::string_view value) const {
    const std::string code = std::to_string(gc);
    pending_.append(code.size() < 3 ? 3 - code.size() : 0, ' ');
    pending_ += code;
    pending_ += '\n';
    pending_ += value;
    pending_ += '\n';
    if (pending_.size() >= kPending) Flush();
  }

  // Written out a piece at a time, as the stream takes a large piece far
  // faster than many small ones.
  static constexpr std::size_t kPending = 1 << 16;
  std::ostream& out_;
  mutable std::string pending_;
  View view_;
  std::string bigFont_;
  mutable std::string entity_;  // the type of what is being written, and its name
  mutable std::string name_;
  mutable bool objects_ = false;
  mutable std::string object_;                         // the handle of the object being written
  mutable std::map<std::string, std::string> owners_;  // an object's handle to its owner's
};

// \U+ and four hexadecimal digits: \U+00B0 for the degree sign.
std::string UnicodeEscape(std::uint32_t code) {
  const std::string hex = Hex(code);
  return "\\U+" + std::string(hex.size() < 4 ? 4 - hex.size() : 0, '0') + hex;
}

// A text for a DXF 2000 file: each character beyond ASCII in the code
// page, or else as \U+XXXX.
std::string DxfText(const std::string& utf8, const DxfCodePage* codePage) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += utf8[i++];
      continue;
    }
    // The drawing's texts are the table's, UTF-8 throughout.
    const Utf8Character character = FirstUtf8Character(std::string_view(utf8).substr(i));
    std::uint32_t code = character.code;
    i += character.length > 0 ? character.length : 1;
    if (codePage) {
      if (const auto bytes = codePage->bytesOf(code)) {
        out += *bytes;
        continue;
      }
    }
    // Beyond the first plane, as its UTF-16 pair.
    if (code > 0xFFFF) {
      out += UnicodeEscape(0xD800 + ((code - 0x10000) >> 10));
      code = 0xDC00 + ((code - 0x10000) & 0x3FF);
    }
    out += UnicodeEscape(code);
  }
  return out;
}

// From the sheet (mm, from its lower left corner) to the drawing's units.
struct Ground {
  const PaperLayout& layout;
  double metresPerMillimetre;

  double X(PaperPoint p) const { return (p.x - layout.origin.x) * metresPerMillimetre; }
  double Y(PaperPoint p) const {
    return (p.y - layout.origin.y) * metresPerMillimetre +
           layout.baseElevation * layout.exaggeration;
  }
};

void WriteLine(DL_Dxf& dxf, StreamWriter& writer, const Ground& ground, const PaperLine& line,
               const char* layer) {
  dxf.writeLine(writer,
                DL_LineData(ground.X(line.from), ground.Y(line.from), 0.0, ground.X(line.to),
                            ground.Y(line.to), 0.0),
                DL_Attributes(layer, 256, -1, "BYLAYER", 1.0));
}

void WriteText(DL_Dxf& dxf, StreamWriter& writer, const Ground& ground, const PaperText& text,
               const char* layer, const DxfCodePage* codePage) {
  const int justification = text.anchor == PaperText::Anchor::Start    ? 0
                            : text.anchor == PaperText::Anchor::Middle ? 1
                                                                       : 2;
  const double x = ground.X(text.at);
  const double y = ground.Y(text.at);
  dxf.writeText(writer,
                DL_TextData(x, y, 0.0, x, y, 0.0, text.height * ground.metresPerMillimetre, 1.0, 0,
                            justification, 0, DxfText(text.text, codePage), kTextStyle, 0.0),
                DL_Attributes(layer, 256, -1, "BYLAYER", 1.0));
}

// A path as an LWPOLYLINE, closed for a unit's band, in `colour` (256:
// the layer's).
void WritePath(DL_Dxf& dxf, StreamWriter& writer, const Ground& ground, const PaperPath& path,
               const char* layer, int colour) {
  dxf.writePolyline(
      writer, DL_PolylineData(static_cast<int>(path.points.size()), 0, 0, path.closed ? 1 : 0),
      DL_Attributes(layer, colour, -1, "BYLAYER", 1.0));
  for (const PaperPoint& point : path.points) {
    dxf.writeVertex(writer, DL_VertexData(ground.X(point), ground.Y(point), 0.0, 0.0));
  }
  dxf.writePolylineEnd(writer);
}

// A unit's band filled: a solid HATCH in `colour` whose one boundary is
// the band's closed outline, an edge for each of its sides. Written before
// the outline, so that a CAD program draws the outline over the fill.
void WriteFill(DL_Dxf& dxf, StreamWriter& writer, const Ground& ground, const PaperPath& band,
               const char* layer, int colour) {
  const DL_HatchData hatch(1, true, 1.0, 0.0, "SOLID");
  const DL_Attributes attributes(layer, colour, -1, "BYLAYER", 1.0);
  const DL_HatchLoopData loop(static_cast<int>(band.points.size()));
  dxf.writeHatch1(writer, hatch, attributes);
  dxf.writeHatchLoop1(writer, loop);
  for (std::size_t i = 0; i < band.points.size(); ++i) {
    const PaperPoint from = band.points[i];
    const PaperPoint to = band.points[(i + 1) % band.points.size()];
    dxf.writeHatchEdge(
        writer, DL_HatchEdgeData(ground.X(from), ground.Y(from), ground.X(to), ground.Y(to)));
  }
  dxf.writeHatchLoop2(writer, loop);
  dxf.writeHatch2(writer, hatch, attributes);
}

}  // namespace

void WriteSectionDxf(const PaperLayout& layout, const DxfCodePage* codePage, std::ostream& out) {
  DL_Dxf dxf;
  const Ground ground{layout, static_cast<double>(layout.scale) / 1000.0};
  // The sheet's corners, which hold all of the drawing.
  const PaperPoint corner{layout.width, layout.height};
  const double left = ground.X({}), bottom = ground.Y({});
  const double right = ground.X(corner), top = ground.Y(corner);
  StreamWriter writer(
      out, {(left + right) / 2, (bottom + top) / 2, top - bottom, (right - left) / (top - bottom)},
      codePage ? codePage->bigFont : "");

  dxf.writeHeader(writer);
  for (const auto& [name, x, y] :
       {std::tuple{"$EXTMIN", left, bottom}, std::tuple{"$EXTMAX", right, top}}) {
    writer.dxfString(9, name);
    writer.dxfReal(10, x);
    writer.dxfReal(20, y);
    writer.dxfReal(30, 0.0);
  }
  if (codePage) {
    writer.dxfString(9, "$DWGCODEPAGE");
    writer.dxfString(3, codePage->name);
  }
  writer.dxfString(9, "$INSUNITS");
  writer.dxfInt(70, 6);  // metres
  writer.dxfString(9, "$MEASUREMENT");
  writer.dxfInt(70, 1);  // metric
  writer.sectionEnd();

  writer.sectionTables();
  dxf.writeVPort(writer);
  writer.tableLinetypes(3);
  dxf.writeLinetype(writer, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(writer, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(writer, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  writer.tableEnd();
  // Layer 0 besides the drawing's own: every DXF has it.
  writer.tableLayers(static_cast<int>(kSheetLayers.size()) + 1);
  dxf.writeLayer(writer, DL_LayerData("0", 0), DL_Attributes("", 7, -3, "CONTINUOUS", 1.0));
  for (const SheetLayerStyle& style : kSheetLayers) {
    // DXF gives a line's width in hundredths of a millimetre.
    dxf.writeLayer(
        writer, DL_LayerData(style.dxfName, 0),
        DL_Attributes("", style.dxfColour, static_cast<int>(std::lround(style.lineWidth * 100)),
                      "CONTINUOUS", 1.0));
  }
  writer.tableEnd();
  writer.tableStyle(1);
  // Named so, exactly, for dxflib to point the dimension style at it.
  dxf.writeStyle(writer, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  writer.tableEnd();
  dxf.writeView(writer);
  dxf.writeUcs(writer);
  writer.tableAppid(1);
  dxf.writeAppid(writer, "ACAD");
  writer.tableEnd();
  dxf.writeDimStyle(writer, 2.5, 1.25, 0.625, 0.625, 2.5);
  dxf.writeBlockRecord(writer);
  writer.tableEnd();
  writer.sectionEnd();

  writer.sectionBlocks();
  for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(writer, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(writer, block);
  }
  writer.sectionEnd();

  writer.sectionEntities();
  for (const SheetLayerStyle& style : kSheetLayers) {
    for (const PaperMarks& marks : layout[style.layer]) {
      const bool unit = marks.crossing() && marks.crossing()->unit;
      const int colour = unit ? UnitStyleOf(marks.crossing()->name).dxfColour : 256;
      for (const PaperPath& path : marks.paths()) {
        if (unit && path.closed) WriteFill(dxf, writer, ground, path, style.dxfName, colour);
        WritePath(dxf, writer, ground, path, style.dxfName, colour);
      }
      for (const PaperLine& line : marks.lines) WriteLine(dxf, writer, ground, line, style.dxfName);
      for (const PaperText& text : marks.texts)
        WriteText(dxf, writer, ground, text, style.dxfName, codePage);
    }
  }
  writer.sectionEnd();

  dxf.writeObjects(writer);
  dxf.writeObjectsEnd(writer);
  writer.dxfEOF();
  writer.Flush();
}

}  // namespace quillomar
