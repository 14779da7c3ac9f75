// rozezud's own icon: a corbel on its column with its reinforcement and
// the load on it, 32 x 32 pixels.
#pragma once

#include <vector>

// The bytes of the icon's bitmap file.
const std::vector<unsigned char>& RozezudIconFile();
