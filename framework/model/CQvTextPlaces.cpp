/*
 * Keeps a figure's texts apart by testing the box of a new text against the boxes recorded
 * earlier. Place measures the text, tries candidates from BoxAt with IsFree and records the one it
 * settles on, so texts placed first get the better spots. Remember keeps a separate list that has
 * no effect on placement.
 */
#include "framework/model/CQvTextPlaces.h"

#include "framework/model/CQvDrawing.h"
#include "platform/base/GdiTypes.h"

#include <initializer_list>

namespace {

// The room kept between two texts, as a share of a line.
constexpr double kGap = 0.2;

} // namespace

CQvTextPlaces::Box CQvTextPlaces::BoxAt(double x, double y, double length, double height, UINT align)
{
    Box box;
    // TA_CENTER contains the TA_RIGHT bit, so the masked value is compared whole, not bit by bit.
    switch (align & (TA_LEFT | TA_RIGHT | TA_CENTER)) {
    case TA_RIGHT:
        box.left = x - length;
        break;
    case TA_CENTER:
        box.left = x - length / 2.0;
        break;
    default:
        box.left = x;
        break;
    }
    box.right = box.left + length;
    box.top = (align & TA_BOTTOM) ? y + height : y;
    box.bottom = box.top - height;
    return box;
}

bool CQvTextPlaces::IsFree(const Box& box, double gap) const
{
    for (const Box& taken : m_taken) {
        // Strict comparisons let boxes that merely touch pass when the gap is 0.
        if (box.left - gap < taken.right && taken.left < box.right + gap && box.bottom - gap < taken.top &&
            taken.bottom < box.top + gap)
            return false;
    }
    return true;
}

bool CQvTextPlaces::Remember(double x, double y, const char* text)
{
    const std::string written = text ? text : "";
    for (const Written& w : m_written) {
        if (w.x == x && w.y == y && w.text == written)
            return false;
    }
    m_written.push_back({x, y, written});
    return true;
}

CQvTextPlaces::Placement CQvTextPlaces::Place(CQvDrawing& drawing, double x, double y, const char* text,
                                              std::initializer_list<UINT> aligns)
{
    const UINT first = aligns.size() > 0 ? *aligns.begin() : TA_LEFT | TA_TOP;
    const double length = drawing.TextModelLength(text);
    const double height = drawing.TextModelHeight();
    // The negated tests also catch NaN. No box is recorded here, so later texts ignore this one.
    if (!(length > 0.0) || !(height > 0.0))
        return {x, y, first};
    // Clear of the others by the gap where it can be, else merely not over
    // them; at the point first, then a line away from it.
    for (const double gap : {kGap * height, 0.0}) {
        // With height 10 and TA_TOP at y 100, gap 2 is tried at 100 and 90 before gap 0 at 100.
        for (const double away : {0.0, height}) {
            for (const UINT align : aligns) {
                const double atY = (align & TA_BOTTOM) ? y + away : y - away;
                const Box box = BoxAt(x, atY, length, height, align);
                if (IsFree(box, gap)) {
                    Take(box);
                    return {x, atY, align};
                }
            }
        }
    }
    Take(BoxAt(x, y, length, height, first));
    return {x, y, first};
}
