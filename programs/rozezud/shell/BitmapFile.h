// Pictures drawn as text, one letter per pixel, turned into the bytes of a
// bitmap file that the program registers as a resource.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct PixelColour {
    char letter;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// A 24-bit bitmap file of the rows (all of one length); a letter outside
// the palette is black.
std::vector<unsigned char> PixelArtBitmapFile(const std::vector<std::string>& rows, const PixelColour* palette,
                                              std::size_t paletteSize);
