/*
 * Moves and draws the single supports and spans of the beam figure. A support keeps its own type
 * and position, from which its piece can be made anew, whereas a span has no position but the
 * rectangle of its piece. The figure shifts the parts through the Move methods, and each change of
 * length goes through one end of a span. When drawn, a span asks the figure for its index and from
 * that finds its number, section and name, so nothing needs renumbering after an insertion or a
 * deletion.
 */
#include "statics/ui/CBeamFigureParts.h"

#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvSpreadInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBInfo.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CRectDrawObject.h"
#include "statics/ui/CSupportDrawObject.h"
#include "statics/ui/StaticsColors.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CSupportFigObj, CQvFigureObject)
IMPLEMENT_DYNAMIC(CBeamFigObj, CQvFigureObject)

namespace {

// Where the texts and symbols below the band stand.
constexpr float kSymbolTop = -350.0f;
constexpr float kDimensionY = -1050.0f;
// The dimension line: its value at the middle, above it, with the flags
// the figure has always given it.
constexpr int kDimensionFlags = 35;
// The given point is the bottom centre of the text, so the text stands above it.
constexpr UINT kCentreBottom = TA_CENTER | TA_BOTTOM;
constexpr UINT kCentreTop = TA_CENTER | TA_TOP;
constexpr UINT kLeftTop = TA_LEFT | TA_TOP;

// Section kinds of the concrete beam program.
constexpr int kKindGeneral = 0;
constexpr int kKindSlab = 3;
constexpr int kKindRectangle = 5;
constexpr int kKindTBeam = 6;
constexpr int kKindArbitrary = 7;

void Text(CQvDrawing* surface, float x, float y, UINT align, LPCTSTR text)
{
    surface->PushTextColor(BjelkeColor(BJ_COLOR_TEXT), TRUE);
    surface->PushTextAlign(align, TRUE);
    // Transparent, so that the text does not paint a box over what is already drawn.
    surface->PushBkMode(TRANSPARENT, TRUE);
    surface->TextOut(x, y, text);
    surface->PopTextColor();
    surface->PopTextAlign();
    surface->PopBkMode();
}

} // namespace

// Supports.

CSupportFigObj::CSupportFigObj(int type, float x, float symbolFactor) : m_type(type), m_x(x), m_factor(symbolFactor)
{
    CreatePiece();
}

void CSupportFigObj::CreatePiece()
{
    // Create may give no piece. The part then stays in the figure without a symbol, which is why
    // the other methods test for null.
    if (CSupportDrawObject* piece = CSupportDrawObject::Create(m_type, m_x, kY, m_factor))
        AddPiece(piece);
}

void CSupportFigObj::SetType(int type)
{
    if (type == m_type)
        return;
    // The new type must be set before CreatePiece reads it, and the old piece must be gone first,
    // because GetSupportPiece looks only at piece 0.
    m_type = type;
    DeletePieces();
    CreatePiece();
}

void CSupportFigObj::MoveBy(float dx)
{
    // The position moves even without a piece, so that a symbol made later by SetType appears in
    // the right place.
    m_x += dx;
    if (CSupportDrawObject* piece = GetSupportPiece())
        piece->MoveBy(CQvSize(dx, 0.0f));
}

CSupportDrawObject* CSupportFigObj::GetSupportPiece() const
{
    return dynamic_cast<CSupportDrawObject*>(GetPiece(0));
}

void CSupportFigObj::Draw(CQvDrawing* surface)
{
    // Sets the same mapping as DrawAll, so that a support also comes out right when drawn on its
    // own.
    surface->PushMapMode(MM_TEXT, TRUE);
    surface->PushViewportOrg(0, 0, TRUE);
    CQvFigureObject::Draw(surface);
    surface->PopMapMode();
    surface->PopViewportOrg();
}

// Spans.

CBeamFigObj::CBeamFigObj(float left, float length, int sectionKind) : m_nSectionKind(sectionKind)
{
    AddPiece(new CBeamDrawObject(CQvRect(left, kTop, left + length, kBottom)));
}

CBeamDrawObject* CBeamFigObj::GetSpanPiece() const
{
    return dynamic_cast<CBeamDrawObject*>(GetPiece(0));
}

float CBeamFigObj::GetLeft() const
{
    const CBeamDrawObject* piece = GetSpanPiece();
    return piece ? piece->GetLeft() : 0.0f;
}

float CBeamFigObj::GetRight() const
{
    const CBeamDrawObject* piece = GetSpanPiece();
    return piece ? piece->GetRight() : 0.0f;
}

void CBeamFigObj::MoveBy(float dx)
{
    // The qualified call moves the rectangle with the base class's method and bypasses any
    // override in CBeamDrawObject.
    if (CBeamDrawObject* piece = GetSpanPiece())
        piece->CRectDrawObject::MoveBy(CQvSize(dx, 0.0f));
}

void CBeamFigObj::MoveLeftEnd(float dx)
{
    // Only the left edge moves, so the length changes by -dx: a span of 3000 moved by 500 becomes
    // 2500. MoveRightEnd does the opposite and makes it 3500.
    if (CBeamDrawObject* piece = GetSpanPiece())
        piece->MoveTopLeft(CQvSize(dx, 0.0f));
}

void CBeamFigObj::MoveRightEnd(float dx)
{
    if (CBeamDrawObject* piece = GetSpanPiece())
        piece->MoveBottomRight(CQvSize(dx, 0.0f));
}

void CBeamFigObj::Draw(CQvDrawing* surface)
{
    auto* figure = dynamic_cast<CBeamFigure*>(GetFigure());
    const int index = figure ? figure->IndexOfBeamObject(this) : -1;
    const float left = GetLeft();
    const float right = GetRight();
    surface->PushBrush(BjelkeColor(BJ_COLOR_SPAN), TRUE);
    if (figure)
        figure->SetExtents(left, right, kBottom, kTop, FALSE);
    CQvFigureObject::Draw(surface);
    surface->PopBrush();
    CString number;
    // Numbers shown to the user start at 1, while the index starts at 0.
    number.Format("%d)", index + 1);
    Text(surface, (left + right) / 2.0f, kTop, kCentreBottom, number);
    if (figure)
        DrawSectionSymbol(surface, figure, index);
    surface->PushPenStyle(PS_SOLID, 1, BjelkeColor(BJ_COLOR_DIMENSION_LINES), TRUE);
    surface->PushTextColor(BjelkeColor(BJ_COLOR_DIMENSION_TEXT), TRUE);
    // The value shown is worked out from the drawn ends, so it follows a drag before the length
    // has been written.
    surface->DrawDimension(left, kDimensionY, right, kDimensionY, right - left, nullptr, kDimensionFlags);
    surface->PopTextColor();
    surface->PopPen();
}

void CBeamFigObj::DrawSectionSymbol(CQvDrawing* surface, CBeamFigure* figure, int index)
{
    CStatBjelkQvRec* run = figure->FindRunRecord();
    if (!run)
        return;
    const float f = figure->GetSymbolFactor();
    // The symbol is centred left of the middle of the span to make room for the name. For a span
    // from 0 to 4000 and factor 1, c is 1750.
    const float c = (GetLeft() + GetRight()) / 2.0f - 250.0f * f;
    const float y = kSymbolTop;
    // The distance from c to the name, normally half the symbol's width: with factor 1 the name
    // starts at 1750 + 125 = 1875. The cases whose symbol has another width set their own value.
    float u = 125.0f * f;
    surface->PushBrush(BjelkeColor(BJ_COLOR_SPAN), TRUE);
    switch (run->GetSpanSectionKind(index)) {
    case kKindGeneral:
        Text(surface, c, y, kCentreTop, "AI");
        u = 250.0f * f;
        break;
    case kKindSlab: {
        const CQvPoint slab[] = {{c - 125.0f * f, y}, {c + 125.0f * f, y}, {c + 125.0f * f, y - 125.0f},
                                 {c - 125.0f * f, y - 125.0f}};
        surface->Polygon(slab, 4);
        break;
    }
    case kKindRectangle: {
        const CQvPoint beam[] = {{c - 62.5f * f, y}, {c + 62.5f * f, y}, {c + 62.5f * f, y - 250.0f},
                                 {c - 62.5f * f, y - 250.0f}};
        surface->Polygon(beam, 4);
        u = 62.5f * f;
        break;
    }
    case kKindTBeam: {
        // The eight corners run round the flange and the web: with factor 1, a flange 250 wide and
        // 62.5 deep over a web 125 wide, 250 deep in all.
        const CQvPoint beam[] = {{c - 125.0f * f, y},          {c + 125.0f * f, y},
                                 {c + 125.0f * f, y - 62.5f},  {c + 62.5f * f, y - 62.5f},
                                 {c + 62.5f * f, y - 250.0f},  {c - 62.5f * f, y - 250.0f},
                                 {c - 62.5f * f, y - 62.5f},   {c - 125.0f * f, y - 62.5f}};
        surface->Polygon(beam, 8);
        break;
    }
    case kKindArbitrary: {
        // Every offset scaled by the factor, so that the symbol keeps its
        // shape when it grows with the beam.
        const CQvPoint beam[] = {{c + 125.0f * f, y},
                                 {c + 125.0f * f, y - 62.5f * f},
                                 {c - 125.0f * f, y - 250.0f * f},
                                 {c - 125.0f * f, y - 62.5f * f}};
        surface->Polygon(beam, 4);
        break;
    }
    default:
        // Kinds without a symbol of their own here are passed to the run record along with the
        // surface, and the name keeps the default distance.
        run->ApplyToBarStartSection(index, surface, c - 250.0f * f, y, 250.0f, 250.0f * f);
        break;
    }
    surface->PopBrush();
    CString name;
    // The symbol stands without a name when no layout is bound yet, the cell gives no text or the
    // text is empty.
    if (CStavKBInfo* spans = figure->GetSpanLayout();
        spans && spans->GetStringCell(name, SKI_SECTION_NAME, index) && !name.IsEmpty())
        Text(surface, c + u, y, kLeftTop, name);
}
