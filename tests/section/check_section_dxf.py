"""Reads the fixture section's DXF files back with ezdxf: the audit finds
nothing to fix, the Chinese one is in Chinese CAD's code page with its big
font, every layer holds the same lines and texts as the SVG's
layer of its name, and every station's tick has its midpoint at the station's distance
and exaggerated elevation (metres), is 10 mm long at the drawing's scale, and
stands at the window's apparent dip, falling as its symbol says.

usage: python3 check_section_dxf.py FOLDER"""

import csv
import math
import sys
import xml.etree.ElementTree as ElementTree
from collections import Counter

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

# The window's apparent dip, computed here on its own from its formula: the
# single-precision pi in every conversion, the products in the order written.
PI = 3.1415927410125732


def window_apparent_dip(exaggeration, azimuth, dip_direction, dip):
    difference = abs(azimuth - dip_direction)
    if difference > 180:
        difference = 360 - difference
    symbol = "\\" if difference < 90 else "/"
    c = math.cos((difference * PI) / 180)
    t = math.tan((dip * PI) / 180)
    angle = (math.atan(exaggeration * (t * abs(c))) * 180) / PI
    return angle, "-" if angle < 0.005 else symbol


def layers_of_svg(path):
    """Each Inkscape layer of the SVG by its name, in order, with the count
    of its lines and texts as DXF names them."""
    svg = "{http://www.w3.org/2000/svg}"
    label = "{http://www.inkscape.org/namespaces/inkscape}label"
    layers = {}
    for group in ElementTree.parse(path).getroot().iter(svg + "g"):
        if label in group.attrib:
            layers[group.attrib[label]] = Counter(
                {"LINE": len(list(group.iter(svg + "line"))),
                 "TEXT": len(list(group.iter(svg + "text")))})
            layers[group.attrib[label]] += Counter()  # without the kinds it has none of
    return layers


def check(path, stations, svg_layers, code_page, failures):
    def fail(message):
        failures.append(f"{path}: {message}")

    # Every pointer to another object names one the file holds: ezdxf drops
    # a dangling one silently, where a CAD program may not.
    # The Chinese drawing in Chinese CAD's code page, the other in ASCII.
    with open(path, encoding="gbk" if code_page == "ANSI_936" else "ascii") as dxf:
        lines = dxf.read().splitlines()
    pairs = list(zip(lines[0::2], lines[1::2]))
    handles = {value for code, value in pairs if code.strip() in ("5", "105")}
    for code, value in pairs:
        if code.strip() in ("330", "340", "350", "360") and value != "0" and value not in handles:
            fail(f"group {code.strip()} points to {value}, which is no object of the file")

    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for entry in auditor.errors + auditor.fixes:
        fail(f"audit: {entry.message}")
    if doc.header.get("$INSUNITS") != 6:
        fail("the units are not metres")
    if doc.header.get("$DWGCODEPAGE", "ANSI_1252") != (code_page or "ANSI_1252"):
        fail(f"the code page is {doc.header.get('$DWGCODEPAGE')}, not {code_page}")
    if code_page:
        if doc.styles.get("Standard").dxf.bigfont != "gbcbig.shx":
            fail("the text style names no Chinese big font")
        escaped = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT" and "\\U+" in e.dxf.text]
        if escaped:
            fail(f"texts escaped though the code page has them: {escaped[:3]}")
    entities = list(doc.modelspace())
    # ezdxf adds Defpoints, its own, on reading a file that lacks it.
    layers = [layer.dxf.name for layer in doc.layers if layer.dxf.name != "Defpoints"]
    if layers != ["0"] + list(svg_layers):
        fail(f"layers {layers}, where the SVG has 0 and {list(svg_layers)}")
    marks = {name: Counter(e.dxftype() for e in entities if e.dxf.layer == name)
             for name in layers}
    for name, counts in svg_layers.items():
        if marks.get(name) != counts:
            fail(f"layer {name}: {dict(marks.get(name, {}))}, the SVG's {dict(counts)}")
    ticks = [e for e in entities if e.dxf.layer == "STATIONS" and e.dxftype() == "LINE"]

    # The extents hold every line's ends and every text's place, and the
    # view a CAD program opens on is centred on them and shows them whole.
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if low is None or high is None:
        fail("no $EXTMIN or $EXTMAX")
    else:
        points = [p for e in entities for p in
                  ((e.dxf.start, e.dxf.end) if e.dxftype() == "LINE" else (e.dxf.insert,))]
        outside = [p for p in points
                   if not (low[0] <= p[0] <= high[0] and low[1] <= p[1] <= high[1])]
        if outside:
            fail(f"{len(outside)} points outside the extents {low} to {high}, e.g. {outside[0]}")
        active = doc.viewports.get("*Active")
        view = active[0].dxf if active else None
        width, height = high[0] - low[0], high[1] - low[1]
        if view is None:
            fail("no *Active viewport")
        elif (math.hypot(view.center[0] - (low[0] + high[0]) / 2,
                         view.center[1] - (low[1] + high[1]) / 2) > 1e-6 * width
              or view.height < height * (1 - 1e-9)
              or view.height * view.aspect_ratio < width * (1 - 1e-9)):
            fail(f"the *Active view at {view.center}, {view.height} high at the aspect "
                 f"{view.aspect_ratio}, is not on the extents {low} to {high}")
    # DXF 2000 writes the characters beyond ASCII as \\U+XXXX.
    texts = [decode_dxf_unicode(e.dxf.text) for e in entities
             if e.dxftype() == "TEXT" and e.dxf.layer == "STATIONS"]
    if len(ticks) != len(stations):
        fail(f"{len(ticks)} ticks for {len(stations)} stations")

    for s in stations:
        scale = float(s["scale"])
        exaggeration = float(s["exaggeration"])
        azimuth = math.degrees(math.atan2(float(s["right_east"]) - float(s["left_east"]),
                                          float(s["right_north"]) - float(s["left_north"]))) % 360
        expected_angle, expected_symbol = window_apparent_dip(
            exaggeration, azimuth, float(s["dip_direction"]), float(s["dip"]))
        x = float(s["distance"])
        y = float(s["elevation"]) * exaggeration
        near = [t for t in ticks
                if math.hypot((t.dxf.start.x + t.dxf.end.x) / 2 - x,
                              (t.dxf.start.y + t.dxf.end.y) / 2 - y) < 1e-6 * scale]
        if len(near) != 1:
            fail(f"line {s['line']}: {len(near)} ticks at ({x}, {y})")
            continue
        start, end = sorted([near[0].dxf.start, near[0].dxf.end], key=lambda p: p.x)
        run, rise = end.x - start.x, end.y - start.y
        if abs(math.hypot(run, rise) - 10 * scale / 1000) > 1e-6 * scale:
            fail(f"line {s['line']}: the tick is not 10 mm long at 1:{scale:g}")
        angle = math.degrees(math.atan2(abs(rise), run))
        if abs(angle - expected_angle) > 0.01:
            fail(f"line {s['line']}: angle {angle} for the apparent dip {expected_angle}")
        symbol = "-" if abs(rise) < 1e-9 * scale else "\\" if rise < 0 else "/"
        if symbol != expected_symbol:
            fail(f"line {s['line']}: falls as {symbol}, not {expected_symbol}")
        attitude = f"{float(s['dip_direction']):g}\u2220{float(s['dip']):g}"
        for text in (s["name"], attitude, f"{round(expected_angle, 2):g}\u00b0"):
            if text not in texts:
                fail(f"line {s['line']}: no text {text}")


def main():
    folder = sys.argv[1]
    with open(f"{folder}/stations.csv", encoding="utf-8", newline="") as table:
        stations = list(csv.DictReader(table))
    failures = []
    svg_layers = layers_of_svg(f"{folder}/section.svg")
    if "STATIONS" not in svg_layers or svg_layers["STATIONS"]["LINE"] != len(stations):
        failures.append(f"section.svg: no layer STATIONS with {len(stations)} ticks")
    for name, code_page in (("section.dxf", None), ("section_zh.dxf", "ANSI_936")):
        check(f"{folder}/{name}", stations, svg_layers, code_page, failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
