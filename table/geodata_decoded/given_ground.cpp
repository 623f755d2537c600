#include "table/geodata_decoded/given_ground.h"

#include <optional>
#include <utility>

#include "table/run/ground_source.h"

namespace quillomar {
namespace {

std::optional<DecodedGround> given;

}  // namespace

void GiveDecodedGround(DecodedGround ground) { given = std::move(ground); }

// The script has read --crs itself, to transform the layers into it.
std::variant<std::unique_ptr<GroundSource>, std::string> OpenGroundSource(
    const std::optional<std::string>&) {
  if (!given) return std::string("the ground and map options need the page's table panel");
  DecodedGround ground = std::move(*given);
  given.reset();
  return OpenDecodedSource(std::move(ground));
}

}  // namespace quillomar
