// The icon of a program's documents: the sheet of paper, its folded
// corner, then the program's drawing on it, whole even when it is
// registered while the program starts.
#include "platform/app/IconResource.h"

#include <gtest/gtest.h>

#include <string>

const float kIconMark[] = {15, 20, 33, 36};

// Registered while the program starts, before the icon's own line: the
// icon must be whole already, whichever file registers it.
extern const DocumentIcon kStartIcon;
const bool kStartIconRegistered = (RegisterIconResource(951, kStartIcon), true);
constexpr DocumentIcon kStartIcon = {{IconShape::Rectangle, RGB(30, 90, 160), CLR_INVALID, 0, kIconMark, 4, 0.5f},
                                     {IconShape::Ellipse, RGB(200, 40, 40), CLR_INVALID, 0, kIconMark, 4, 0}};

TEST(IconResource, ADocumentsIconIsTheSheetAndItsFoldedCornerUnderTheDrawing)
{
    ASSERT_TRUE(kStartIconRegistered);
    const IconResource* registered = FindIconResource(951);
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->count, 4u);
    EXPECT_EQ(IconSvgText(*registered),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" viewBox=\"0 0 48 48\">\n"
              "  <polygon points=\"9,3 30,3 39,12 39,45 9,45\" fill=\"#ffffff\" stroke=\"#5a5a5a\" stroke-width=\"1.5\""
              " stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n"
              "  <polygon points=\"30,3 30,12 39,12\" fill=\"#d7d7d7\" stroke=\"#5a5a5a\" stroke-width=\"1\""
              " stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n"
              "  <rect x=\"15\" y=\"20\" width=\"18\" height=\"16\" rx=\"0.5\" fill=\"#1e5aa0\" stroke=\"none\"/>\n"
              "  <ellipse cx=\"24\" cy=\"28\" rx=\"9\" ry=\"8\" fill=\"#c82828\" stroke=\"none\"/>\n"
              "</svg>\n");
}
