// Whatever sizes a document holds, the drawings hand the device context
// coordinates within its space: no overflow, no garbage from a number that
// is no number.
#include "programs/rozezud/ui/DeviceUnits.h"
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Checks the conversion from double to device units by itself, then through the drawings that
// depend on it. The first test feeds DeviceUnits single values; the second spoils one part of a
// new document at a time, draws its pictures on a recording context and looks at the numbers that
// were recorded. The cases share nothing: each has its own document and context.
TEST(DeviceUnits, DoublesBecomeWholeUnitsWithinTheDeviceSpace)
{
    // Conversion cuts toward zero, so -12.9 gives -12 and not -13. The last case sits just inside
    // the limit and is cut, not clamped: 134217727.5 gives 134217727, one below the limit. NaN
    // needs a case because it compares false with both limits.
    const struct {
        double value;
        int units;
    } cases[] = {
        {12.9, 12},       {-12.9, -12},     {0, 0},
        {1e20, kDeviceUnitsLimit},          {-1e20, -kDeviceUnitsLimit},
        {HUGE_VAL, kDeviceUnitsLimit},      {-HUGE_VAL, -kDeviceUnitsLimit},
        {std::nan(""), 0}, {1e-38, 0},      {134217727.5, kDeviceUnitsLimit - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceUnits(c.value), c.units) << c.value;
}

// Corbels and frame corners as a typed infinity or 1e20, or a file, once
// made them: every call of every picture keeps its numbers within a few
// times the device space.
TEST(DeviceUnits, EveryPictureOfAnAbsurdElementStaysInTheDeviceSpace)
{
    const double inf = HUGE_VAL;
    const struct {
        const char* what;
        int elementType;
        std::function<void(CDiskDoc&)> spoil;
    } cases[] = {
        {"h infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->h = inf; }},
        {"l infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->l = inf; }},
        {"b infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->b = inf; }},
        {"t infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->t = inf; }},
        {"ls infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->ls = inf; }},
        {"l1 1e20", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->l1 = 1e20; }},
        {"l2 1e20", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->l2 = 1e20; }},
        {"a 1e20", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->a = 1e20; }},
        {"e 1e20", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->e = 1e20; }},
        {"a infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->a = inf; }},
        {"e infinite", ELEMENT_CORBEL, [&](CDiskDoc& d) { d.GetKonsDoc()->e = inf; }},
        {"F 1e300", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetKonsDoc()->F = 1e300; }},
        {"sizes 1e-38 mm", ELEMENT_CORBEL,
         [](CDiskDoc& d) {
             CKonsDoc& k = *d.GetKonsDoc();
             // These sizes are not zero, so a check for zero lets them pass, yet dividing by one
             // gives an immense scale: 500 / 1e-38 = 5e40.
             k.h = k.h1 = k.l = k.b = k.t = k.l1 = k.l2 = k.ls = 1e-38;
         }},
        {"text scale 4e298", ELEMENT_CORBEL, [](CDiskDoc& d) { d.m_dTextScale = 4e298; }},
        {"bar -12", ELEMENT_CORBEL, [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = -12; }},
        {"hx infinite", ELEMENT_FRAME_CORNER, [&](CDiskDoc& d) { d.GetRammeDoc()->hx = inf; }},
        {"b 1e20", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->b = 1e20; }},
        {"hy 1e20", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->hy = 1e20; }},
        {"M1 1e300", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetRammeDoc()->M1 = 1e300; }},
        {"sizes 1e-38 mm", ELEMENT_FRAME_CORNER,
         [](CDiskDoc& d) {
             CRammeDoc& r = *d.GetRammeDoc();
             r.b = r.bs = r.hx = r.hy = 1e-38;
         }},
        {"text scale 4e298", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.m_dTextScale = 4e298; }},
        {"bar -12", ELEMENT_FRAME_CORNER, [](CDiskDoc& d) { d.GetOptions().PrimaryDiameter = -12; }},
    };
    // Sums of clamped units may pass the limit itself: two at 134217728 make 268435456, still
    // below this bound of 536870912, which fits a 32-bit long.
    const long bound = 4L * kDeviceUnitsLimit;
    for (const auto& c : cases) {
        // The element type is needed here, since names such as "bar -12" occur for both elements.
        SCOPED_TRACE(testing::Message() << c.what << ", element " << c.elementType);
        CDiskDoc doc;
        doc.m_nElementType = c.elementType;
        c.spoil(doc);
        CRecordingDC dc;
        DrawEveryPicture(doc, dc);
        // Without any calls the count below would be 0 and prove nothing.
        ASSERT_FALSE(dc.GetCalls().empty());
        int outside = 0;
        for (const CDCCall& call : dc.GetCalls()) {
            for (long arg : call.args)
                outside += arg > bound || arg < -bound ? 1 : 0;
        }
        EXPECT_EQ(outside, 0);
    }
}
