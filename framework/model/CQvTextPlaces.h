// The places that the texts of a figure take, in its world units (y
// upwards): a text written later goes where none stands yet. Its places
// come from the surface's own measure of a text (length and height of a
// line of its labels); a surface that cannot tell leaves every text where
// its writer puts it.
#pragma once

#include "platform/base/WinTypes.h"

#include <initializer_list>
#include <string>
#include <vector>

class CQvDrawing;

class CQvTextPlaces {
public:
    struct Box {
        double left = 0.0;
        double bottom = 0.0;
        double right = 0.0;
        double top = 0.0;
    };

    // The box of a text of the length and height written at (x, y) with
    // the alignment (TA_LEFT, TA_CENTER or TA_RIGHT with TA_TOP or
    // TA_BOTTOM).
    static Box BoxAt(double x, double y, double length, double height, UINT align);

    void Take(const Box& box) { m_taken.push_back(box); }
    // Whether the box keeps the gap from every box taken.
    bool IsFree(const Box& box, double gap = 0.0) const;
    // Notes that the text is written at the point; false when it was
    // already (the same text at the same point needs no second writing).
    bool Remember(double x, double y, const char* text);

    // Where a text goes near a point: the point it is written at and its
    // alignment there.
    struct Placement {
        double x;
        double y;
        UINT align;
    };
    // The place of a text written near (x, y) on the surface: at the point
    // with the first of the alignments, or a line further away from it
    // (further down for a text hanging under the point, up for one standing
    // over it), whichever first takes no place already taken nor comes
    // closer to one than a fifth of a line; else the first that takes
    // none; else the point with the first alignment (so also when the
    // surface cannot measure its texts). The place is taken.
    Placement Place(CQvDrawing& drawing, double x, double y, const char* text, std::initializer_list<UINT> aligns);

private:
    struct Written {
        double x;
        double y;
        std::string text;
    };
    std::vector<Box> m_taken;
    std::vector<Written> m_written;
};
