/*
 * Prepares a beam span when it enters the statics model, detaches it when it leaves, and sets the
 * field limits and child types of spans. On entry the span gets one segment with a section, a
 * material, a companion record and a first subdivision, taken from the run or a neighbouring span
 * where one can supply them. Only then is it linked into the run, and closing undoes that link.
 * Between the two, a stored change of length is passed on to the run, which updates the node
 * positions.
 */
#include "statics/model/CAppAdmKBStav.h"

#include "platform/base/MessageBox.h"
#include "statics/model/CFeltKreftKBRec.h"
#include "statics/model/CForskyFeltKBRec.h"
#include "statics/model/CKSnittDelKBRec.h"
#include "statics/model/CQvKEndKreftRec.h"
#include "statics/model/CQvKStivhetRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavAvsPrismKBRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/CTverrKBList.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StaticsStrings.h"

IMPLEMENT_DYNCREATE(CAppAdmKBStav, CAppAdministrator)

void CAppAdmKBStav::OnInitialize(CQvRecord* record, bool loading)
{
    // The base class goes first. A record being loaded stops after it, so the segments, material
    // and subdivision read from storage are not overwritten with defaults.
    CAppAdministrator::OnInitialize(record, loading);
    auto* span = dynamic_cast<CStavQvElem*>(record);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(record->GetRootRecord());
    if (loading || !span || !run)
        return;
    // A replacing span still gets its section, material and subdivision, but is neither reported
    // to the print options nor linked. OnClose skips the same two steps for this state, which
    // keeps the pair balanced.
    const bool replacing = span->HasState(QV_SOURCE_REPLACING);
    TakeSection(span);
    if (!replacing) {
        // The count already includes the new span: among 4 spans, index 3 is reported as appended
        // and index 1 as inserted.
        if (CStaBjeUtsRec* print = run->GetPrintOptions()) {
            const CQvRecordList* spans = span->GetOwnerList();
            const int index = spans ? spans->IndexOf(span) : -1;
            if (spans && index == spans->GetCount() - 1)
                print->OnSpanAppended();
            else
                print->OnSpanInserted(index);
        }
    }
    span->PutRecordPtr(run->GetFirstMaterial(), SB_MATERIAL);
    if (CQvRecordList* companion = span->GetList(ST_LIST_COMPANION); companion && companion->GetCount() == 0)
        companion->AddTail(nullptr);
    TakeSubdivision(span);
    if (!replacing)
        run->LinkInsertedSpan(span, 0);
}

// Expects a span whose root is a run; OnInitialize checks this before the call.
void CAppAdmKBStav::TakeSection(CStavQvElem* span)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(span->GetRootRecord());
    CQvRecordList* segments = span->GetSegments();
    if (!segments)
        return;
    // Zero or several segments are replaced by one new one, while a single existing segment is
    // kept.
    if (segments->GetCount() != 1) {
        segments->RemoveAll();
        segments->AddTail(nullptr);
    }
    // The run's standard section comes first, then the one at the start of the first span. The
    // first span itself has no such fallback.
    CTGeomQvRec* section = run->FindStandardSection();
    const CQvRecordList* spans = span->GetOwnerList();
    if (!section && spans && spans->IndexOf(span) > 0) {
        if (auto* first = dynamic_cast<CStavQvElem*>(spans->GetAt(0)))
            section = first->FindSectionAt(0.0f, false);
    }
    // A section of another kind is not used: the first geometry of the span's own kind replaces
    // it. If there is none, section becomes null and the segment stays as it is.
    const int kind = span->GetInt(SB_KIND);
    if (section && section->GetInt(TG_KIND) != kind) {
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        section = geometries ? geometries->FindFirstOfKind(kind) : nullptr;
    }
    if (section)
        span->SetSingleSegment(section, 1);
}

// Fills only an empty subdivision, so existing records survive. The new record copies the last
// record of the model span: with 3 records there, the one at index 2.
void CAppAdmKBStav::TakeSubdivision(CStavQvElem* span)
{
    CQvRecordList* subdivision = span->GetSubdivision();
    if (!subdivision || subdivision->GetCount() != 0)
        return;
    subdivision->AddTail(nullptr);
    const CQvRecordList* spans = span->GetOwnerList();
    if (!spans || spans->GetCount() < 2)
        return;
    // The first span's, or for the first span the second's.
    auto* model = dynamic_cast<CStavQvElem*>(spans->GetAt(spans->IndexOf(span) == 0 ? 1 : 0));
    const CQvRecordList* modelRecords = model ? model->GetSubdivision() : nullptr;
    CQvRecord* last = modelRecords && modelRecords->GetCount() ? modelRecords->GetAt(modelRecords->GetCount() - 1)
                                                                : nullptr;
    if (last)
        subdivision->GetAt(0)->CopyFieldsFrom(last, -1, false);
}

void CAppAdmKBStav::OnClose(CQvRecord* record, bool quiet)
{
    CAppAdministrator::OnClose(record, quiet);
    auto* span = dynamic_cast<CStavQvElem*>(record);
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(record->GetRootRecord());
    if (quiet || !span || !run || span->HasState(QV_SOURCE_REPLACING))
        return;
    // The print options get the span's index before the run unlinks it, or -1 when the span has no
    // owner list.
    if (CStaBjeUtsRec* print = run->GetPrintOptions()) {
        const CQvRecordList* spans = span->GetOwnerList();
        print->OnSpanRemoved(spans ? spans->IndexOf(span) : -1);
    }
    run->UnlinkRemovedSpan(span, 0);
}

void CAppAdmKBStav::DefineFields(CQvRecord*, CQvDataExchange& dx)
{
    // Lengths are in mm, so the upper limit is 100 m.
    AdjustFloatField(dx, SB_LENGTH, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .format = "%.0f",
                                     .upper = 100000.0f});
    AdjustFloatField(dx, SB_FACTOR_3, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 1.0f});
}

// Covers the list types of CreateList except ST_LIST_STATIONS, which gives null here.
CQvRecord* CAppAdmKBStav::CreateChild(int typeId, int, int)
{
    switch (typeId) {
    case ST_LIST_SEGMENTS:
        return new CStavAvsPrismKBRec;
    case ST_LIST_SUBDIVISION:
        return new CKSnittDelKBRec;
    case ST_LIST_SPAN_FORCES:
        return new CFeltKreftKBRec;
    case ST_LIST_STIFFNESS:
        return new CQvKStivhetRec;
    case ST_LIST_END_FORCES:
        return new CQvKEndKreftRec;
    case ST_LIST_SPAN_DISPLACEMENTS:
        return new CForskyFeltKBRec;
    case ST_LIST_COMPANION:
        return new CStatikkStavKB;
    default:
        return nullptr;
    }
}

CQvRecordList* CAppAdmKBStav::CreateList(int typeId)
{
    switch (typeId) {
    case ST_LIST_STATIONS:
        return new CTverrKBList;
    case ST_LIST_SEGMENTS:
    case ST_LIST_SUBDIVISION:
    case ST_LIST_SPAN_FORCES:
    case ST_LIST_STIFFNESS:
    case ST_LIST_END_FORCES:
    case ST_LIST_SPAN_DISPLACEMENTS:
    case ST_LIST_COMPANION:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}

int CAppAdmKBStav::OnFieldChanged(CQvRecord* record, void* value, UINT flags, CObject*, int fieldId)
{
    // A span of length 0 has no stiffness and no stations: a length of 0
    // typed or pasted is refused where it is entered, not first by the
    // calculation.
    if (fieldId == SB_LENGTH && (flags & QV_CHANGE_VALIDATE) && (flags & ST_CHANGE_BY_USER_OR_CALCULATION) && value &&
        *static_cast<const float*>(value) == 0.0f) {
        AfxMessageBox(IDS_ST_SPAN_LENGTH_ZERO, MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    // Runs on the stored change, not on validation, so a refused length does not move the nodes.
    if (fieldId == SB_LENGTH && IsStoredChangeWith(flags, ST_CHANGE_BY_USER_OR_CALCULATION)) {
        if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(record->GetRootRecord()))
            run->UpdateNodePositions(dynamic_cast<CStavQvElem*>(record), flags);
    }
    return 1;
}
