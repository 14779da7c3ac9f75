/*
 * Ties the corner editor's frame to its own view class and maps the two tool commands to handlers
 * inherited from CCornerEditFrame.
 */
#include "programs/qvsect/ui/CBVBjeTGB1GrafFrame.h"

#include "programs/qvsect/ui/CBVBjeTGB1GrafView.h"

IMPLEMENT_DYNCREATE(CBVBjeTGB1GrafFrame, CCornerEditFrame)

BEGIN_MESSAGE_MAP(CBVBjeTGB1GrafFrame, CCornerEditFrame)
    ON_COMMAND(ID_QS_EDIT_CORNERS, OnEditMode)
    ON_COMMAND(ID_QS_NEW_CORNERS, OnInsertPointMode)
    ON_UPDATE_COMMAND_UI(ID_QS_EDIT_CORNERS, OnUpdateEditMode)
    ON_UPDATE_COMMAND_UI(ID_QS_NEW_CORNERS, OnUpdateInsertPointMode)
END_MESSAGE_MAP()

CBVBjeTGB1GrafView* CBVBjeTGB1GrafFrame::GetCornerView() const
{
    // Null while the base has no view or one of another class.
    return dynamic_cast<CBVBjeTGB1GrafView*>(CCornerEditFrame::GetCornerView());
}

CRuntimeClass* CBVBjeTGB1GrafFrame::GetCornerViewClass() const
{
    return RUNTIME_CLASS(CBVBjeTGB1GrafView);
}
