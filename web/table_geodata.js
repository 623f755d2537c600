// The table panel's decoders of the ground's files, loaded into its worker
// only when a DEM or a layer of the map is given, with the two libraries they
// use: a DEM in GeoTIFF, read by geotiff.js, and the map's layers in GeoJSON,
// read by JSON.parse, their coordinate systems transformed into the table's
// --crs by proj4.js. Each file becomes plain numbers for the module
// (table_ground_worker.js gives them to it), or the reason, naming the file,
// why it cannot be used, in the words of the command line's where it has
// the same reason.
importScripts("geotiff.js", "proj4.js");

self.tableGeodata = (() => {
  // The systems the page knows, by EPSG code, as proj4's definitions: proj4
  // itself knows only a few codes.
  const utm = (zone, south) => "+proj=utm +zone=" + zone + (south ? " +south" : "") + " +datum=WGS84 +units=m +no_defs";
  const gaussKruger = (meridian, falseEasting) =>
    "+proj=tmerc +lat_0=0 +lon_0=" + meridian + " +k=1 +x_0=" + falseEasting + " +y_0=0 +ellps=GRS80 +units=m +no_defs";
  const geographic = new Set([4326, 4490]);
  const knownSystems = "EPSG:4326 (WGS 84), 3857 (Web Mercator), 32601–32660 and 32701–32760 (UTM),"
    + " 4490 (CGCS2000) and 4491–4554 (CGCS2000 Gauss-Kruger)";
  function definitionOf(code) {
    if (code === 4326) return "+proj=longlat +datum=WGS84 +no_defs";
    if (code === 4490) return "+proj=longlat +ellps=GRS80 +no_defs";
    if (code === 3857) return "EPSG:3857";
    if (code >= 32601 && code <= 32660) return utm(code - 32600, false);
    if (code >= 32701 && code <= 32760) return utm(code - 32700, true);
    // CGCS2000's zones of 6° (13 to 23) and of 3° (25 to 45), each with the
    // zone's number before the false easting and without it.
    if (code >= 4491 && code <= 4501) return gaussKruger(6 * (code - 4478) - 3, (code - 4478) * 1e6 + 5e5);
    if (code >= 4502 && code <= 4512) return gaussKruger(75 + 6 * (code - 4502), 5e5);
    if (code >= 4513 && code <= 4533) return gaussKruger(3 * (code - 4488), (code - 4488) * 1e6 + 5e5);
    if (code >= 4534 && code <= 4554) return gaussKruger(75 + 3 * (code - 4534), 5e5);
    return undefined;
  }

  // The value of the option `name` in the panel's arguments, each
  // "--name=value" ended by U+001F.
  function option(args, name) {
    const found = args.split("\x1f").find((argument) => argument.startsWith(name + "="));
    return found === undefined ? undefined : found.slice(name.length + 1);
  }

  // The table's system, { code, definition }, or null without --crs.
  function tableSystem(text) {
    if (text === undefined) return null;
    const code = /^\s*EPSG:(\d+)\s*$/i.exec(text);
    if (!code) throw "--crs " + text + ": the page reads only an EPSG code, one of " + knownSystems;
    const number = Number(code[1]);
    const definition = definitionOf(number);
    if (definition === undefined) throw "--crs " + text + ": not among the systems the page knows, " + knownSystems;
    if (geographic.has(number)) throw "--crs " + text + ": not a projected coordinate system in metres";
    return { code: number, definition: definition };
  }

  // The transformation of a file's system, { code, geographic } (code null
  // when it has none the page reads) or null for none, into the table's:
  // null when there is none to make, as the command line decides; throws
  // the reason when it cannot be made.
  function intoTable(system, table, name) {
    if (system === null) return null;
    if (table === null) {
      if (system.geographic) throw name + ": in a geographic coordinate system; give the table's projected one with --crs";
      return null;
    }
    if (system.code === table.code) return null;
    const definition = system.code === null ? undefined : definitionOf(system.code);
    if (definition === undefined) {
      throw name + ": in " + (system.code === null ? "a coordinate system without an EPSG code" : "EPSG:" + system.code)
        + ", which the page cannot transform into the table's; it knows " + knownSystems;
    }
    return proj4(definition, table.definition);
  }

  // [x, y] carried by `converter`'s `way` ("forward" or "inverse"); null
  // where proj4 cannot.
  function carry(converter, way, point) {
    try {
      const carried = converter[way](point);
      return Number.isFinite(carried[0]) && Number.isFinite(carried[1]) ? [carried[0], carried[1]] : null;
    } catch (error) {
      return null;
    }
  }

  let demConverter = null;  // the last DEM's system into the table's, when they differ

  // GDAL's geotransform of the image, from its tie point and pixel scale, or
  // its matrix; a PixelIsPoint raster's points are its cells' centres.
  async function geoTransform(image) {
    const directory = image.getFileDirectory();
    const tag = (name) => (directory.hasTag(name) ? directory.loadValue(name) : Promise.resolve(null));
    const matrix = await tag("ModelTransformation");
    const tiePoint = await tag("ModelTiepoint");
    const scale = await tag("ModelPixelScale");
    let t;
    if (tiePoint && scale) {
      t = [tiePoint[3] - tiePoint[0] * scale[0], scale[0], 0, tiePoint[4] + tiePoint[1] * scale[1], 0, -scale[1]];
    } else if (matrix) t = [matrix[3], matrix[0], matrix[1], matrix[7], matrix[4], matrix[5]];
    else return null;
    const keys = image.getGeoKeys() || {};
    if (keys.GTRasterTypeGeoKey === 2) {
      t[0] -= 0.5 * t[1] + 0.5 * t[2];
      t[3] -= 0.5 * t[4] + 0.5 * t[5];
    }
    return t;
  }

  // The GeoTIFF's system from its geokeys; 32767 is a user-defined one.
  function geoTiffSystem(keys) {
    if (!keys) return null;
    const code = (value) => (value && value !== 32767 ? value : null);
    if (keys.GTModelTypeGeoKey === 1 || keys.ProjectedCSTypeGeoKey) {
      return { code: code(keys.ProjectedCSTypeGeoKey), geographic: false };
    }
    if (keys.GTModelTypeGeoKey === 2 || keys.GeographicTypeGeoKey) {
      return { code: code(keys.GeographicTypeGeoKey), geographic: true };
    }
    return null;
  }

  async function decodeDem(file, table) {
    let image;
    try {
      const bytes = file.bytes;
      const whole = bytes.byteOffset === 0 && bytes.byteLength === bytes.buffer.byteLength;
      const tiff = await GeoTIFF.fromArrayBuffer(whole ? bytes.buffer
        : bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
      image = await tiff.getImage();
    } catch (error) {
      throw file.name + ": not a GeoTIFF the page reads (" + error.message + ")";
    }
    const transform = await geoTransform(image);
    if (!transform) throw file.name + ": has no place on the map (no geotransform)";
    const converter = intoTable(geoTiffSystem(image.getGeoKeys()), table, file.name);
    const band = (await image.readRasters({ samples: [0] }))[0];
    demConverter = converter;
    return {
      columns: image.getWidth(), rows: image.getHeight(), transform: transform,
      values: band, nodata: image.getGDALNoData(), transformed: converter !== null,
    };
  }

  // A GeoJSON's features, its layer's name as GDAL gives it (its "name", or
  // the file's without its extension) and its system: the "crs" member's,
  // or WGS 84 as the format says without one.
  function geoJson(file) {
    let json;
    try {
      json = JSON.parse(new TextDecoder().decode(file.bytes));
    } catch (error) {
      throw file.name + ": not GeoJSON the page reads (" + error.message + ")";
    }
    const features = json.type === "FeatureCollection" ? json.features
      : json.type === "Feature" ? [json] : [{ type: "Feature", geometry: json, properties: {} }];
    if (!Array.isArray(features)) throw file.name + ": not GeoJSON the page reads (no features)";
    let code = 4326;
    const named = json.crs && json.crs.properties && json.crs.properties.name;
    if (named !== undefined) {
      const epsg = /EPSG:+(?:[\d.]*:)?(\d+)$/i.exec(String(named));
      code = /CRS84$/i.test(String(named)) ? 4326 : epsg ? Number(epsg[1]) : null;
    }
    return {
      features: features,
      layer: typeof json.name === "string" ? json.name : file.name.replace(/\.[^.]*$/, ""),
      system: { code: code, geographic: geographic.has(code) },
    };
  }

  // A field's value as GDAL writes it as text.
  function fieldText(value) {
    if (value === null || value === undefined) return "";
    if (typeof value === "boolean") return value ? "1" : "0";
    if (typeof value === "object") return JSON.stringify(value);
    return String(value);
  }

  // Calls `visit` with each feature's name, by `field` or else its id, and
  // geometry; the vertices of `coordinates` come back in the table's system.
  function readFeatures(file, field, table, visit) {
    const read = geoJson(file);
    if (field !== undefined && !read.features.some((feature) => feature.properties && field in feature.properties)) {
      throw file.name + ": no field " + field + " in " + read.layer;
    }
    const converter = intoTable(read.system, table, file.name);
    const vertices = (ring) => ring.map((point) => {
      const carried = converter === null ? [point[0], point[1]] : carry(converter, "forward", [point[0], point[1]]);
      if (carried === null) throw file.name + ": cannot be transformed into the table's system";
      return carried;
    });
    read.features.forEach((feature, index) => {
      if (!feature || !feature.geometry) return;
      const name = field !== undefined ? fieldText(feature.properties && feature.properties[field])
        : String(Number.isInteger(feature.id) ? feature.id : index);
      visit(name, feature.geometry, vertices);
    });
  }

  function readLines(file, field, table) {
    const lines = { names: [], counts: [], xy: [] };
    readFeatures(file, field, table, (name, geometry, vertices) => {
      const parts = geometry.type === "LineString" ? [geometry.coordinates]
        : geometry.type === "MultiLineString" ? geometry.coordinates : [];
      for (const part of parts) {
        const points = vertices(part);
        lines.names.push(name);
        lines.counts.push(points.length);
        points.forEach((point) => lines.xy.push(point[0], point[1]));
      }
    });
    return lines;
  }

  function readUnits(file, field, table) {
    const units = { names: [], rings: [], counts: [], xy: [] };
    readFeatures(file, field, table, (name, geometry, vertices) => {
      const polygons = geometry.type === "Polygon" ? [geometry.coordinates]
        : geometry.type === "MultiPolygon" ? geometry.coordinates : [];
      for (const polygon of polygons) {
        units.names.push(name);
        units.rings.push(polygon.length);
        for (const ring of polygon) {
          const points = vertices(ring);
          units.counts.push(points.length);
          points.forEach((point) => units.xy.push(point[0], point[1]));
        }
      }
    });
    return units;
  }

  // { reason } for what `read` throws.
  async function settled(read) {
    try {
      return await read();
    } catch (reason) {
      return { reason: reason instanceof Error ? reason.message : String(reason) };
    }
  }

  return {
    // The ground's files, { dem, mapLines, mapUnits } each { name, bytes }
    // when given, read as the panel's arguments say, into { refused } or
    // { dem, lines, units }.
    decode: async (ground, args) => {
      let table;
      try {
        table = tableSystem(option(args, "--crs"));
      } catch (reason) {
        return { refused: String(reason) };
      }
      const decoded = {};
      demConverter = null;
      if (ground.dem) decoded.dem = await settled(() => decodeDem(ground.dem, table));
      if (ground.mapLines) decoded.lines = await settled(() => readLines(ground.mapLines, option(args, "--label-field"), table));
      if (ground.mapUnits) decoded.units = await settled(() => readUnits(ground.mapUnits, option(args, "--unit-field"), table));
      return decoded;
    },
    // [x, y] carried into the last DEM's system (`intoDem`) or back; null
    // where it cannot be.
    transformDem: (intoDem, point) => carry(demConverter, intoDem ? "inverse" : "forward", point),
  };
})();
