"""Reads back the section sheet of a run with a DEM and a map: the SVG's
ground, in the frame of its own scales, is the profile's samples, one
polyline for each unbroken run; each crossing and unit stretch of the
crossings table is a group with its place and name, its mark at the ground
(at the section line where the ground is not known), each unit in one colour;
and ezdxf finds the same ground, marks and bands on the DXF's GROUND,
MAP_LINES and MAP_UNITS layers, in metres and exaggerated elevations, each
band filled by a solid hatch of its colour within its outline.

usage: python3 ground_drawing_check.py SVG DXF PROFILE CROSSINGS"""

import csv
import re
import sys
import xml.etree.ElementTree as ElementTree

import ezdxf

SVG = "{http://www.w3.org/2000/svg}"
LABEL = "{http://www.inkscape.org/namespaces/inkscape}label"
failures = []


def fail(message):
    failures.append(message)


def near(a, b, within):
    return abs(a - b) <= within


class Frame:
    """From the SVG's millimetres to metres along the section and of
    elevation, by the sheet's note and its scales' figures."""

    def __init__(self, root):
        layers = {g.attrib[LABEL]: g for g in root.iter(SVG + "g") if LABEL in g.attrib}
        self.height = float(root.attrib["viewBox"].split()[3])
        note = next(t.text for t in root.iter(SVG + "text") if t.attrib["class"] == "note")
        self.scale = float(re.search(r"1:(\d+)", note).group(1))
        self.exaggeration = float(re.search(r"exaggeration ([0-9.]+)", note).group(1))
        zero = next(t for t in layers["DISTANCE_SCALE"].iter(SVG + "text") if t.text == "0")
        self.x0 = float(zero.attrib["x"])
        section = next(l for l in layers["SECTION"].iter(SVG + "line")
                       if l.attrib["y1"] == l.attrib["y2"])
        self.base_y = float(section.attrib["y1"])
        # The left elevation scale's figures, right-aligned, the lowest at
        # the section line.
        figures = [float(t.text) for t in layers["ELEVATION_SCALE"].iter(SVG + "text")
                   if t.attrib["text-anchor"] == "end"]
        self.base = min(figures) if figures else 0.0
        self.horizontal = 1000.0 / self.scale
        self.vertical = self.exaggeration * self.horizontal

    def distance(self, x):
        return (x - self.x0) / self.horizontal

    def elevation(self, y):
        return self.base + (self.base_y - y) / self.vertical


def points_of(element):
    return [tuple(map(float, p.split(","))) for p in element.attrib["points"].split()]


def runs_of(profile):
    """The profile's unbroken runs of two samples or more, as (distance,
    elevation) pairs."""
    runs, run = [], []
    for row in profile:
        if row["elevation"] == "":
            runs.append(run)
            run = []
        else:
            run.append((float(row["distance"]), float(row["elevation"])))
    runs.append(run)
    return [r for r in runs if len(r) >= 2]


class Ground:
    """The profile's elevation at a distance, within `within` metres of a
    sample or between two; None in a gap."""

    def __init__(self, profile, within):
        self.samples = [(float(r["distance"]), None if r["elevation"] == "" else float(r["elevation"]))
                        for r in profile]
        self.within = within

    def at(self, distance):
        for d, e in self.samples:
            if near(d, distance, self.within):
                return e
        for (d0, e0), (d1, e1) in zip(self.samples, self.samples[1:]):
            if d0 <= distance <= d1:
                return None if e0 is None or e1 is None else e0 + (distance - d0) / (d1 - d0) * (e1 - e0)
        return None


def compare_runs(what, drawn, runs, within, within_up):
    if len(drawn) != len(runs):
        fail(f"{what}: {len(drawn)} runs of the ground, the profile has {len(runs)}")
        return
    for k, (points, run) in enumerate(zip(drawn, runs)):
        if len(points) != len(run):
            fail(f"{what}: run {k} has {len(points)} points, the profile {len(run)}")
            continue
        for (d, e), (pd, pe) in zip(points, run):
            if not (near(d, pd, within) and near(e, pe, within_up)):
                fail(f"{what}: ({d:.3f}, {e:.3f}) where the profile has ({pd}, {pe})")
                break


def check_svg(path, profile, lines, units):
    root = ElementTree.parse(path).getroot()
    frame = Frame(root)
    # The profile's centimetres, and the SVG's tenth of a micrometre on the
    # sheet, in metres of the ground and of elevation.
    within = 0.006 + 1e-4 / frame.horizontal
    within_up = 0.006 + 1e-4 / frame.vertical
    runs = runs_of(profile)
    ground = Ground(profile, within)
    drawn = [[(frame.distance(x), frame.elevation(y)) for x, y in points_of(p)]
             for p in root.iter(SVG + "polyline") if p.attrib["class"] == "ground"]
    compare_runs("the SVG", drawn, runs, within, within_up)

    def y_of(distance):
        elevation = ground.at(distance)
        return frame.base_y if elevation is None else frame.base_y - (elevation - frame.base) * frame.vertical

    groups = [g for g in root.iter(SVG + "g") if g.attrib.get("class") in ("crossing", "unit")]
    crossings = [g for g in groups if g.attrib["class"] == "crossing"]
    if [(g.attrib["data-name"], round(float(g.attrib["data-distance"]), 2)) for g in crossings] != \
            [(r["name"], float(r["from"])) for r in lines]:
        fail(f"the SVG's crossings {[g.attrib for g in crossings]} are not the table's {lines}")
    for g in crossings:
        mark = g.find(SVG + "line")
        middle = (float(mark.attrib["y1"]) + float(mark.attrib["y2"])) / 2
        expected = y_of(float(g.attrib["data-distance"]))
        if not near(middle, expected, 0.01):
            fail(f"the crossing {g.attrib['data-name']}'s mark at {middle}, not at {expected}")
    stretches = [g for g in groups if g.attrib["class"] == "unit"]
    if [(g.attrib["data-name"], round(float(g.attrib["data-from"]), 2),
         round(float(g.attrib["data-to"]), 2)) for g in stretches] != \
            [(r["name"], float(r["from"]), float(r["to"])) for r in units]:
        fail(f"the SVG's units {[g.attrib for g in stretches]} are not the table's {units}")
    fills = {}
    for g in stretches:
        bands = [p for p in g.iter(SVG + "polygon") if p.attrib["class"] == "unit"]
        if not bands:
            fail(f"the unit {g.attrib['data-name']} has no band")
        for band in bands:
            fills.setdefault(g.attrib["data-name"], set()).add(band.attrib["fill"])
            # Its top edge at the ground, or along the section line.
            for x, y in points_of(band)[: len(points_of(band)) // 2]:
                expected = y_of(frame.distance(x))
                if not near(y, expected, 0.01):
                    fail(f"the unit {g.attrib['data-name']}'s band at {x},{y}, not at {expected}")
                    break
    for name, colours in fills.items():
        if len(colours) != 1:
            fail(f"the unit {name} in {colours}")
    bands = sum(1 for p in root.iter(SVG + "polygon") if p.attrib["class"] == "unit")
    return frame, within, within_up, ground, bands


def check_dxf(path, frame, within, within_up, ground, runs, lines, units, svg_bands):
    document = ezdxf.readfile(path)
    auditor = document.audit()
    if auditor.has_errors or auditor.has_fixes:
        fail(f"the DXF's audit: {[e.message for e in auditor.errors + auditor.fixes]}")
    space = document.modelspace()
    for layer in ("GROUND", "MAP_LINES", "MAP_UNITS"):
        if layer not in document.layers:
            fail(f"the DXF has no layer {layer}")
    e = frame.exaggeration
    drawn = [[(x, y / e) for x, y in p.get_points("xy")]
             for p in space.query('LWPOLYLINE[layer=="GROUND"]')]
    compare_runs("the DXF", drawn, runs, within, within_up)
    marks = sorted(space.query('LINE[layer=="MAP_LINES"]'), key=lambda l: l.dxf.start.x)
    if [round(m.dxf.start.x, 2) for m in marks] != [float(r["from"]) for r in lines]:
        fail(f"the DXF's crossings at {[m.dxf.start.x for m in marks]}")
    for m in marks:
        elevation = ground.at(m.dxf.start.x)
        middle = (m.dxf.start.y + m.dxf.end.y) / 2
        if elevation is not None and not near(middle / e, elevation, within_up):
            fail(f"the DXF's crossing at {m.dxf.start.x} stands at {middle / e}, the ground at {elevation}")
    bands = list(space.query('LWPOLYLINE[layer=="MAP_UNITS"]'))
    if len(bands) != svg_bands:
        fail(f"the DXF has {len(bands)} bands, the SVG {svg_bands}")
    colours = {}
    for band in bands:
        xs = [x for x, _ in band.get_points("xy")]
        owner = [r for r in units if float(r["from"]) - 0.01 <= min(xs) and max(xs) <= float(r["to"]) + 0.01]
        if not band.closed or not owner:
            fail(f"a band from {min(xs)} to {max(xs)} is not a closed unit's stretch")
            continue
        colours.setdefault(owner[0]["name"], set()).add(band.dxf.color)
    for name, colour in colours.items():
        if len(colour) != 1 or 256 in colour:
            fail(f"the DXF's unit {name} in the colours {colour}")
    check_fills(space, bands)


def check_fills(space, bands):
    """Each band is filled by a solid HATCH of its own on MAP_UNITS, in its
    colour, whose one boundary runs through the band's corners in order."""
    fills = list(space.query("HATCH"))
    if any(f.dxf.layer != "MAP_UNITS" for f in fills):
        fail(f"hatches on the layers {sorted({f.dxf.layer for f in fills})}, not only MAP_UNITS")
    if len(fills) != len(bands):
        fail(f"the DXF has {len(fills)} hatches for {len(bands)} bands")
    unmatched = list(fills)
    for band in bands:
        corners = [(round(x, 6), round(y, 6)) for x, y in band.get_points("xy")]
        found = None
        for fill in unmatched:
            paths = list(fill.paths)
            edges = paths[0].edges if len(paths) == 1 and hasattr(paths[0], "edges") else []
            if len(edges) == len(corners) and all(
                    e.EDGE_TYPE == "LineEdge"
                    and (round(e.start[0], 6), round(e.start[1], 6)) == corners[i]
                    and (round(e.end[0], 6), round(e.end[1], 6)) == corners[(i + 1) % len(corners)]
                    for i, e in enumerate(edges)):
                found = fill
                break
        if found is None:
            fail(f"no hatch bounded by the band from {corners[0]} through {len(corners)} corners")
            continue
        unmatched.remove(found)
        if not found.dxf.solid_fill or found.dxf.pattern_name != "SOLID":
            fail(f"the hatch of the band from {corners[0]} is not solid")
        if found.dxf.color != band.dxf.color:
            fail(f"the hatch of the band from {corners[0]} in {found.dxf.color}, "
                 f"the band in {band.dxf.color}")


def main():
    svg, dxf, profile_path, crossings_path = sys.argv[1:5]
    with open(profile_path, newline="") as f:
        profile = list(csv.DictReader(f))
    with open(crossings_path, newline="") as f:
        rows = list(csv.DictReader(f))
    lines = [r for r in rows if r["kind"] == "line"]
    units = [r for r in rows if r["kind"] == "unit"]
    frame, within, within_up, ground, svg_bands = check_svg(svg, profile, lines, units)
    check_dxf(dxf, frame, within, within_up, ground, runs_of(profile), lines, units, svg_bands)
    for message in failures:
        print("FAIL:", message)
    sys.exit(1 if failures else 0)


main()
