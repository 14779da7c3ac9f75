// The printer's figures: a drawing surface placed in the text column at
// the text's place, the figure's drawing records played on it, and its
// frame.
#include "framework/graphics/CQvPrinter.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cmath>

namespace {

// A figure on the paper: its solid lines as wide as on a screen of 96 dots
// an inch (a hairline one screen pixel), so that at 100 % they read as they
// do in a window instead of a dot of the printer wide. Styled lines keep
// their width: wider ones would print solid.
class CPrintedFigureDrawing : public CClientDCDrawing {
public:
    explicit CPrintedFigureDrawing(int dotsPerInch) : m_dotsPerPixel(dotsPerInch / 96.0) {}

    void PushPen(const LOGPEN* pen, BOOL push) override
    {
        if (!pen || (pen->lopnStyle != PS_SOLID && pen->lopnStyle != PS_INSIDEFRAME)) {
            CClientDCDrawing::PushPen(pen, push);
            return;
        }
        LOGPEN wide = *pen;
        const double pixels = std::max<LONG>(1, pen->lopnWidth.x);
        wide.lopnWidth.x = std::max<LONG>(1, static_cast<LONG>(std::lround(pixels * m_dotsPerPixel)));
        CClientDCDrawing::PushPen(&wide, push);
    }

private:
    double m_dotsPerPixel;
};

} // namespace

bool CQvPrinter::BeginFigure(const CQvSpoolRecord& r)
{
    if (m_replaying)
        return true;
    if (!StartPage())
        return false;
    CQvTextColInfo* column = m_column;
    if (!column)
        return true;
    const int flags = r.Int(8);
    column->m_figureFlags = flags;
    column->m_textRight = 0;
    column->m_figureMoved = 0;
    auto surface = std::make_unique<CPrintedFigureDrawing>(m_dpiX);
    surface->AttachDC(m_dc, FALSE);
    const int width = r.Int(0) == 0 ? column->InnerWidth() : MulDiv(r.Int(0), m_printWidth, m_paperWidthMm * 10);
    const int height = MulDiv(r.Int(1), m_printHeight, m_paperHeightMm * 10);
    surface->SetArea(width, height, FALSE);
    surface->SetMargins(r.Int(2), r.Int(3), TRUE);
    surface->SetWorld(r.Float(4), r.Float(5), r.Float(6), r.Float(7));
    if (!(flags & 0x40))
        surface->FitAspectShrunk();
    const int areaWidth = surface->GetAreaWidth();
    int x = column->Right() - column->m_rightIndent - areaWidth;
    if (flags & 0x02)
        x = column->Left() + column->m_leftIndent + (column->InnerWidth() - areaWidth) / 2;
    else if (flags & 0x04)
        x = column->Left() + column->m_leftIndent;
    surface->SetPosition(x, BodyTop() + column->m_y, FALSE);
    const int areaHeight = surface->GetAreaHeight();
    column->SetFigure(std::move(surface));
    if (!HeightFits(*column, areaHeight)) {
        if (m_trial) {
            m_pageState = PAGE_PASS_DONE;
            return false;
        }
        if (m_pageState == PAGE_BODY)
            return PageBreak(0); // drawn at the top of the next page
    }
    return true;
}

bool CQvPrinter::EndFigure()
{
    if (m_replaying)
        return true;
    CQvTextColInfo* column = m_column;
    if (!column || !column->Figure())
        return true;
    const CClientDCDrawing& figure = *column->Figure();
    const int left = figure.GetLeft();
    const int top = figure.GetTop();
    const int right = left + figure.GetAreaWidth();
    const int bottom = top + figure.GetAreaHeight();
    if ((column->m_figureFlags & 0x01) && IsDrawing())
        DrawFrame(left, top, right, bottom, m_framePen);
    if (column->m_figureFlags & 0x20)
        column->m_y = std::max(column->m_y, bottom - BodyTop());
    column->ReleaseFigure();
    return true;
}

void CQvPrinter::MoveFigureClearOfText(CQvTextColInfo& column)
{
    CClientDCDrawing* figure = column.Figure();
    if (!figure || column.m_figureMoved || column.m_textRight <= 0)
        return;
    column.m_figureMoved = 1;
    if (!(column.m_figureFlags & (0x02 | 0x04)))
        return; // a figure against the right indent: the text ends left of it
    const int left = column.m_textRight + 500 * m_dpiX / 2540;
    if (left > figure->GetLeft() && left + figure->GetAreaWidth() <= column.Right() - column.m_rightIndent)
        figure->SetPosition(left, figure->GetTop(), FALSE);
}

bool CQvPrinter::PlayDrawing(const CQvSpoolRecord& r)
{
    if (!StartPage())
        return false;
    CQvTextColInfo* column = m_column;
    CClientDCDrawing* figure = column ? column->Figure() : nullptr;
    if (!figure) {
        // Outside a figure only the background colour counts: it shades
        // the text that follows (a table cell above 1).
        if (r.op == SPOOL_PUSH_BK_COLOR)
            m_textBackground = static_cast<COLORREF>(r.Int(0));
        else if (r.op == SPOOL_POP_BK_COLOR)
            m_textBackground = RGB(255, 255, 255);
        return true;
    }
    MoveFigureClearOfText(*column);
    const bool keepsState = r.op >= SPOOL_PUSH_MAP_MODE && r.op <= SPOOL_POP_BRUSH;
    if (!keepsState && !IsDrawing())
        return true; // read, not drawn
    CQvSpoolReader::Play(r, *figure);
    return true;
}
