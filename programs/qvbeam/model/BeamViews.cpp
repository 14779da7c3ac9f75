/*
 * Turns class names into registered runtime classes and sets them, with their flags, on a change
 * view; project-tree nodes are created by name in the same way.
 */
#include "programs/qvbeam/model/BeamViews.h"

#include "framework/model/CQvChangeView.h"
#include "platform/base/CObject.h"

CRuntimeClass* BeamViewClass(LPCSTR name)
{
    if (!name)
        return nullptr;
    CRuntimeClass* found = CRuntimeClass::FromName(name);
    if (!found)
        CRuntimeClass::ReportUnregisteredClass(name);
    return found;
}

void SetBeamViews(CQvChangeView* view, LPCSTR upperClass, DWORD flags, LPCSTR lowerClass, DWORD lowerFlags)
{
    if (!view)
        return;
    // A name that is not registered is reported and then still reaches the view, as a null class.
    view->SetViewClass(BeamViewClass(upperClass), flags);
    if (lowerClass)
        view->SetGraphicView(BeamViewClass(lowerClass), lowerFlags);
}

void AddBeamFormat(CQvChangeView* view, UINT format)
{
    if (!view)
        return;
    for (int i = 0; i < view->GetClipboardFormatCount(); ++i) {
        if (view->GetClipboardFormat(i) == format)
            return;
    }
    view->AddClipboardFormat(format);
}

CObject* CreateBeamTreeNode(LPCSTR nodeClass)
{
    return CRuntimeClass::CreateObject(nodeClass);
}
