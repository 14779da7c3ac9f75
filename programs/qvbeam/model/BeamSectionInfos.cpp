/*
 * Ties the section tables of a span to the records behind them. BindSpan makes the span's stations
 * the rows and binds the columns; GetLinkedRecord goes from a row's station to its companion and
 * on to the result record of the type given in the constructor. The derived layouts differ in that
 * type, in their field count and, for cracks, in the order of the last two columns.
 */
#include "programs/qvbeam/model/BeamSectionInfos.h"

#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_DYNAMIC(CBeamSectionInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CNodvKBResultInfo, CBeamSectionInfo)
IMPLEMENT_DYNAMIC(CSammenSnittKBResultInfo, CBeamSectionInfo)
IMPLEMENT_DYNAMIC(CMomentKBResultInfo, CBeamSectionInfo)
IMPLEMENT_DYNAMIC(CSkjaerKBResultInfo, CBeamSectionInfo)
IMPLEMENT_DYNAMIC(CRissKBResultInfo, CBeamSectionInfo)

CNodvKBResultInfo::CNodvKBResultInfo() : CBeamSectionInfo(QB_LIST_REQUIRED, 6) {}
CSammenSnittKBResultInfo::CSammenSnittKBResultInfo() : CBeamSectionInfo(QB_LIST_SECTION_SUMMARY, 11) {}
CMomentKBResultInfo::CMomentKBResultInfo() : CBeamSectionInfo(QB_LIST_MOMENT_RESULTS, 8) {}
CSkjaerKBResultInfo::CSkjaerKBResultInfo() : CBeamSectionInfo(QB_LIST_SHEAR_RESULTS, 6) {}
CRissKBResultInfo::CRissKBResultInfo() : CBeamSectionInfo(QB_LIST_CRACK_RESULTS, 9) {}

void CBeamSectionInfo::BindSpan(CStavQvElem* span)
{
    SetSource(span ? span->GetStations() : nullptr);
    // A layout that already has columns keeps them, so binding another span changes only the rows.
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, TV_POSITION);
    // With six fields, columns 1 to 6 show result fields 0 to 5, unless FieldOfColumn is
    // overridden.
    for (int field = 0; field < m_fieldCount; ++field)
        SetColumn(field + 1, -1, FieldOfColumn(field + 1));
}

int CBeamSectionInfo::FieldOfColumn(int column) const
{
    return column - 1;
}

int CRissKBResultInfo::FieldOfColumn(int column) const
{
    // The cover ratio before the shrinkage strain.
    switch (column) {
    case 8:
        return 8;
    case 9:
        return 7;
    default:
        return CBeamSectionInfo::FieldOfColumn(column);
    }
}

CQvRecord* CBeamSectionInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    // A station without a companion gives null.
    auto* section = dynamic_cast<CQvTverrElem*>(rowRecord);
    CQvRecordList* companions = section ? section->GetList(ST_LIST_COMPANION) : nullptr;
    auto* companion = companions ? dynamic_cast<CStatikkBetTverrKB*>(companions->GetAt(0)) : nullptr;
    return companion ? companion->GetResult(m_resultType) : nullptr;
}
