/*
 * Binds the two calculation choices to columns 0 and 1 of the layout and paints a mark for each
 * valid result. The marks come from the document's calculation state, read anew at every paint,
 * not from the choices.
 */
#include "statics/ui/CStaBjeBerDial.h"

#include "framework/app/CVrkDocument.h"
#include "platform/gdi/CPaintDC.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/StaticsUiResources.h"

IMPLEMENT_DYNAMIC(CStaBjeBerDial, CBjeBerDial)

BEGIN_MESSAGE_MAP(CStaBjeBerDial, CBjeBerDial)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CStaBjeBerDial::CStaBjeBerDial(CVrkDocument* document, CWnd* parent)
    : CBjeBerDial(IDD_BJ_CALCULATIONS, document, parent),
      m_layout(document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr)
{
}

CStaBjeBerDial::~CStaBjeBerDial()
{
    // The controls let their layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

void CStaBjeBerDial::InitDialogData()
{
    m_formData.BindSpreadInfo(IDC_BJ_CALC_STATICS, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_BJ_CALC_DISPLACEMENTS, &m_layout, 1);
}

// Each mark tests its own bit: state 0x2 shows the statics mark but not the displacement one. No
// document counts as state 0.
bool CStaBjeBerDial::ShowsMark(int controlId) const
{
    const int state = GetDocument() ? GetDocument()->GetCalcState() : 0;
    if (controlId == IDC_BJ_MARK_STATICS)
        return (state & BJ_CALC_STATICS) != 0;
    if (controlId == IDC_BJ_MARK_DISPLACEMENTS)
        return (state & BJ_CALC_DISPLACEMENTS) != 0;
    return false;
}

// The inner block ends the paint cycle before the marks are drawn.
void CStaBjeBerDial::OnPaint()
{
    {
        CPaintDC dc(this); // the dialog's own painting is done
    }
    for (const int mark : {IDC_BJ_MARK_STATICS, IDC_BJ_MARK_DISPLACEMENTS})
        PaintMark(mark, ShowsMark(mark));
}
