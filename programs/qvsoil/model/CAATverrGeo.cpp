/*
 * Gives new sections their result slots, chooses the classes of their child records and answers
 * what a file of a given data version holds. Section loads depend on model and kind together, bar
 * groups and minimum reinforcement on the kind alone. GetFileFormatFlags and IsMemberInFile share
 * the limit GT_VERSION_604 and must change together: the first sets the flag for asking list by
 * list, the second gives the answers.
 */
#include "programs/qvsoil/model/CAATverrGeo.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/CBTArmSGeoRec.h"
#include "programs/qvsoil/model/CBTMinArmGeoRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNCREATE(CAATverrGeo, CAppAdministrator)

namespace {

bool IsFootingColumnSection(const CQvRecord* section)
{
    if (!section || CQvGeotekKjor::ModelOf(section) != GT_MODEL_FOOTING)
        return false;
    const int kind = section->GetInt(TV_KIND);
    return kind == CP_KIND_RECT_COLUMN || kind == CP_KIND_ROUND_COLUMN;
}

} // namespace

void CAATverrGeo::OnInitialize(CQvRecord* record, bool loading)
{
    CAppAdministrator::OnInitialize(record, loading);
    auto* section = dynamic_cast<CQvTverrElem*>(record);
    if (loading || !section)
        return;
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(section);
    const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    if (!problem)
        return;
    problem->ForEachCalculatedCase([section](CLastQvRec* loadCase) { section->AddLoadCaseResult(loadCase, -1); });
}

namespace {

// The kind code of a slab strip's section.
constexpr int kSlabKind = 3;

CQvRecord* CreateMinimumRecord(int kind)
{
    switch (kind) {
    case kSlabKind:
        return new CBTMinArmDekkeGeoRec;
    case CP_KIND_RECT_COLUMN:
        return new CBTMinArmRSoylGeoRec;
    case CP_KIND_ROUND_COLUMN:
        return new CBTMinArmSSoylGeoRec;
    case CP_KIND_PLATE:
        return new CBTMinArmPlateGeoRec;
    default:
        return new CBTMinArmGeoRec;
    }
}

} // namespace

CQvRecord* CAATverrGeo::CreateChild(int typeId, int, int)
{
    const bool column = IsFootingColumnSection(m_pRecord);
    // Read without regard to the model. A section of kind CP_KIND_RECT_COLUMN in a wall model thus
    // gets CLastSnittGeoRec for its loads, since column is false, but CBTMinArmRSoylGeoRec as its
    // minimum. With no record the kind is 0, which leads to the plain classes.
    const int kind = m_pRecord ? m_pRecord->GetInt(TV_KIND) : 0;
    switch (typeId) {
    case ST_LIST_LOAD_CASE_SECTIONS:
        // The cast gives both arms of the conditional one type, CQvRecord*; the cases below do the
        // same.
        return column ? new CLastSnitt2GeoRec : static_cast<CQvRecord*>(new CLastSnittGeoRec);
    case ST_LIST_COMBINATION_SECTIONS:
        return column ? new CKombSnitt2GeoRec : static_cast<CQvRecord*>(new CKombSnittGeoRec);
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
        return kind == CP_KIND_PLATE ? new CBTArmSkjGeoRec : static_cast<CQvRecord*>(new CBTArmSGeoRec);
    case CM_LIST_SECTION_MINIMUM:
        return CreateMinimumRecord(kind);
    default:
        return nullptr;
    }
}

CQvRecordList* CAATverrGeo::CreateList(int typeId)
{
    if (typeId == ST_LIST_LOAD_CASE_SECTIONS || typeId == ST_LIST_COMBINATION_SECTIONS)
        return new CQvRecordList;
    return nullptr;
}

bool CAATverrGeo::GetFileFormatFlags(CQvRecord* record, int& flags)
{
    // A null record counts as version 0 and so as an old file. Version 603 sets the flag; 604 up
    // to the program's own version leaves the flags as they came.
    const int version = record ? record->GetFileDataVersion() : 0;
    if (version < GT_VERSION_604) {
        flags |= GT_FILE_ASK_LISTS;
        return true;
    }
    return version <= QV_PROGRAM_VERSION;
}

bool CAATverrGeo::IsMemberInFile(const CQvRecord* record, CObject* member) const
{
    // Here a null record counts as new, unlike in GetFileFormatFlags.
    if (!record || record->GetFileDataVersion() >= GT_VERSION_604)
        return true;
    auto* section = const_cast<CQvRecord*>(record);
    for (const int typeId : {int(ST_LIST_CRACK_SECTIONS), int(CM_LIST_CRACK_RESULTS), int(CP_LIST_CRACK_RESULTS)}) {
        // The list is recognised by its address, not its contents. The test of member for null
        // keeps an empty slot from matching a null member, which counts as present.
        CQvRecordList** slot = section->GetChildList(typeId);
        if (member && slot && *slot == member)
            return false;
    }
    return true;
}
