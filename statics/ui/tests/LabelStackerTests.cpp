// The placing of the result curves' labels: where labels do not crowd, each
// stands where stacking it past every earlier label one by one puts it (the
// plain placement below, which looks at all earlier labels after every
// move); where they crowd, every label shown stays inside the figure's
// window and clear of the others.
#include "statics/ui/CLabelStacker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Label = CLabelStacker::Label;
using Window = CLabelStacker::Window;

// The alignment names the edge of the text that sits on the anchor, so TA_BOTTOM puts the text
// above it and TA_LEFT puts it to the right. TA_LEFT and TA_TOP are 0, and TA_CENTER (6) contains
// the bit of TA_RIGHT (2): telling the three apart takes a comparison of the masked value, not a
// test of one bit.
constexpr UINT kAbove = TA_CENTER | TA_BOTTOM;
constexpr UINT kBelow = TA_CENTER | TA_TOP;
constexpr UINT kAfter = TA_LEFT | TA_BOTTOM;
constexpr UINT kBefore = TA_RIGHT | TA_BOTTOM;
constexpr UINT kAfterBelow = TA_LEFT | TA_TOP;

bool Upward(const Label& label)
{
    return (label.align & TA_BOTTOM) != 0;
}

// A label's box: left, right, bottom and top.
struct Box {
    float left;
    float right;
    float bottom;
    float top;
};

// y grows upwards. An upward label has its anchor on the bottom edge, a downward one on the top
// edge: with a line of 10, kAbove at y 10 covers 10 to 20 and kBelow at y -10 covers -20 to -10.
Box BoxOf(const Label& label, float line)
{
    const UINT across = label.align & (TA_LEFT | TA_RIGHT | TA_CENTER);
    const float left = across == TA_LEFT    ? label.x
                       : across == TA_RIGHT ? label.x - label.width
                                            : label.x - 0.5f * label.width;
    const float bottom = Upward(label) ? label.y : label.y - line;
    return Box{left, left + label.width, bottom, bottom + line};
}

bool Overlap(const Box& a, const Box& b)
{
    // The comparisons are strict, so boxes that only touch do not overlap. Otherwise a label moved
    // by exactly one line would still cross the one it was moved off.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Every label tested against every earlier one after every move.
void PlainPlacement(std::vector<Label>& labels, float line, float gap, const Window& window)
{
    // Labels are settled in list order and an earlier one is not moved again, so the order of the
    // input decides which label keeps its place.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& label = labels[i];
        const auto crossed = [&]() -> const Label* {
            for (std::size_t j = 0; j < i; ++j) {
                if (Overlap(BoxOf(label, line), BoxOf(labels[j], line)))
                    return &labels[j];
            }
            return nullptr;
        };
        // Each move goes one line further in the label's own direction, so the loop ends as long
        // as line is above 0. kBelow labels at -10 and -12 with a line of 10 end at -10 and -22:
        // the second keeps its own offset.
        while (crossed())
            label.y += Upward(label) ? line : -line;
        const bool beyond = Upward(label) ? label.y + line > window.top : label.y - line < window.bottom;
        if (!beyond)
            continue;
        // Back to the outermost row inside the window, y 90 for a top of 100 and a line of 10. The
        // label may cross others again there and is then cleared sideways only.
        label.y = Upward(label) ? window.top - line : window.bottom + line;
        // True for centred labels as well, since TA_CENTER contains the bit of TA_RIGHT; only
        // left-aligned labels go to the right.
        const bool leftward = (label.align & TA_RIGHT) != 0;
        for (const Label* other = crossed(); other; other = crossed()) {
            const Box box = BoxOf(label, line);
            const Box covered = BoxOf(*other, line);
            // The shift is measured between box edges, so it suits every alignment: a kAfter label
            // at 500 that meets a box ending at 520 goes to 525 with a gap of 5. Nothing stops it
            // at the window's sides.
            label.x += leftward ? covered.left - gap - box.right : covered.right + gap - box.left;
        }
    }
}

// A small generator of the same numbers on every platform.
class Numbers {
public:
    explicit Numbers(std::uint32_t seed) : m_state(seed) {}
    float Between(float low, float high)
    {
        // Unsigned arithmetic wraps at 32 bits by definition, and the upper 24 bits fit a float
        // exactly, so the sequence follows from the seed alone.
        m_state = m_state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(m_state >> 8) / 16777216.0f;
    }
    UINT Align()
    {
        constexpr UINT kAligns[] = {kAbove, kBelow, kAfter, kBefore, kAfterBelow};
        // The bound of 4.999 keeps the truncated index at 4 or less, the last entry.
        return kAligns[static_cast<std::size_t>(Between(0.0f, 4.999f))];
    }

private:
    std::uint32_t m_state;
};

struct SmallCase {
    const char* name;
    std::vector<Label> labels;
    float line;
    float gap;
    Window window;
};

} // namespace

TEST(LabelStacker, LabelsThatDoNotCrowdStandWhereStackingThemOneByOnePutsThem)
{
    const Window wide{0.0f, 1000.0f, -100.0f, 100.0f};
    std::vector<SmallCase> cases = {
        {"apart", {{100, 10, kAbove, 40}, {300, 10, kAbove, 40}, {500, -10, kBelow, 40}}, 10, 5, wide},
        {"one over the other", {{100, 10, kAbove, 40}, {110, 10, kAbove, 40}, {90, 10, kAbove, 40}}, 10, 5, wide},
        {"one under the other", {{100, -10, kBelow, 40}, {100, -12, kBelow, 30}}, 10, 5, wide},
        {"above and below the axis", {{100, 0, kAbove, 40}, {100, 0, kBelow, 40}, {100, 0, kAbove, 40}}, 10, 5, wide},
        {"beside the support", {{0, 5, kAfter, 40}, {0, 5, kAfter, 40}, {1000, 5, kBefore, 40}, {1000, 5, kBefore, 40}},
         10, 5, wide},
        {"to the side at the top",
         {{500, 80, kAbove, 40}, {500, 80, kAbove, 40}, {500, 80, kAfter, 40}, {500, 80, kBefore, 40}}, 10, 5, wide},
        {"to the side at the bottom", {{500, -80, kBelow, 40}, {500, -80, kAfterBelow, 40}}, 10, 5, wide},
        {"widths apart", {{200, 20, kAbove, 100}, {260, 20, kAbove, 10}, {150, 20, kAbove, 10}}, 10, 5, wide},
    };
    // And labels strewn at random over a wide window.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Numbers numbers(seed);
        // Braced initialisers are evaluated from left to right, so the line is drawn before the
        // gap. Function arguments have no such fixed order and could give other cases on another
        // compiler.
        SmallCase strewn{"strewn", {}, numbers.Between(5.0f, 20.0f), numbers.Between(1.0f, 5.0f), wide};
        const int count = static_cast<int>(numbers.Between(2.0f, 14.0f));
        for (int i = 0; i < count; ++i)
            strewn.labels.push_back(
                {numbers.Between(100.0f, 900.0f), numbers.Between(-60.0f, 60.0f), numbers.Align(),
                 numbers.Between(10.0f, 60.0f)});
        cases.push_back(strewn);
    }
    int compared = 0;
    for (const SmallCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Label> expected = test.labels;
        PlainPlacement(expected, test.line, test.gap, test.window);
        bool inside = true;
        for (const Label& label : expected) {
            const Box box = BoxOf(label, test.line);
            inside = inside && box.left >= test.window.left && box.right <= test.window.right;
        }
        // The plain placement knows no limit sideways, so one label outside makes the whole case
        // useless as an expectation.
        if (!inside)
            continue; // crowded: see below
        ++compared;
        std::vector<Label> placed = test.labels;
        CLabelStacker(test.line, test.gap, test.window).Place(placed);
        ASSERT_EQ(placed.size(), expected.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(placed[i].shown) << i;
            // Compared exactly, not nearly: a stacker that jumps several lines in one
            // multiplication can differ in the last bit from repeated additions.
            EXPECT_EQ(placed[i].x, expected[i].x) << i;
            EXPECT_EQ(placed[i].y, expected[i].y) << i;
            EXPECT_EQ(placed[i].align, expected[i].align) << i;
        }
    }
    // Of 208 cases at least 150 must have been compared, so that the skipping above cannot empty
    // the test.
    EXPECT_GE(compared, 150);
}

TEST(LabelStacker, CrowdedLabelsShownStayInsideTheWindowAndClearOfEachOther)
{
    struct CrowdedCase {
        const char* name;
        int count;
        float from; // where the anchors lie along the beam
        float to;
        float width;
        float line;
        float height; // of the window, either side of the axis
        std::uint32_t seed;
    };
    // Each case has more labels than the window has area for, so some must be hidden. In the
    // first, 500 labels of at least 40 by 10 meet a window of 1000 by 80, which holds 200 at most.
    // The anchors keep a full width from the sides, so each label starts inside.
    const CrowdedCase cases[] = {
        {"all at one point", 500, 500, 500, 80, 10, 40, 1},
        {"a long beam's labels in a report", 6000, 80, 920, 80, 30, 100, 2},
        {"narrow texts in a low window", 3000, 12, 988, 12, 10, 15, 3},
        {"texts of many widths", 2000, 100, 900, 30, 8, 60, 4},
    };
    for (const CrowdedCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Window window{0.0f, 1000.0f, -test.height, test.height};
        Numbers numbers(test.seed);
        std::vector<Label> labels;
        for (int i = 0; i < test.count; ++i) {
            const UINT align = numbers.Align();
            const float width = test.width * numbers.Between(0.5f, 1.0f);
            const float x = numbers.Between(test.from, test.to);
            const float y = numbers.Between(0.0f, test.height - test.line);
            // The sign follows the alignment, so that each label starts on its own side of the
            // axis and grows away from it.
            labels.push_back({x, Upward({0, 0, align, 0}) ? y : -y, align, width});
        }
        CLabelStacker(test.line, 0.1f * test.width, window).Place(labels);
        std::vector<Box> shown;
        for (const Label& label : labels) {
            if (!label.shown)
                continue;
            const Box box = BoxOf(label, test.line);
            EXPECT_GE(box.left, window.left) << label.x;
            EXPECT_LE(box.right, window.right) << label.x;
            EXPECT_GE(box.bottom, window.bottom) << label.y;
            EXPECT_LE(box.top, window.top) << label.y;
            shown.push_back(box);
        }
        // The first label stands at its anchor; more find room beside it.
        EXPECT_TRUE(labels[0].shown);
        // Without a least number shown, hiding nearly everything would pass the checks above.
        EXPECT_GT(shown.size(), 3u);
        int overlaps = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                overlaps += Overlap(shown[i], shown[j]) ? 1 : 0;
        }
        EXPECT_EQ(overlaps, 0);
    }
}
