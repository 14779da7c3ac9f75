/*
 * Narrows the general corner editor window to this program's own view: the override names the view
 * class, and the typed getter casts the base's view to it.
 */
#include "programs/qvbeam/ui/CBVBjeTGB1GrafFrame.h"

#include "programs/qvbeam/ui/CBVBjeTGB1GrafView.h"

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafFrame, CCornerEditFrame)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafFrame, CCornerEditFrame)
    ON_COMMAND(ID_QB_EDIT_MODE, OnEditMode)
    ON_COMMAND(ID_QB_NEW_POINT_MODE, OnInsertPointMode)
    ON_UPDATE_COMMAND_UI(ID_QB_EDIT_MODE, OnUpdateEditMode)
    ON_UPDATE_COMMAND_UI(ID_QB_NEW_POINT_MODE, OnUpdateInsertPointMode)
END_MESSAGE_MAP()

CBVBjeTGB1GrafView* CBVBjeTGB1GrafFrame::GetCornerView() const
{
    // Null when the view is of another class.
    return dynamic_cast<CBVBjeTGB1GrafView*>(CCornerEditFrame::GetCornerView());
}

CRuntimeClass* CBVBjeTGB1GrafFrame::GetCornerViewClass() const
{
    return RUNTIME_CLASS(CBVBjeTGB1GrafView);
}
