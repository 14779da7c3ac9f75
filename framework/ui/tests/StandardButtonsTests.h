// Each button of a standard command shows the picture the programs share,
// in its place in the strip; the program's own commands keep their own.
// Run in each program on a fixture of its tests that starts it and names
// its main tool bar:
//     struct Host : ProgramFixture {
//         static constexpr UINT kToolBar = ...;           // the strip's bitmap
//         static std::vector<UINT> Buttons();             // 0 a separator
//         static constexpr PixelPicture::Colour kClear = ..., kInk = ...;
//         static constexpr int kStandardButtons = ...;
//     };
//     INSTANTIATE_TYPED_TEST_SUITE_P(Program, StandardButtons, Host);
#pragma once

#include "framework/ui/PixelPicture.h"
#include "framework/ui/StandardPictures.h"
#include "framework/ui/ToolBarStrip.h"
#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

template <class Host>
class StandardButtons : public Host {};

TYPED_TEST_SUITE_P(StandardButtons);

TYPED_TEST_P(StandardButtons, TheStandardButtonsShowThePicturesTheProgramsShare)
{
    ASSERT_TRUE(this->Start());
    constexpr std::size_t kWidth = kToolBarPictureWidth;
    constexpr std::size_t kHeight = kToolBarPictureHeight;
    std::size_t size = 0;
    const unsigned char* strip = FindBitmapResource(TypeParam::kToolBar, &size);
    ASSERT_NE(strip, nullptr);
    const auto read = [strip](std::size_t at) {
        return static_cast<std::size_t>(strip[at] | strip[at + 1] << 8 | strip[at + 2] << 16);
    };
    const std::size_t width = read(18);
    const std::size_t rowBytes = (width * 3 + 3) & ~std::size_t{3};
    std::size_t picture = 0;
    int standard = 0;
    for (const UINT id : TypeParam::Buttons()) {
        if (id == ID_SEPARATOR)
            continue;
        std::vector<PixelPicture::Colour> pixels(kWidth * kHeight, TypeParam::kClear);
        PixelPicture expected(pixels, static_cast<int>(kWidth), 0, static_cast<int>(kWidth), static_cast<int>(kHeight),
                              TypeParam::kInk);
        const bool shared = DrawStandardCommandPicture(expected, id);
        bool same = true;
        // The file's rows run from the bottom up.
        for (std::size_t y = 0; y < kHeight; ++y)
            for (std::size_t x = 0; x < kWidth; ++x) {
                const unsigned char* bgr = strip + read(10) + (kHeight - 1 - y) * rowBytes + 3 * (kWidth * picture + x);
                same = same && (bgr[0] | bgr[1] << 8 | bgr[2] << 16) == static_cast<int>(pixels[y * kWidth + x]);
            }
        EXPECT_EQ(same, shared) << id;
        standard += shared ? 1 : 0;
        ++picture;
    }
    EXPECT_EQ(picture * kWidth, width);
    EXPECT_EQ(standard, TypeParam::kStandardButtons);
}

REGISTER_TYPED_TEST_SUITE_P(StandardButtons, TheStandardButtonsShowThePicturesTheProgramsShare);
