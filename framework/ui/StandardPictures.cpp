/*
 * Paints small tool bar pictures from lines, boxes, fills and dots at fixed pixel positions.
 * DrawStandardCommandPicture chooses the drawing for a command id and reports whether it had one;
 * the table picture has no command id there and must be called directly. Nothing is kept between
 * calls: a function paints straight into the picture it is given, so the order of its steps
 * decides which shape lies in front.
 */
#include "framework/ui/StandardPictures.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"

void DrawPagePicture(PixelPicture& p)
{
    p.Box(3, 1, 12, 13, standard_pictures::kPaper);
}

void DrawOpenPicture(PixelPicture& p)
{
    p.Box(1, 5, 10, 12, standard_pictures::kYellow);
    p.Line(4, 12, 7, 7, p.Ink());
    p.Line(7, 7, 15, 7, p.Ink());
    p.Line(15, 7, 12, 12, p.Ink());
}

void DrawSavePicture(PixelPicture& p)
{
    p.Box(1, 1, 14, 13, standard_pictures::kBlue);
    p.Fill(4, 2, 11, 6, standard_pictures::kPaper);
    p.Fill(4, 9, 11, 13, standard_pictures::kGrey);
}

void DrawPrintPicture(PixelPicture& p)
{
    p.Box(4, 1, 11, 6, standard_pictures::kPaper);
    p.Box(1, 6, 14, 11, standard_pictures::kGrey);
    // Painted after the grey body, so that the sheet coming out covers the body's rows 10 and 11.
    p.Box(4, 10, 11, 14, standard_pictures::kPaper);
}

void DrawCutPicture(PixelPicture& p)
{
    p.Line(4, 1, 9, 9, p.Ink());
    p.Line(11, 1, 6, 9, p.Ink());
    p.Frame(2, 9, 6, 13, p.Ink());
    p.Frame(9, 9, 13, 13, p.Ink());
}

void DrawCopyPicture(PixelPicture& p)
{
    p.Box(1, 1, 9, 10, standard_pictures::kPaper);
    // Has to follow the first page: it covers that page's lower right corner, from column 6 and
    // row 4.
    p.Box(6, 4, 14, 13, standard_pictures::kPaper);
}

void DrawPastePicture(PixelPicture& p)
{
    p.Box(1, 2, 10, 13, standard_pictures::kYellow);
    p.Fill(4, 1, 7, 3, standard_pictures::kGrey);
    p.Box(7, 6, 14, 14, standard_pictures::kPaper);
}

namespace {

// The arrow turning back to the left, or its mirror image on to the right.
void DrawTurnArrow(PixelPicture& p, bool back)
{
    // Mirrors a column within the 16 pixels of width: 15 - v sends 2 to 13 and 11 to 4, so one set
    // of lines serves both directions.
    const auto x = [back](int v) { return back ? v : 15 - v; };
    p.Line(x(2), 6, x(11), 6, standard_pictures::kBlue);
    p.Line(x(11), 6, x(13), 9, standard_pictures::kBlue);
    p.Line(x(13), 9, x(13), 12, standard_pictures::kBlue);
    p.Line(x(2), 6, x(5), 3, standard_pictures::kBlue);
    p.Line(x(2), 6, x(5), 9, standard_pictures::kBlue);
}

} // namespace

void DrawUndoPicture(PixelPicture& p)
{
    DrawTurnArrow(p, true);
}

void DrawRedoPicture(PixelPicture& p)
{
    DrawTurnArrow(p, false);
}

void DrawCalculatorPicture(PixelPicture& p)
{
    p.Box(3, 1, 12, 13, 0xD8D8D0);
    p.Fill(5, 3, 10, 5, standard_pictures::kGreen);
    // y takes 7, 9 and 11 and x takes 5, 7 and 9, which makes nine keys.
    for (int y = 7; y <= 11; y += 2)
        for (int x = 5; x <= 10; x += 2)
            p.Dot(x, y, p.Ink());
}

void DrawTablePicture(PixelPicture& p, PixelPicture::Colour heading)
{
    p.Box(1, 2, 14, 12, standard_pictures::kPaper);
    p.Fill(2, 3, 13, 4, heading);
    for (int y = 6; y <= 10; y += 2)
        p.Line(2, y, 13, y, standard_pictures::kGrey);
}

void DrawMagnifierPicture(PixelPicture& p)
{
    // The two arrays are read in pairs and must both keep the 16 entries the loop counts: a ring
    // around (6, 6), from (6, 2) at the top through (10, 6) and (6, 10) to (2, 6).
    const int xs[] = {6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2, 2, 2, 3, 4};
    const int ys[] = {2, 2, 3, 4, 6, 8, 9, 10, 10, 10, 9, 8, 6, 4, 3, 2};
    for (int a = 0; a < 16; ++a)
        p.Dot(xs[a], ys[a], p.Ink());
    p.Line(10, 10, 14, 14, p.Ink());
}

void DrawHelpPicture(PixelPicture& p, bool pointer)
{
    p.Box(3, 1, 12, 13, standard_pictures::kYellow);
    p.Line(6, 4, 9, 4, p.Ink());
    p.Line(9, 4, 9, 7, p.Ink());
    p.Line(9, 7, 7, 7, p.Ink());
    p.Line(7, 7, 7, 9, p.Ink());
    p.Dot(7, 11, p.Ink());
    if (pointer)
        p.Line(1, 1, 4, 4, p.Ink());
}

bool DrawStandardCommandPicture(PixelPicture& p, UINT command)
{
    switch (command) {
    case ID_FILE_NEW: DrawPagePicture(p); return true;
    case ID_FILE_OPEN: DrawOpenPicture(p); return true;
    case ID_FILE_SAVE: DrawSavePicture(p); return true;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT: DrawPrintPicture(p); return true;
    case ID_FILE_PRINT_PREVIEW:
        // The page goes first; the magnifier is only dots and a line, so the page stays visible
        // through the glass.
        DrawPagePicture(p);
        DrawMagnifierPicture(p);
        return true;
    case ID_EDIT_CUT: DrawCutPicture(p); return true;
    case ID_EDIT_COPY: DrawCopyPicture(p); return true;
    case ID_EDIT_PASTE: DrawPastePicture(p); return true;
    case ID_EDIT_UNDO: DrawUndoPicture(p); return true;
    case ID_EDIT_REDO: DrawRedoPicture(p); return true;
    case ID_QV_CALCULATE: DrawCalculatorPicture(p); return true;
    case ID_HELP_INDEX: DrawHelpPicture(p, false); return true;
    case ID_CONTEXT_HELP: DrawHelpPicture(p, true); return true;
    default: return false;
    }
}
