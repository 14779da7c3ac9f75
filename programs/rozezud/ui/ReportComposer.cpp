/*
 * Composes a page of the table pane, either a single table or a page of the report. ComposePage is
 * the entry: it gets the texts from the document, draws them through CDrawText and, in the report,
 * draws the heading before them and the pictures after them. The picture lists only pair a kind
 * with a box; DrawPicture turns each pair into a drawing object that lives for that one call. All
 * positions are fractions of the text box passed in, so heading, texts and pictures share one
 * frame.
 */
#include "programs/rozezud/ui/ReportComposer.h"
#include "programs/rozezud/ui/DeviceUnits.h"
#include "programs/rozezud/ui/CDrawForce.h"
#include "programs/rozezud/ui/CDrawGeo.h"
#include "programs/rozezud/ui/CDrawGeoFrame.h"
#include "programs/rozezud/ui/CDrawRammeForce.h"
#include "programs/rozezud/ui/CDrawRammeReinfr.h"
#include "programs/rozezud/ui/CDrawReinfr.h"
#include "programs/rozezud/ui/CDrawStressFRamme.h"
#include "programs/rozezud/ui/CDrawStressField.h"
#include "programs/rozezud/ui/CDrawText.h"
#include "programs/rozezud/ui/CHeading.h"

#include "programs/rozezud/model/CDiskDoc.h"

namespace {

// The y of the place f down the box.
int Down(const RECT& box, double f)
{
    // Top minus bottom is positive because y grows upward, and going down subtracts. With top
    // 15000 and bottom 1000, f = 0.25 gives 15000 - 3500 = 11500.
    const int H = box.top - box.bottom;
    return box.top - DeviceUnits(f * H);
}

void DrawTexts(const RECT& box, CDC* dc, const ReportFonts& fonts, const CString& table,
               const CString (&texts)[CDrawText::kTexts])
{
    // The texts start 7 percent down the box, below the top edge from which the heading is laid
    // out.
    const int y = Down(box, 0.07);
    CDrawText text(box.left, y, table, CReportComposer::kReportMode);
    text.Update(fonts.title, fonts.line);
    text.SetContent(box.left, y, CReportComposer::kReportMode, texts);
    text.DrawOn(dc);
}

// The pictures drawn from the results of the calculation.
bool ShowsResults(ReportPicture::Kind kind)
{
    switch (kind) {
    case ReportPicture::Geometry:
    case ReportPicture::Loads:
    case ReportPicture::FrameGeometry:
        return false;
    // A kind not listed above counts as drawn from results, so a new input-only picture must be
    // added to the cases or it vanishes while there are no results.
    default:
        return true;
    }
}

void DrawPicture(const ReportPicture& picture, const CDiskDoc* doc, CDC* dc)
{
    // No picture shows results that are not those of the input.
    if (ShowsResults(picture.kind) && !doc->HasResults())
        return;
    switch (picture.kind) {
    case ReportPicture::Geometry: {
        CDrawGeor geometry(picture.box, doc);
        geometry.DrawOn(dc);
        break;
    }
    case ReportPicture::Loads: {
        CDrawForcer loads(picture.box, doc);
        loads.DrawOn(dc);
        break;
    }
    case ReportPicture::PrimaryReinforcement:
    case ReportPicture::SecondaryReinforcement: {
        CDrawReinfr reinforcement(picture.box, doc);
        const RECT& b = picture.box;
        // The same class draws both views; the last argument selects 1 for the primary bars and 2
        // for the secondary ones.
        reinforcement.Update(b.left, b.top, b.right, b.bottom,
                             picture.kind == ReportPicture::PrimaryReinforcement ? 1 : 2);
        reinforcement.DrawOn(dc);
        break;
    }
    case ReportPicture::StrutAndTie: {
        CDrawStressField model(picture.box, doc);
        model.DrawOn(dc);
        break;
    }
    case ReportPicture::FrameGeometry: {
        CDrawGeoFramer geometry(picture.box, doc);
        geometry.DrawOn(dc);
        break;
    }
    case ReportPicture::FrameLoads: {
        CDrawRammeForcer loads(picture.box, doc);
        loads.DrawOn(dc);
        break;
    }
    case ReportPicture::FrameReinforcement: {
        const RECT& b = picture.box;
        CDrawRammeReinfr reinforcement(b.left, b.top, b.right, b.bottom, doc);
        reinforcement.DrawOn(dc);
        break;
    }
    case ReportPicture::FrameStressPicture: {
        const RECT& b = picture.box;
        CDrawStressFRamme field(b.left, b.top, b.right, b.bottom, doc);
        field.DrawOn(dc);
        break;
    }
    }
}

} // namespace

std::vector<ReportPicture> CReportComposer::CorbelPictures(const RECT& b, int page)
{
    // The middle is taken from both edges, whereas right(f) is a fraction of the right edge's
    // coordinate alone and not of the box's width. With edges 1000 and 11000 the middle is 6000.
    const int middle = DeviceUnits(0.5 * (b.left + b.right));
    auto right = [&](double f) { return DeviceUnits(f * b.right); };
    if (page == 1)
        return {
            {ReportPicture::Geometry, RECT{middle, Down(b, 0.08), b.right, Down(b, 0.28)}},
            {ReportPicture::Loads, RECT{middle, Down(b, 0.3), b.right, Down(b, 0.5)}},
            {ReportPicture::PrimaryReinforcement, RECT{right(0.7), Down(b, 0.55), right(0.95), Down(b, 0.85)}},
        };
    if (page == 2)
        return {
            {ReportPicture::SecondaryReinforcement, RECT{right(0.65), Down(b, 0.1), right(0.9), Down(b, 0.4)}},
            {ReportPicture::StrutAndTie, RECT{right(0.1), Down(b, 0.6), right(0.7), Down(b, 0.95)}},
        };
    // Pages other than 1 and 2 have no pictures, and the caller's loop then does nothing.
    return {};
}

std::vector<ReportPicture> CReportComposer::FrameCornerPictures(const RECT& b, int page)
{
    // Here f multiplies the sum of the edges, so 0.5 is the centre: edges 1000 and 11000 give
    // 6000, and 0.55 gives 6600.
    auto middle = [&](double f) { return DeviceUnits(f * (b.left + b.right)); };
    // The boxes overlap in height: the loads start at 0.25 while the geometry ends at 0.28, and
    // the reinforcement starts at 0.55 while the loads end at 0.6. The order of the list therefore
    // decides what lies on top.
    if (page == 1)
        return {
            {ReportPicture::FrameGeometry, RECT{middle(0.55), Down(b, 0.08), b.right, Down(b, 0.28)}},
            {ReportPicture::FrameLoads, RECT{middle(0.52), Down(b, 0.25), b.right, Down(b, 0.6)}},
            {ReportPicture::FrameReinforcement, RECT{middle(0.53), Down(b, 0.55), b.right, Down(b, 0.9)}},
        };
    auto right = [&](double f) { return DeviceUnits(f * b.right); };
    if (page == 2)
        return {{ReportPicture::FrameStressPicture, RECT{right(0.2), Down(b, 0.45), right(0.8), Down(b, 0.95)}}};
    return {};
}

int CReportComposer::ComposePage(const CDiskDoc* doc, int mode, const RECT& box, CDC* dc, int page,
                                 const ReportFonts& fonts, CString& table)
{
    // Cleared before anything can return, so the caller never keeps the text of an earlier page;
    // it stays empty without a document, for an unknown mode and on page 2 of the report.
    table.Empty();
    if (!doc)
        return 0;
    // Each mode other than the report counts as one page and ignores the page number. Its table
    // starts at the very top of the box, since no heading is drawn.
    if (mode != kReportMode) {
        switch (mode) {
        case 1: doc->GeometryTable(table); break;
        case 2: doc->MaterialTable(table); break;
        case 3: doc->LoadTable(table); break;
        case 4: doc->ReinforcementTables(table); break;
        case 5: doc->ConcreteTable(table); break;
        default: break;
        }
        CDrawText text(box.left, box.top, table, mode);
        text.Update(fonts.title, fonts.line);
        text.DrawOn(dc);
        return 1;
    }

    CHeading heading(box.left, box.top, box.right, box.bottom, 2);
    heading.Update(box.left, box.top, box.right, box.bottom, page);
    heading.SetTexts(doc->m_strProject, doc->m_strDoneBy);
    heading.SetTextFont(fonts.heading);
    heading.DrawOn(dc);

    if (page == 1) {
        CString geometry, loads, primary, secondary, unused;
        // The call fills six strings, but only four are printed on this page. The material text
        // goes straight into the caller's table.
        doc->ReportPage1Tables(table, geometry, loads, primary, secondary, unused);
        const CString texts[CDrawText::kTexts] = {table, geometry, loads, primary, "", ""};
        DrawTexts(box, dc, fonts, table, texts);
    } else if (page == 2) {
        CString secondary, concrete;
        doc->ReportPage2Tables(secondary, concrete);
        const CString texts[CDrawText::kTexts] = {secondary, concrete, "", "", "", ""};
        DrawTexts(box, dc, fonts, table, texts);
    }
    // Drawn after the texts, so a picture lies over any text it meets. An element of another type
    // gets heading and tables only.
    if (doc->m_nElementType == ELEMENT_CORBEL)
        for (const ReportPicture& picture : CorbelPictures(box, page))
            DrawPicture(picture, doc, dc);
    else if (doc->m_nElementType == ELEMENT_FRAME_CORNER)
        for (const ReportPicture& picture : FrameCornerPictures(box, page))
            DrawPicture(picture, doc, dc);
    // The count is for the whole report, whichever page was drawn.
    return 2;
}
