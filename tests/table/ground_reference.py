"""Independent references for quillomar-table's ground and map files, by
GDAL's Python bindings: the bilinear interpolation of a DEM's raw cells, and
the section line's intersections with a layer's features computed by GEOS.

  python3 ground_reference.py profile DEM PROFILE POINTS
      POINTS: the profile's places in the DEM's own system, "x y" a line
  python3 ground_reference.py crossings X1,Y1,X2,Y2 KIND LAYER FIELD CROSSINGS
      KIND: line or unit; FIELD: the naming field, or - for the feature id

Prints each disagreement and exits 1 when there is one."""
import csv
import math
import sys

from osgeo import gdal, ogr

gdal.UseExceptions()


def bilinear(dem, x, y):
    """The bilinear interpolation of the four cell centres around (x, y), or
    None where one is outside the raster or nodata."""
    band = dem.GetRasterBand(1)
    cells = band.ReadAsArray()
    nodata = band.GetNoDataValue()
    t = dem.GetGeoTransform()
    det = t[1] * t[5] - t[2] * t[4]
    column = (t[5] * (x - t[0]) - t[2] * (y - t[3])) / det - 0.5
    row = (t[1] * (y - t[3]) - t[4] * (x - t[0])) / det - 0.5
    c, r = math.floor(column), math.floor(row)
    if column == dem.RasterXSize - 1:
        c -= 1
    if row == dem.RasterYSize - 1:
        r -= 1
    if c < 0 or r < 0 or c + 1 >= dem.RasterXSize or r + 1 >= dem.RasterYSize:
        return None
    four = [float(cells[r + i][c + j]) for i in (0, 1) for j in (0, 1)]
    if any(v == nodata or math.isnan(v) for v in four):
        return None
    a, d = column - c, row - r
    top = four[0] + (four[1] - four[0]) * a
    bottom = four[2] + (four[3] - four[2]) * a
    return top + (bottom - top) * d


def profile(dem_path, profile_path, points_path):
    dem = gdal.Open(dem_path)
    rows = list(csv.DictReader(open(profile_path, newline="")))
    points = [line.split()[:2] for line in open(points_path) if line.strip()]
    bad = 0
    if len(rows) != len(points):
        print(f"{len(rows)} samples but {len(points)} places")
        return 1
    for row, (x, y) in zip(rows, points):
        expected = bilinear(dem, float(x), float(y))
        got = row["elevation"]
        if expected is None and got == "":
            continue
        # Half the last decimal, and what the places' own two decimals move
        # the ground by.
        if expected is None or got == "" or abs(float(got) - expected) > 0.006:
            print(f"at {row['distance']} m: {got!r}, the raw cells give {expected}")
            bad += 1
    return 1 if bad else 0


def crossings(line_text, kind, layer_path, field, crossings_path):
    x1, y1, x2, y2 = map(float, line_text.split(","))
    section = ogr.CreateGeometryFromWkt(f"LINESTRING ({x1} {y1}, {x2} {y2})")
    along = lambda x, y: math.hypot(x - x1, y - y1)
    expected = []
    source = ogr.Open(layer_path)
    for layer in source:
        for feature in layer:
            name = str(feature.GetFID()) if field == "-" else feature.GetField(field)
            meeting = feature.GetGeometryRef().Intersection(section)
            parts = [meeting.GetGeometryRef(i) for i in range(meeting.GetGeometryCount())] \
                if meeting.GetGeometryCount() else [meeting]
            for part in parts:
                if part.IsEmpty():
                    continue
                ends = [along(*part.GetPoint_2D(i)) for i in range(part.GetPointCount())]
                expected.append((kind, name, round(min(ends), 2), round(max(ends), 2)))
    got = [(r["kind"], r["name"], float(r["from"]), float(r["to"]))
           for r in csv.DictReader(open(crossings_path, newline="")) if r["kind"] == kind]
    expected.sort(key=lambda c: (c[2], c[1]))
    got.sort(key=lambda c: (c[2], c[1]))
    if len(got) != len(expected) or not expected or any(
            g[:2] != e[:2] or abs(g[2] - e[2]) > 0.011 or abs(g[3] - e[3]) > 0.011
            for g, e in zip(got, expected)):
        print(f"{kind} crossings {got}, GEOS gives {expected}")
        return 1
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "profile":
        sys.exit(profile(*sys.argv[2:5]))
    sys.exit(crossings(*sys.argv[2:7]))
