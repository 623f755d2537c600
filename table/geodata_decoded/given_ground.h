#pragma once

#include "table/geodata_decoded/decoded_ground.h"

namespace quillomar {

// In the browser, the files the page decoded, given before a run for the
// run's OpenGroundSource to take.
void GiveDecodedGround(DecodedGround ground);

}  // namespace quillomar
