// Rectangles whose numbers span more than an int: their sizes and centres
// are worked out without overflow.
#include "platform/base/CRect.h"

#include <gtest/gtest.h>

#include <climits>

// Puts a table of rectangles through the size, centre and emptiness checks. Sizes beyond an int
// stop at its limits: INT_MIN to INT_MAX spans 4294967295 and gives INT_MAX, the reverse gives
// INT_MIN. Centres drop the half: -1 / 2 becomes 0.
TEST(Rectangles, SizesAndCentresHoldAnySpan)
{
    const struct {
        CRect rect;
        int width;
        int height;
        CPoint centre;
    } cases[] = {
        {CRect(10, 20, 110, 70), 100, 50, CPoint(60, 45)},
        {CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), INT_MAX, INT_MAX, CPoint(0, 0)},
        {CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN), INT_MIN, INT_MIN, CPoint(0, 0)},
        {CRect(-2000000000, 0, 2000000000, 1), INT_MAX, 1, CPoint(0, 0)},
        {CRect(INT_MAX - 1, INT_MAX - 3, INT_MAX, INT_MAX), 1, 3, CPoint(INT_MAX - 1, INT_MAX - 2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect.Width(), c.width) << c.rect.left << ".." << c.rect.right;
        EXPECT_EQ(c.rect.Height(), c.height) << c.rect.top << ".." << c.rect.bottom;
        EXPECT_EQ(c.rect.Size(), CSize(c.width, c.height));
        EXPECT_EQ(c.rect.CenterPoint(), c.centre) << c.rect.left << ".." << c.rect.right;
        // A reversed rectangle counts as empty too, since its sizes stay negative.
        EXPECT_EQ(c.rect.IsRectEmpty(), c.width <= 0 || c.height <= 0);
    }
}
