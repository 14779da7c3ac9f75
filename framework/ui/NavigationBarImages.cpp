#include "framework/ui/NavigationBarImages.h"

#include "platform/app/Resources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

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

const Pixel kPalette[] = {
    {'.', 192, 192, 192}, {'k', 0, 0, 0},   {'b', 0, 0, 128},   {'w', 255, 255, 255},
    {'r', 192, 0, 0},     {'g', 0, 128, 0}, {'y', 255, 255, 0}, {'d', 128, 128, 128},
};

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

void Put16(std::vector<unsigned char>& out, std::uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

const Pixel& PixelOf(char letter)
{
    for (const Pixel& pixel : kPalette) {
        if (pixel.letter == letter)
            return pixel;
    }
    return kPalette[0];
}

// A 24-bit bitmap file of the rows (all of one length), bottom row first.
std::vector<unsigned char> BitmapFile(const std::vector<std::string>& rows)
{
    const auto height = static_cast<std::uint32_t>(rows.size());
    const auto width = static_cast<std::uint32_t>(rows.empty() ? 0 : rows.front().size());
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t headerBytes = 14 + 40;
    std::vector<unsigned char> out{'B', 'M'};
    Put32(out, headerBytes + rowBytes * height);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);
    Put32(out, rowBytes * height);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (std::uint32_t y = height; y-- > 0;) {
        std::uint32_t written = 0;
        for (const char letter : rows[y]) {
            const Pixel& pixel = PixelOf(letter);
            out.push_back(pixel.blue);
            out.push_back(pixel.green);
            out.push_back(pixel.red);
            written += 3;
        }
        for (; written < rowBytes; ++written)
            out.push_back(0);
    }
    return out;
}

} // namespace

void RegisterNavigationBarImages()
{
    static const std::vector<unsigned char> bytes = [] {
        std::vector<std::string> strip(kHeight);
        for (const auto& button : kButtons) {
            for (int row = 0; row < kHeight; ++row)
                strip[static_cast<std::size_t>(row)] += button[row];
        }
        return BitmapFile(strip);
    }();
    RegisterBitmapResource(IDB_QV_NAVIGATION_BAR, bytes.data(), bytes.size());
}
