/*
 * Supplies the concrete beam's own records, lists and views for a span, and passes the type ids
 * and relations it does not know on to the statics administrator. The table kPlaces ties each
 * result relation to its two window classes and its calculation bits; QueryForSource,
 * SetupChangeView and CreateTreeNode all look their place up there, so the three agree on what a
 * result place is. OnInitialize sees to the flange list of a new span.
 */
#include "programs/qvbeam/model/CAppAdmKBetStav.h"

#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordDocument.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetTverrKBList.h"
#include "programs/qvbeam/model/CForskyFeltKBetRec.h"
#include "programs/qvbeam/model/CKFlensKBRec.h"
#include "programs/qvbeam/model/CStatikkBetStavKB.h"
#include "statics/model/CQvElemData.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAppAdmKBetStav, CAppAdmKBStav)

namespace {

// The views of the result places of a span, by relation.
struct ResultPlace {
    int relation;
    LPCSTR upper;
    LPCSTR lower;
    int bits;
};

constexpr ResultPlace kPlaces[] = {
    {1, "CSammenSnittKBAlfaView", "CSammenKBSnittGrafFrame", QB_CALC_ULS_CHECK | QB_CALC_CRACKS},
    {2, "CNodvKBResultView", "CArmGrafFrame", QB_CALC_REQUIRED},
    {3, "CMomentKBAlfaView", "CSammenKBSnittGrafFrame", QB_CALC_ULS_CHECK},
    {4, "CSkjaerKBAlfaView", "CSammenKBSnittGrafFrame", QB_CALC_ULS_CHECK},
    {5, "CRissKBAlfaView", "CSammenKBSnittGrafFrame", QB_CALC_CRACKS},
};

const ResultPlace* PlaceOf(int relation)
{
    for (const ResultPlace& place : kPlaces) {
        if (place.relation == relation)
            return &place;
    }
    return nullptr;
}

} // namespace

int CAppAdmKBetStav::QueryForSource(int relation) const
{
    const ResultPlace* place = PlaceOf(relation);
    // Without a record or a document the state counts as 0, as if nothing were calculated.
    const CQvRecordDocument* document = m_pRecord ? m_pRecord->GetDocument() : nullptr;
    const int state = document ? document->GetCalcState() : 0;
    // For relation 1 with only the crack bit set the answer is QB_CALC_CRACKS, so a nonzero answer
    // means that at least one of the place's bits is set, not that both are. A relation outside
    // the table gets the whole state.
    return place ? state & place->bits : state;
}

void CAppAdmKBetStav::OnInitialize(CQvRecord* record, bool loading)
{
    CAppAdmKBStav::OnInitialize(record, loading);
    auto* span = dynamic_cast<CQvElemData*>(record);
    // A span being loaded, or a record that is not a span, keeps what the base class gave it.
    if (loading || !span)
        return;
    // Both the slot and the list in it can be null, and a list that already has a record is left
    // alone.
    if (CQvRecordList** flanges = span->GetChildList(CM_LIST_FLANGES); flanges && *flanges && (*flanges)->GetCount() == 0)
        (*flanges)->AddTail(nullptr);
}

CQvRecord* CAppAdmKBetStav::CreateChild(int typeId, int kind, int fieldId)
{
    switch (typeId) {
    case ST_LIST_SPAN_DISPLACEMENTS:
        return new CForskyFeltKBetRec;
    case ST_LIST_COMPANION:
        return new CStatikkBetStavKB;
    case CM_LIST_FLANGES:
        return new CKFlensKBRec;
    default:
        return CAppAdmKBStav::CreateChild(typeId, kind, fieldId);
    }
}

CQvRecordList* CAppAdmKBetStav::CreateList(int typeId)
{
    switch (typeId) {
    case CM_LIST_STIRRUP_DATA:
        return new CQvRecordList;
    case CM_LIST_BOTTOM_BAR_DATA:
    case CM_LIST_TOP_BAR_DATA:
        return new CKLArmSQvListe;
    case ST_LIST_STATIONS:
        // The concrete sections' list, as the root record makes it.
        return new CBetTverrKBList;
    default:
        return CAppAdmKBStav::CreateList(typeId);
    }
}

void CAppAdmKBetStav::SetupChangeView(CQvRecord* record, CQvChangeView* view, int index, bool lookupOnly)
{
    const ResultPlace* place = PlaceOf(index);
    if (!place) {
        CAppAdmKBStav::SetupChangeView(record, view, index, lookupOnly);
        return;
    }
    // A result place does not go on to the base class, even when this returns early and leaves the
    // view as it was.
    if (!view || lookupOnly)
        return;
    SetBeamViews(view, place->upper, 0, place->lower, QB_LOWER_FLAGS);
}

CObject* CAppAdmKBetStav::CreateTreeNode(CQvRecord* record, CQvChangeView* view)
{
    // Without a view the relation is -1, which the table does not hold, so the base class makes
    // the node.
    const int relation = view ? view->GetIndexInSource() : -1;
    if (PlaceOf(relation))
        return CreateBeamTreeNode("CVrkListItemNode");
    return CAppAdmKBStav::CreateTreeNode(record, view);
}
