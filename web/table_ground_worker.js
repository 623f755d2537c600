// The table panel worker's side of the ground: a run given a DEM or a layer
// of the map, or --crs, first loads table_geodata.js, which decodes them with
// the decoders it loads, and what it decoded goes to the module before the
// run (table_ground_main.cpp). A run without them loads none of it. Bundled
// after table_worker.js, under the same syntax limits.
const groundFileNumbers = { dem: 0, lines: 1, units: 2 };

// What the request's ground files decode to (table_geodata.js), and its
// --crs, which the decoders read even without a file, as GDAL does; null for
// a run without either.
function decodeGround(request) {
  if (!request.ground && !/(^|\x1f)--crs=/.test(request.arguments)) return Promise.resolve(null);
  try {
    if (!self.tableGeodata) importScripts("table_geodata.js");
  } catch (error) {
    return Promise.resolve({ refused: "the DEM and the map's layers need the page's decoders, which could not be"
      + " loaded" + (navigator.onLine ? "" : " offline") + ": " + error.message });
  }
  return tableGeodata.decode(request.ground || {}, request.arguments);
}

// Gives the module what was decoded, in module memory freed afterwards.
function giveGround(decoded) {
  const taken = [];
  const copy = (array, heap, shift) => {
    const at = _malloc(Math.max(array.length << shift, 8));
    heap().set(array, at >> shift);
    taken.push(at);
    return at;
  };
  const doubles = (array) => copy(array, () => HEAPF64, 3);
  const ints = (array) => copy(array, () => HEAP32, 2);
  const text = (value) => {
    const at = moduleText(value);
    taken.push(at);
    return at;
  };
  const names = (list) => text(list.map((name) => name + "\x1f").join(""));
  _quillomar_ground_begin(decoded.refused === undefined ? 0 : text(decoded.refused));
  for (const file of Object.keys(groundFileNumbers)) {
    const number = groundFileNumbers[file];
    const part = decoded[file];
    if (part === undefined) continue;
    if (part.reason !== undefined) _quillomar_ground_refuse(number, text(part.reason));
    else if (file === "dem") {
      const cells = _quillomar_ground_dem(part.columns, part.rows, doubles(part.transform),
                                          part.nodata === null ? 0 : 1, part.nodata === null ? 0 : part.nodata,
                                          part.transformed ? 1 : 0);
      HEAPF64.set(part.values, cells >> 3);
    } else if (file === "lines") {
      _quillomar_ground_lines(names(part.names), ints(part.counts), part.names.length, doubles(part.xy));
    } else {
      _quillomar_ground_units(names(part.names), ints(part.rings), part.names.length, ints(part.counts),
                              doubles(part.xy));
    }
  }
  _quillomar_ground_give();
  taken.forEach((at) => _free(at));
}

// The DEM's point at `at` (two doubles in module memory) carried between the
// table's system and the DEM's, in place; 0 where it cannot be.
function transformDemPoint(intoDem, at) {
  const carried = tableGeodata.transformDem(intoDem !== 0, [HEAPF64[at >> 3], HEAPF64[(at >> 3) + 1]]);
  if (!carried) return 0;
  HEAPF64.set(carried, at >> 3);
  return 1;
}
