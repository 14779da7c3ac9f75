/*
 * Finds the element kind of a view's document from the document's root, and uses it to pick the
 * schematic class to create for a form view.
 */
#include "programs/qvsect/ui/SectViewSupport.h"

#include "framework/ui/CQvFormView.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"

int SectKindOfView(CView* view)
{
    return CZavudaa1QvRec::KindOf(GetViewDocumentRoot(view));
}

void SetDrawingInfoOfKind(CQvFormView& view, std::initializer_list<std::pair<int, CRuntimeClass*>> classes)
{
    const int kind = SectKindOfView(&view);
    for (const auto& [listed, infoClass] : classes) {
        if (listed == kind) {
            // The cast is unchecked, so each class listed must derive from CTegneInfo.
            view.SetDrawingInfo(static_cast<CTegneInfo*>(infoClass->CreateObject()));
            return;
        }
    }
    view.SetDrawingInfo(nullptr);
}
