// Number texts and the offset lines of the corbel underside.
#include "programs/rozezud/model/CKonsDoc.h"
#include "programs/rozezud/model/CorbelOffsetLine.h"
#include "programs/rozezud/model/NumberText.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

// Values below 0.001 would print as zeros, so they switch to an exponent form that has two
// decimals and a three-digit exponent whatever number of decimals was asked for: 0.000999 with 0
// decimals gives 9.99E-004. 0.001 itself is already in fixed form, and values as small as 1e-9
// count as zero and print as such.
TEST(NumberText, DoubleToTextSmallValuesInExponentForm)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.00015, 2, "1.50E-004"},  {-0.0005, 1, "-5.00E-004"}, {0.000999, 0, "9.99E-004"},
        {0.001, 2, "0.00"},         {1e-10, 2, "0.00"},         {1e-9, 3, "0.000"},
        {0, 3, "0.000"},            {1234.5678, 1, "1234.6"},   {406.3446, 0, "406"},
        {1186.52, 0, "1187"},       {31.0, 3, "31.000"},        {-12.75, 1, "-12.8"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(DoubleToText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// Reading stops at the first character that does not fit and keeps what came before, so trailing
// units and a second comma are dropped: 1,2,3 gives 1.2. A text with no number at its start gives
// 0, which the caller cannot tell from a typed 0.
TEST(NumberText, TextToDoubleTakesTheDecimalComma)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"2,5", 2.5}, {"2.5", 2.5}, {" 7,25 mm", 7.25}, {"1,2,3", 1.2}, {",5", 0},
                 {"abc", 0},   {"", 0},      {"-3,5e2", -350}, {"12abc", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToDouble(c.text), c.value) << c.text;
    EXPECT_STREQ(IntToText(-3), "-3");
    EXPECT_STREQ(IntToText(0), "0");
}

// Stricter than TextToDouble: 12abc gives 12 there but is not a number here. Unfinished is kept
// apart for texts that more typing can still complete, such as a lone sign or 1e, while the space
// after 1e already rules that out.
TEST(NumberText, ATypedTextIsANumberOnlyWhenAllOfItIs)
{
    const struct {
        const char* text;
        TypedNumber kind;
        double value; // for a number
    } cases[] = {
        {"12", TypedNumber::number, 12},         {" 12,5 ", TypedNumber::number, 12.5},
        {"-3,5e2", TypedNumber::number, -350},   {"+.5", TypedNumber::number, 0.5},
        {"1.", TypedNumber::number, 1},          {"1,", TypedNumber::number, 1},
        {"1.50E-004", TypedNumber::number, 0.00015}, {" ,5", TypedNumber::number, 0.5},
        {"", TypedNumber::unfinished, 0},        {"  ", TypedNumber::unfinished, 0},
        {"-", TypedNumber::unfinished, 0},       {"+", TypedNumber::unfinished, 0},
        {".", TypedNumber::unfinished, 0},       {"-,", TypedNumber::unfinished, 0},
        {"1e", TypedNumber::unfinished, 0},      {"2,5E-", TypedNumber::unfinished, 0},
        {"abc", TypedNumber::notANumber, 0},     {"12abc", TypedNumber::notANumber, 0},
        {"7,25 mm", TypedNumber::notANumber, 0}, {"1,2,3", TypedNumber::notANumber, 0},
        {",5", TypedNumber::notANumber, 0},      {"inf", TypedNumber::notANumber, 0},
        {"-infinity", TypedNumber::notANumber, 0}, {"nan", TypedNumber::notANumber, 0},
        {"0x1A", TypedNumber::notANumber, 0},    {"1e5x", TypedNumber::notANumber, 0},
        {"1 2", TypedNumber::notANumber, 0},     {"e5", TypedNumber::notANumber, 0},
        {"1e ", TypedNumber::notANumber, 0},     {"--1", TypedNumber::notANumber, 0},
    };
    for (const auto& c : cases) {
        // A start value no case expects, so a number that was recognised but not stored fails the
        // comparison below.
        double value = -99;
        EXPECT_EQ(ReadTypedNumber(c.text, value), c.kind) << c.text;
        if (c.kind == TypedNumber::number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // Too large for a double: a number, infinite, for the range to refuse.
    double huge = 0;
    // 1e400 lies above the largest double, about 1.8e308.
    EXPECT_EQ(ReadTypedNumber("1e400", huge), TypedNumber::number);
    EXPECT_TRUE(std::isinf(huge));
}

TEST(NumberText, OffsetLinesOfASlopedUnderside)
{
    CKonsDoc corbel;
    corbel.h = 600;
    corbel.h1 = 300;
    corbel.l = 400; // rise 300, underside 500

    EXPECT_DOUBLE_EQ(CorbelOffsetLineHeightAt(0, 0, corbel), 600);
    EXPECT_DOUBLE_EQ(CorbelOffsetLineHeightAt(400, 0, corbel), 300);
    // The underside drops 300 over 400, so at 200 it stands at 600 - 150 = 450. The offset of 50
    // is square to the slope, which makes it 50 * 500 / 400 = 62.5 measured vertically, and 450 -
    // 62.5 = 387.5.
    EXPECT_DOUBLE_EQ(CorbelOffsetLineHeightAt(200, 50, corbel), 387.5);
    // Positions outside 0 to l give 0.
    EXPECT_EQ(CorbelOffsetLineHeightAt(-1, 50, corbel), 0);
    EXPECT_EQ(CorbelOffsetLineHeightAt(401, 50, corbel), 0);

    // Up to the height h1 the offset is taken from the vertical front face: 400 - 50 = 350.
    EXPECT_DOUBLE_EQ(CorbelOffsetLineDistanceAt(300, 50, corbel), 350);
    EXPECT_DOUBLE_EQ(CorbelOffsetLineDistanceAt(100, 50, corbel), 350);
    // Above h1 the sloped line decides: (600 - 62.5 - 450) / 0.75 = 116.667. The remainder is what
    // is left of l, 400 - 116.667 = 283.333.
    EXPECT_NEAR(CorbelOffsetLineDistanceAt(450, 50, corbel), 116.667, 0.0005);
    EXPECT_NEAR(CorbelOffsetLineRemainderAt(450, 50, corbel), 283.333, 0.0005);
    EXPECT_DOUBLE_EQ(CorbelOffsetLineRemainderAt(200, 50, corbel), 50);
    EXPECT_EQ(CorbelOffsetLineDistanceAt(650, 50, corbel), 0);
    EXPECT_EQ(CorbelOffsetLineRemainderAt(650, 50, corbel), 0);
    EXPECT_EQ(CorbelOffsetLineDistanceAt(-1, 50, corbel), 0);
}

TEST(NumberText, OffsetLinesOfALevelUnderside)
{
    CKonsDoc corbel;
    corbel.h = 500;
    corbel.h1 = 500;
    corbel.l = 300;
    // Without a slope the position does not matter, not even outside the corbel, where the sloped
    // case gives 0. The height is 500 - 40 = 460 and the distance 300 - 40 = 260, and nothing
    // remains.
    for (double at : {-100.0, 0.0, 150.0, 450.0, 900.0}) {
        EXPECT_EQ(CorbelOffsetLineHeightAt(at, 40, corbel), 460);
        EXPECT_EQ(CorbelOffsetLineDistanceAt(at, 40, corbel), 260);
        EXPECT_EQ(CorbelOffsetLineRemainderAt(at, 40, corbel), 0);
    }
}
