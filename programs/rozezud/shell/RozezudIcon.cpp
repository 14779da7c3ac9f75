/*
 * Draws the icon as text and turns it into the bytes of a bitmap file. Each letter of a row is one
 * pixel and stands for a colour in the palette; PixelArtBitmapFile joins the two at the first
 * call, and later calls return the same finished bytes.
 */
#include "programs/rozezud/shell/RozezudIcon.h"

#include "programs/rozezud/shell/BitmapFile.h"

#include <iterator>
#include <string>

namespace {

// The first member is the letter the rows use. A new letter in the drawing needs an entry here as
// well.
const PixelColour kPalette[] = {
    {'w', 255, 255, 255}, {'b', 0, 0, 128}, {'s', 192, 192, 192}, {'d', 96, 96, 96}, {'r', 255, 0, 0}, {'k', 0, 0, 0},
};

} // namespace

const std::vector<unsigned char>& RozezudIconFile()
{
    // 32 rows of 32 letters, so a change of the drawing keeps every row at the same length.
    static const std::vector<std::string> rows{
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwb",
        "bwwwwwwwwwwwwwwwwwwwkwwwwwwwwwwb",
        "bwwwddddddddwwwwwwwwkwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwkwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwkkkkkwwwwwwwwb",
        "bwwwdssssssdwwwwwwwkkkwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwkwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdsssssssdddddddddddddddwwwwb",
        "bwwwdsssssssssssssssssssssdwwwwb",
        "bwwwdsrrrrrrrrrrrrrrrrrrrsdwwwwb",
        "bwwwdssssssssssrssssssssrsdwwwwb",
        "bwwwdssssssssssrssssssssrsdwwwwb",
        "bwwwdssssssssssrssssssssrsdwwwwb",
        "bwwwdssssssssssrssssssssrddwwwwb",
        "bwwwdssssssssssrsssssssddwwwwwwb",
        "bwwwdssssssssssrsssssddwwwwwwwwb",
        "bwwwdsssssssssssssdddwwwwwwwwwwb",
        "bwwwdsssssssssssddwwwwwwwwwwwwwb",
        "bwwwdsssssssssddwwwwwwwwwwwwwwwb",
        "bwwwdsssssssddwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwdssssssdwwwwwwwwwwwwwwwwwwwb",
        "bwwwddddddddwwwwwwwwwwwwwwwwwwwb",
        "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwb",
        "bwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
    };
    // A function static is built once, even when threads call together, and lives on after the
    // call, so the returned reference stays valid.
    static const std::vector<unsigned char> file = PixelArtBitmapFile(rows, kPalette, std::size(kPalette));
    return file;
}
