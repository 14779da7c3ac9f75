/*
 * Gives the bar its slab-beam sections and two lists of longitudinal bar data, one for each face.
 * Both lists hold the same record class, so it is the flag on the list that tells the faces apart.
 */
#include "concrete/members/CBDeBjStavQvElem.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"

IMPLEMENT_SERIAL(CBDeBjStavQvElem, CBetStavQvElem, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBDeBjStavQvElem::CreateSection()
{
    return new CBDekBjeTverr;
}

std::vector<int> CBDeBjStavQvElem::GetOwnListTypes() const
{
    std::vector<int> types = CBetStavQvElem::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_TOP_BAR_DATA, CM_LIST_BOTTOM_BAR_DATA});
    return types;
}

CQvRecordList** CBDeBjStavQvElem::GetChildList(int typeId)
{
    if (typeId == CM_LIST_TOP_BAR_DATA)
        return &m_topBarData;
    if (typeId == CM_LIST_BOTTOM_BAR_DATA)
        return &m_bottomBarData;
    return CBetStavQvElem::GetChildList(typeId);
}

CQvRecord* CBDeBjStavQvElem::CreateOwnChild(int typeId)
{
    if (typeId == CM_LIST_TOP_BAR_DATA || typeId == CM_LIST_BOTTOM_BAR_DATA)
        return new CKLArmSQvRec;
    return CBetStavQvElem::CreateOwnChild(typeId);
}

void CBDeBjStavQvElem::ResetState(bool loading)
{
    // The marks, 0 for top and 1 for bottom, are set before the base class reset, on loading too.
    // A list that is missing or of another class is skipped.
    if (auto* top = dynamic_cast<CKLArmSQvListe*>(m_topBarData))
        top->SetFaceFlag(0);
    if (auto* bottom = dynamic_cast<CKLArmSQvListe*>(m_bottomBarData))
        bottom->SetFaceFlag(1);
    CBetStavQvElem::ResetState(loading);
}
