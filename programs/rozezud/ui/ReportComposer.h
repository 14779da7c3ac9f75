// The pages of the table pane: one table (modes 1 to 5) or the two-page
// report (mode 6) with its heading, its tables and the element's pictures,
// composed of drawing objects that live for one drawing of the page.
//
// Coordinates are twips with y growing upward: the text box's top is its
// larger y, and a place f down the box lies at top - trunc(f (top - bottom)).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/GdiTypes.h"

#include <vector>

class CDC;
class CDiskDoc;

// The fonts of the table pane: titles, lines and the report heading.
struct ReportFonts {
    const LOGFONT* title = nullptr;
    const LOGFONT* line = nullptr;
    const LOGFONT* heading = nullptr;
};

// A picture of a report page and its box.
struct ReportPicture {
    enum Kind {
        Geometry,
        Loads,
        PrimaryReinforcement,
        SecondaryReinforcement,
        StrutAndTie,
        FrameGeometry,
        FrameLoads,
        FrameReinforcement,
        FrameStressPicture
    };
    Kind kind;
    RECT box;
};

class CReportComposer {
public:
    static constexpr int kReportMode = 6;

    // Draws one page of the mode on the context; answers the number of pages
    // of the mode and leaves the text of a single table (or the report's
    // material table on page 1) in table. The pictures drawn from results
    // are left out while the document has no results of its input (the
    // tables then say so).
    static int ComposePage(const CDiskDoc* doc, int mode, const RECT& textBox, CDC* dc, int page,
                           const ReportFonts& fonts, CString& table);

    // The corbel pictures of a report page, in the order they are drawn.
    static std::vector<ReportPicture> CorbelPictures(const RECT& textBox, int page);
    // The frame-corner pictures of a report page, in the order they are drawn.
    static std::vector<ReportPicture> FrameCornerPictures(const RECT& textBox, int page);
};
