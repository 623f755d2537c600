#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "table/run/ground_source.h"

namespace quillomar {

// The ground's files read through GDAL, in the table's coordinate system as
// --crs gives it, which PROJ transforms each file's into; the reason when
// GDAL cannot read `crs` or it is geographic.
std::variant<std::unique_ptr<GroundSource>, std::string> OpenGdalSource(
    const std::optional<std::string>& crs);

}  // namespace quillomar
