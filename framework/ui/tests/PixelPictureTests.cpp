// The painter of the programs' tool bar and tree pictures, the tool bar
// strip it fills and the bitmap file it becomes.
#include "framework/ui/BitmapFile.h"
#include "framework/ui/PixelPicture.h"
#include "framework/ui/ToolBarStrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t Read32(const std::vector<unsigned char>& file, std::size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<std::uint32_t>(file[at + 3]) << 24;
}

// The pixel (x, y) of a bitmap file of 24 bits, y from the top, as 0xRRGGBB.
std::uint32_t PixelOf(const std::vector<unsigned char>& file, int x, int y)
{
    const auto width = static_cast<int>(Read32(file, 18));
    const auto height = static_cast<int>(Read32(file, 22));
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * rowBytes + x * 3);
    return static_cast<std::uint32_t>(file[at + 2]) << 16 | file[at + 1] << 8 | file[at];
}

} // namespace

TEST(PixelPicture, DrawsNothingOutsideItsOwnColumnsAndRows)
{
    // Three pictures of 4 x 3 in a strip with a spare row below them.
    std::vector<PixelPicture::Colour> strip(12 * 4, 0);
    PixelPicture middle(strip, 12, 4, 4, 3, 0x111111);
    middle.Fill(-5, -5, 20, 20, 0xABCDEF);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(strip[static_cast<std::size_t>(y * 12 + x)], x >= 4 && x < 8 && y < 3 ? 0xABCDEFu : 0u)
                << x << "," << y;
}

TEST(PixelPicture, APictureReachingPastTheStripDrawsOnlyOnIt)
{
    // A strip of one row of 6 pixels: the picture at column 4 is 4 wide,
    // and one at column 2 is 3 rows high.
    std::vector<PixelPicture::Colour> strip(6, 0);
    PixelPicture beyondTheRight(strip, 6, 4, 4, 1, 0);
    beyondTheRight.Fill(0, 0, 3, 0, 0x010101);
    PixelPicture belowTheEnd(strip, 6, 2, 1, 3, 0);
    belowTheEnd.Fill(0, 0, 0, 2, 0x020202);
    EXPECT_EQ(strip, (std::vector<PixelPicture::Colour>{0, 0, 0x020202, 0, 0x010101, 0x010101}));
}

TEST(PixelPicture, LinesReachBothEndsAndBoxesAreOutlinedInInk)
{
    constexpr std::uint32_t ink = 0x202830;
    std::vector<PixelPicture::Colour> strip(8 * 8, 0);
    PixelPicture picture(strip, 8, 0, 8, 8, ink);
    picture.Line(6, 2, 0, 0, 1);
    const std::vector<PixelPicture::Colour> line = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0,
                                                    0, 0, 0, 0, 0, 1, 1, 0};
    EXPECT_EQ(std::vector<PixelPicture::Colour>(strip.begin(), strip.begin() + 24), line);

    picture.Box(2, 4, 4, 6, 5);
    for (int y = 4; y <= 6; ++y)
        for (int x = 2; x <= 4; ++x)
            EXPECT_EQ(strip[static_cast<std::size_t>(y * 8 + x)], x == 3 && y == 5 ? 5u : ink) << x << "," << y;
}

TEST(ToolBarStrip, GivesEachButtonButTheSeparatorsAPictureInTheirOrder)
{
    const UINT buttons[] = {7, 0, 9, 0, 0, 8};
    const std::vector<unsigned char> file =
        ToolBarStripFile(buttons, 6, 0xC0C0C0, 0x202830, [](PixelPicture& picture, UINT command) {
            picture.Dot(static_cast<int>(command), 0, 0xFF0000 + command);
            picture.Dot(16, 14, 0x00FF00); // beyond the picture: left out
        });
    ASSERT_EQ(file.size(), 54u + 15u * 144u);
    EXPECT_EQ(Read32(file, 18), 48u);
    EXPECT_EQ(Read32(file, 22), 15u);
    EXPECT_EQ(Read32(file, 38), 0u); // no resolution
    EXPECT_EQ(PixelOf(file, 7, 0), 0xFF0007u);
    EXPECT_EQ(PixelOf(file, 16 + 9, 0), 0xFF0009u);
    EXPECT_EQ(PixelOf(file, 32 + 8, 0), 0xFF0008u);
    EXPECT_EQ(PixelOf(file, 16, 14), 0xC0C0C0u);
    EXPECT_EQ(PixelOf(file, 47, 14), 0xC0C0C0u);
}

TEST(BitmapFile, RgbPixelsKeepTheirColoursAndRowsArePaddedToFourBytes)
{
    const std::vector<unsigned char> file = RgbBitmapFileBytes(3, 2, {0x010203, 0x040506, 0x070809, 0xA0B0C0, 0, 0}, 2835);
    ASSERT_EQ(file.size(), 54u + 2u * 12u);
    EXPECT_EQ(Read32(file, 2), 78u);
    EXPECT_EQ(Read32(file, 38), 2835u);
    EXPECT_EQ(Read32(file, 42), 2835u);
    // The bottom row first, each pixel blue, green, red, then the padding.
    const std::vector<unsigned char> rows = {0xC0, 0xB0, 0xA0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             3,    2,    1,    6, 5, 4, 9, 8, 7, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(file.begin() + 54, file.end()), rows);
    EXPECT_EQ(BitmapFileBytes(3, 2, {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(0xA0, 0xB0, 0xC0)}), file);
}
