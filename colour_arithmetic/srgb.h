#pragma once

namespace quillomar {

// An 8-bit sRGB channel, 0 to 255, as linear light, 0 to 1.
double LinearChannel(int value);

// Linear light, clipped into 0 to 1, as the nearest 8-bit sRGB channel.
int EncodedChannel(double linear);

}  // namespace quillomar
