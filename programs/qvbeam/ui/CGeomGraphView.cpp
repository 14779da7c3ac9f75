/*
 * Draws one section geometry and follows changes of it. The first update picks the first geometry
 * of the beam record and binds one column for all its fields to this window; SetChangeView later
 * switches to another. m_geometry is the record that OnDraw paints.
 */
#include "programs/qvbeam/ui/CGeomGraphView.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CQvWndDestination.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNCREATE(CGeomGraphView, CQvOutputView)

namespace {

// The one layout column: every field of the geometry.
constexpr int kGeometryColumn = 0;

} // namespace

void CGeomGraphView::OnInitialUpdate()
{
    CQvOutputView::OnInitialUpdate();
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(this));
    CTverrGeomKBList* geometries = run ? run->GetSectionGeometries() : nullptr;
    // With no beam record or an empty list this is null, and the view starts without a figure.
    CQvRecord* first = geometries && geometries->GetCount() > 0 ? geometries->GetAt(0) : nullptr;
    CreateLayout(GetViewDocumentRoot(this), first);
    BindColumn(QV_ALL_FIELDS, kGeometryColumn);
    m_pLayout->SetColumnDestination(kGeometryColumn, new CQvWndDestination(this, QV_ALL_FIELDS));
    m_geometry = first;
}

int CGeomGraphView::SetChangeView(CQvDataSource* source)
{
    // A source of another type returns 0 and leaves the shown geometry as it is.
    auto* geometry = dynamic_cast<CBetTGQvRec*>(source);
    if (!geometry)
        return 0;
    Show(geometry);
    return 1;
}

void CGeomGraphView::Show(CQvRecord* geometry)
{
    m_geometry = geometry;
    AttachRecord(geometry);
    Invalidate(TRUE);
}

void CGeomGraphView::OnDraw(CDC* pDC)
{
    // Null, or a record that is no CBetTGQvRec, draws nothing.
    auto* geometry = dynamic_cast<CBetTGQvRec*>(m_geometry);
    if (!geometry || !pDC)
        return;
    CRect client;
    GetClientRect(&client);
    // The drawing surface takes the current client size at each paint, so the figure follows a
    // resized window.
    CClientDCDrawing surface(pDC, FALSE, client.Width(), client.Height());
    geometry->BeginFigure(surface, 0);
    geometry->DrawFigure(surface, false);
}
