/*
 * Hangs a parentless place under the document's head place, creating the head when it is missing.
 */
#include "framework/ui/DocumentPlaces.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordDocument.h"
#include "platform/app/CDocument.h"

void LinkTopLevelPlace(CDocument* document, CQvChangeView* place)
{
    auto* records = dynamic_cast<CQvRecordDocument*>(document);
    // The head has no parent either, so it is tested separately to keep it from being linked under
    // itself.
    if (!records || !place || place->GetParent() || place == records->GetChangeViewHead())
        return;
    CQvChangeView* head = records->GetChangeViewHead();
    if (!head) {
        head = new CQvChangeView;
        head->SetOwnsChildren(TRUE);
        records->SetChangeViewHead(head);
    }
    head->InsertAfter(place, nullptr);
}
