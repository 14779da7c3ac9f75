/*
 * Writes a load case to an archive and reads it back into a new record at the list's tail. Both
 * directions run the same layouts in the same order, so a change to one needs the same change in
 * the other. The leading flag tells the reader whether a loads section follows.
 */
#include "statics/model/LoadCaseClipboard.h"

#include "platform/base/CArchive.h"
#include "platform/base/CArchiveException.h"
#include "statics/model/CEgenLastKBRec.h"
#include "statics/model/CEnkLastKBInfo.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLastKBRec.h"

void WriteLoadCaseRecord(CArchive& ar, CLastKBRec* loadCase)
{
    const int selfWeight = loadCase->IsSelfWeightCase() ? 1 : 0;
    ar << selfWeight;
    CLastKBInfo caseLayout;
    caseLayout.BindRecord(loadCase);
    caseLayout.CopyRows(ar);
    caseLayout.SetSource(nullptr);
    if (selfWeight)
        return;
    CEnkLastKBInfo loadLayout;
    loadLayout.BindLoads(loadCase->GetLoads());
    loadLayout.CopyRows(ar);
    loadLayout.SetSource(nullptr);
}

CLastKBRec* ReadLoadCaseRecord(CArchive& ar, CLasterKBList* loadCases)
{
    int selfWeight = 0;
    ar >> selfWeight;
    // Checked before AddTail, so a flag such as 2 throws with the list unchanged.
    if (selfWeight != 0 && selfWeight != 1)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // An ordinary case passes null to AddTail; the record to fill is then fetched through the
    // returned position, and no record there throws.
    CQvRecord* made = selfWeight ? new CEgenLastKBRec : nullptr;
    const POSITION pos = loadCases->AddTail(made);
    auto* loadCase = dynamic_cast<CLastKBRec*>(pos ? loadCases->GetRecordAt(pos) : nullptr);
    if (!loadCase)
        AfxThrowArchiveException(CArchiveException::generic);
    CLastKBInfo caseLayout;
    caseLayout.BindRecord(loadCase);
    caseLayout.PasteRowsOver(ar);
    caseLayout.SetSource(nullptr);
    if (selfWeight) {
        loadCases->UpdateSelfWeight();
        return loadCase;
    }
    CEnkLastKBInfo loadLayout;
    loadLayout.BindLoads(loadCase->GetLoads());
    loadLayout.PasteRows(ar);
    loadLayout.SetSource(nullptr);
    return loadCase;
}
