/*
 * Collects the requirements a calculation found unmet, one record each, and shows them in a view
 * or a report table. The list's state follows from its count alone, so adding a finding is enough
 * to mark the design as not in order.
 */
#include "programs/qvbeam/model/CMinMangelKBListe.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/QvChangeFlags.h"
#include "programs/qvbeam/model/BeamPrintTables.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CMinMangelKBInfo.h"

IMPLEMENT_SERIAL(CMinMangelKBListe, CQvRecordList, 510 | VERSIONABLE_SCHEMA)

namespace {

// The fields of a finding (a simple minimum record).
constexpr int kSpan = 0;
constexpr int kPosition = 1;
constexpr int kText = 2;
constexpr int kValue = 3;

constexpr UINT kTitle = 3800; // "Minimumskrav til armering som ikke er oppfylt"

} // namespace

CQvRecord* CMinMangelKBListe::AddShortfall(UINT textId, int span, float position, float value)
{
    const POSITION pos = AddTail(nullptr);
    CQvRecord* record = pos ? GetRecordAt(pos) : nullptr;
    if (!record)
        return nullptr;
    record->PutInt(span, kSpan);
    record->PutFloat(position, kPosition);
    record->PutInt(static_cast<int>(textId), kText);
    // The value goes last and with a change flag, unlike the plain stores above, so what it sets
    // off finds the other three fields filled.
    record->SetFloat(value, QV_CHANGE_POST_HOOK, nullptr, kValue);
    return record;
}

int CMinMangelKBListe::GetCalcStateVirtual() const
{
    // An empty list gives 1, a single finding already 0.
    return GetCount() == 0 ? 1 : 0;
}

CQvChangeView* CMinMangelKBListe::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecordList::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    SetBeamViews(view, "CMinMangelKBView", 0, "CKnuteOpplKBGrafFrame", QB_LOWER_FLAGS);
    return view;
}

void CMinMangelKBListe::PrintTable(CVrkPrintFile& file, int level, int flags)
{
    CMinMangelKBInfo layout;
    layout.BindList(this);
    WriteBeamTable(file, layout, BeamTable::kUnmet, kTitle, level, 0, flags);
    // The layout is local and lets go of the list before it is destroyed.
    layout.SetSource(nullptr);
}
