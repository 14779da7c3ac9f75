/*
 * Holds five totals that a calculation first clears and then adds up piece by piece through plain
 * stores, and hands them to the report and to the change view. The field ids double as indexes
 * into the value array, so storing, clearing and adding share one range of ids. Whether the model
 * is a beam or a slab decides which rows are printed and which view is shown.
 */
#include "programs/qvbeam/model/CKMengdeKBRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKMengdeKBInfo.h"

IMPLEMENT_SERIAL(CKMengdeKBRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKMengdeKBRec)

namespace {

struct QuantityText {
    int fieldId;
    UINT text;
    UINT symbol;
    UINT unit;
};

constexpr QuantityText kTexts[] = {
    {QM_VOLUME, IDS_QB_VOLUME, IDS_QB_VOLUME_SHORT, IDS_QB_UNIT_M3},
    {QM_WEB_VOLUME, IDS_QB_WEB_VOLUME, IDS_QB_WEB_VOLUME_SHORT, IDS_QB_UNIT_M3},
    {QM_FLANGE_VOLUME, IDS_QB_FLANGE_VOLUME, IDS_QB_FLANGE_VOLUME_SHORT, IDS_QB_UNIT_M3},
    {QM_MAIN_WEIGHT, IDS_QB_MAIN_WEIGHT, IDS_QB_MAIN_WEIGHT_SHORT, IDS_QB_UNIT_KG},
    {QM_STIRRUP_WEIGHT, IDS_QB_STIRRUP_WEIGHT, IDS_QB_STIRRUP_WEIGHT_SHORT, IDS_QB_UNIT_KG},
};

} // namespace

void CKMengdeKBRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // The ids have to stay 0 to 4 without gaps, as each is also the index of its value in
    // m_values.
    for (int id = QM_VOLUME; id <= QM_STIRRUP_WEIGHT; ++id)
        DefineFloatField(dx, m_values[id], id, {.mask = QB_CALC_QUANTITIES});
    AdjustFieldsForType(dx, *this, QB_LIST_QUANTITIES);
}

void CKMengdeKBRec::Clear()
{
    for (int id = QM_VOLUME; id <= QM_STIRRUP_WEIGHT; ++id)
        PutFloat(0.0f, id);
}

void CKMengdeKBRec::Add(float value, int fieldId)
{
    // An id outside 0 to 4 is ignored, which also keeps the array access within bounds.
    if (fieldId >= QM_VOLUME && fieldId <= QM_STIRRUP_WEIGHT)
        PutFloat(m_values[fieldId] + value, fieldId);
}

void CKMengdeKBRec::PrintGroup(CVrkPrintFile& file, int modelKind)
{
    CKMengdeKBInfo layout;
    layout.SetSource(this);
    layout.BindColumns();
    const int group = file.AddGroup(&layout, IDS_QB_QUANTITIES_TITLE, 1, 0, 0, 0, 0, GROUP_NUMBERED_TITLE);
    const bool slab = modelKind == QB_MODEL_SLAB;
    for (const QuantityText& row : kTexts) {
        // A slab prints two of the five rows, a beam the four others than the total volume.
        const bool printed = slab ? row.fieldId == QM_VOLUME || row.fieldId == QM_MAIN_WEIGHT
                                  : row.fieldId != QM_VOLUME;
        if (printed)
            file.AddGroupField(group, row.fieldId, row.text, row.symbol, row.unit, 0);
    }
    file.WriteGroups();
    // The layout lives on the stack, so it lets go of this record before it is destroyed.
    layout.SetSource(nullptr);
}

CQvChangeView* CKMengdeKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CQvRecord::GetChangeView(index, lookupOnly);
    if (!view || lookupOnly)
        return view;
    // A record without a root record gets the slab view, as only a found beam model selects the
    // other.
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const bool beam = run && run->GetModelKind() == QB_MODEL_BEAM;
    SetBeamViews(view, beam ? "CKMengdeBjeView" : "CKMengdeDekView", 0, "CKnuteOpplKBGrafFrame", QB_LOWER_FLAGS);
    return view;
}
