/*
 * Builds the picture strip of the navigation bar from letter drawings and registers it as a bitmap
 * resource. Each drawing row is a string; the rows of the six buttons are joined side by side,
 * every letter is looked up in the palette, and the resulting colours become the bytes of a bitmap
 * file. The bytes are made on the first call and kept for the rest of the program.
 */
#include "framework/ui/NavigationBarImages.h"

#include "framework/ui/BitmapFile.h"
#include "platform/app/Resources.h"

#include <string>
#include <vector>

namespace {

// Rows in each drawing and in the finished strip. A drawing with fewer rows would leave null
// pointers in kButtons, which must not be appended to a string.
constexpr int kHeight = 15;

// One letter per pixel: '.' the light grey the tool bars leave
// transparent, 'k' black, 'b' dark blue, 'w' white, 'r' red, 'g' dark
// green, 'y' yellow.
struct Pixel {
    char letter;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// The light grey must stay first, because PixelOf falls back on the first entry.
const Pixel kPalette[] = {
    {'.', 192, 192, 192}, {'k', 0, 0, 0},   {'b', 0, 0, 128},   {'w', 255, 255, 255},
    {'r', 192, 0, 0},     {'g', 0, 128, 0}, {'y', 255, 255, 0}, {'d', 128, 128, 128},
};

// Every row has to be 16 letters long: a shorter one would shift the buttons to its right in that
// row and make the pixel count disagree with the width. The order of the drawings is the order of
// the buttons.
const char* const kButtons[6][kHeight] = {
    // Forrige: an arrow to the left.
    {"................", "................", "......b.........", ".....bb.........", "....bbb.........",
     "...bbbbbbbbbb...", "..bbbbbbbbbbb...", ".bbbbbbbbbbbb...", "..bbbbbbbbbbb...", "...bbbbbbbbbb...",
     "....bbb.........", ".....bb.........", "......b.........", "................", "................"},
    // Oversikt: a list of lines.
    {"................", ".kkkkkkkkkkkkk..", ".kwwwwwwwwwwwk..", ".kwbbwkkkkkwwk..", ".kwwwwwwwwwwwk..",
     ".kwbbwkkkkkkwk..", ".kwwwwwwwwwwwk..", ".kwbbwkkkkwwwk..", ".kwwwwwwwwwwwk..", ".kwbbwkkkkkkwk..",
     ".kwwwwwwwwwwwk..", ".kwbbwkkkwwwwk..", ".kwwwwwwwwwwwk..", ".kkkkkkkkkkkkk..", "................"},
    // Ny: a sheet with a star.
    {"..........y.....", "...kkkkkk.y.y...", "...kwwwwk..yy...", "...kwwwwkyyyyy..", "...kwwwwwk.yy...",
     "...kwwwwwwky.y..", "...kwwwwwwwk....", "...kwwwwwwwk....", "...kwwwwwwwk....", "...kwwwwwwwk....",
     "...kwwwwwwwk....", "...kwwwwwwwk....", "...kwwwwwwwk....", "...kkkkkkkkk....", "................"},
    // Editere: a pencil.
    {"................", "..........kk....", ".........kyyk...", "........kyyyk...", ".......kyyyk....",
     "......kyyyk.....", ".....kyyyk......", "....kyyyk.......", "...kyyyk........", "...kwyk.........",
     "...kwwk.........", "...kkk..........", "................", ".ggggggggggggg..", "................"},
    // Slette: a red cross.
    {"................", "................", "..rr.......rr...", "..rrr.....rrr...", "...rrr...rrr....",
     "....rrr.rrr.....", ".....rrrrr......", "......rrr.......", ".....rrrrr......", "....rrr.rrr.....",
     "...rrr...rrr....", "..rrr.....rrr...", "..rr.......rr...", "................", "................"},
    // Neste: an arrow to the right.
    {"................", "................", ".........b......", ".........bb.....", ".........bbb....",
     "...bbbbbbbbbb...", "...bbbbbbbbbbb..", "...bbbbbbbbbbbb.", "...bbbbbbbbbbb..", "...bbbbbbbbbb...",
     ".........bbb....", ".........bb.....", ".........b......", "................", "................"},
};

const Pixel& PixelOf(char letter)
{
    for (const Pixel& pixel : kPalette) {
        if (pixel.letter == letter)
            return pixel;
    }
    // An unknown letter becomes light grey, which the tool bars leave transparent, so a typing
    // error shows up as a hole.
    return kPalette[0];
}

// A bitmap file of the rows (all of one length).
std::vector<unsigned char> BitmapFile(const std::vector<std::string>& rows)
{
    // The first row sets the width for all. Six buttons of 16 letters give 96, and with 15 rows
    // 1440 pixels.
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    std::vector<COLORREF> pixels;
    for (const std::string& row : rows) {
        for (const char letter : row) {
            const Pixel& pixel = PixelOf(letter);
            pixels.push_back(RGB(pixel.red, pixel.green, pixel.blue));
        }
    }
    return BitmapFileBytes(width, static_cast<int>(rows.size()), pixels);
}

} // namespace

void RegisterNavigationBarImages()
{
    // Static because the registration gets only a pointer and a size; the bytes stay in place
    // however long the resource is used.
    static const std::vector<unsigned char> bytes = [] {
        std::vector<std::string> strip(kHeight);
        for (const auto& button : kButtons) {
            // Appending button after button puts button i at column 16 * i, so the pencil (index
            // 3) covers columns 48 to 63.
            for (int row = 0; row < kHeight; ++row)
                strip[static_cast<std::size_t>(row)] += button[row];
        }
        return BitmapFile(strip);
    }();
    RegisterBitmapResource(IDB_QV_NAVIGATION_BAR, bytes.data(), bytes.size());
}
