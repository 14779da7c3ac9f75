/*
 * Keeps one general reinforcement record per group of reinforcement lists and links the material
 * to its printout and the clipboard. The order of those records is the rule to keep: ResetState
 * creates them, CreateChild picks their class, and DataIndexForList maps a list type to a
 * position, through which covers and column bars are reached. The model is asked from the run when
 * needed, not stored. Printing, copying and pasting go through a temporary CBMatGeotInfo bound to
 * the root record.
 */
#include "programs/qvsoil/model/CBMatGeotRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteMaterialPrint.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsoil/model/CBMatGeotInfo.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"

IMPLEMENT_SERIAL(CBMatGeotRec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The calculation-state bits a change of the material leaves valid:
// statics, stability and bearing capacity.
constexpr int kKeptByMaterial = GT_STATE_STATICS | GT_STATE_STABILITY | GT_STATE_BEARING;

// Which record of the general reinforcement data (0 first) serves a list;
// -1 none.
int DataIndexForList(int model, int listType)
{
    // Needed before the switch: in the footing and strip models type 0 would otherwise reach the
    // last return and get record 2 or 1. GetGeneralReinforcement relies on this to return null.
    if (listType == 0)
        return -1;
    switch (model) {
    case GT_MODEL_WALL:
        if (listType == GT_LIST_BASE_BOTTOM || listType == GT_LIST_BASE_TOP)
            return 0;
        if (listType == GT_LIST_STEM_BACK || listType == GT_LIST_STEM_FRONT)
            return 1;
        return -1;
    case GT_MODEL_FOOTING:
        if (listType == GT_LIST_BOTTOM_X || listType == GT_LIST_TOP_X)
            return 0;
        if (listType == GT_LIST_BOTTOM_Z || listType == GT_LIST_TOP_Z)
            return 1;
        // Any type that is not one of the X or Z lists above lands here, the column bars and the
        // stem lists alike.
        return 2;
    case GT_MODEL_STRIP:
        if (listType == GT_LIST_BOTTOM_X || listType == GT_LIST_TOP_X)
            return 0;
        return 1;
    default:
        return -1;
    }
}

// The lists whose data recompute their covers, by model.
std::vector<int> CoverListsOf(int model)
{
    // One list type stands for each record, so no record is computed twice. In the footing
    // GT_LIST_BOTTOM_X gives record 0, GT_LIST_BOTTOM_Z record 1, and GT_LIST_STEM_BACK record 2
    // by the fallback in DataIndexForList.
    switch (model) {
    case GT_MODEL_WALL:
        return {GT_LIST_BASE_BOTTOM, GT_LIST_STEM_BACK};
    case GT_MODEL_FOOTING:
        return {GT_LIST_BOTTOM_X, GT_LIST_BOTTOM_Z, GT_LIST_STEM_BACK};
    case GT_MODEL_STRIP:
        return {GT_LIST_BOTTOM_X, GT_LIST_STEM_BACK};
    default:
        return {};
    }
}

constexpr auto kFifth = ConcreteEdition::kFifth;
constexpr auto kSixth = ConcreteEdition::kSixth;

// The rows of the block: the strength class of the 6th edition shows "B"
// or "LB" in MPa; the choices show their texts.
constexpr ConcreteMaterialRow kInputRows[] = {
    ConcreteTextRow(GMC_GAMMA_C, 1004),
    ConcreteTextRow(GMC_GAMMA_S, 1008),
    {GMC_B_CLASS, 3580, 3582, 1015, 0, kSixth, 3583},
    ConcreteTextRow(GMC_C_CLASS, 1012, kFifth),
    ConcreteTextRow(GMC_DENSITY, 1016),
    ConcreteTextRow(GMC_FSK, 1020),
    ConcreteTextRow(GMC_FSKB, 1024),
    ConcreteTextRow(GMC_TOLERANCE, 1112),
    ConcreteTextRow(GMC_HUMIDITY, 1028),
    ConcreteTextRow(GMC_AGE, 1032),
    ConcreteChoiceRow(GMC_EXPOSURE, 3584, 3588, kSixth),
    ConcreteChoiceRow(GMC_ENVIRONMENT, 1036, 1040, kFifth),
    ConcreteChoiceRow(GMC_CORROSION, 1044, 1048),
    ConcreteChoiceRow(GMC_STEEL_TYPE, 1052, 1056),
    ConcreteTextRow(GMC_DESIGN_LIFE, 3608, kSixth),
    ConcreteTextRow(GMC_LONG_TERM_SHARE, 1060),
};

// The bare numbers are columns of CBMatGeotInfo. Columns 31 to 33 are bound only when the material
// has crack data.
constexpr ConcreteMaterialRow kDerivedRows[] = {
    ConcreteTextRow(13, 1064), ConcreteTextRow(14, 1068), ConcreteTextRow(15, 1076), ConcreteTextRow(16, 1080),
    ConcreteTextRow(17, 1084), ConcreteTextRow(18, 1088), ConcreteTextRow(19, 1092), ConcreteTextRow(20, 1096),
    ConcreteTextRow(24, 1104), ConcreteTextRow(31, 1116), ConcreteTextRow(32, 1120), ConcreteTextRow(33, 1124),
};

} // namespace

int CBMatGeotRec::Model() const
{
    return CQvGeotekKjor::ModelOf(this);
}

CKGenArmQvRec* CBMatGeotRec::GetReinforcementDataForList(int listType) const
{
    const int index = DataIndexForList(Model(), listType);
    if (index < 0 || !m_reinforcementData)
        return nullptr;
    return dynamic_cast<CKGenArmQvRec*>(m_reinforcementData->GetAt(index));
}

CKGenArmQvRec* CBMatGeotRec::GetGeneralReinforcement() const
{
    return GetReinforcementDataForList(0);
}

void CBMatGeotRec::UpdateCovers()
{
    for (const int listType : CoverListsOf(Model())) {
        if (CKGenArmQvRec* data = GetReinforcementDataForList(listType))
            data->ComputeCovers(this);
    }
}

void CBMatGeotRec::AlignColumnBarData()
{
    if (Model() != GT_MODEL_FOOTING)
        return;
    if (CKGenArmQvRec* data = GetReinforcementDataForList(GT_LIST_COLUMN_BARS)) {
        data->PutFloat(data->GetFloat(GA_BOTTOM_DIAMETER), GA_TOP_DIAMETER);
        data->PutFloat(data->GetFloat(GA_BOTTOM_COVER), GA_TOP_COVER);
    }
}

void CBMatGeotRec::ResetState(bool loading)
{
    // Taken before any record is added, since the count decides it. A loaded material, or one that
    // already has records, is left to the base class alone.
    const bool fresh = !loading && m_reinforcementData && m_reinforcementData->GetCount() == 0;
    const int records = Model() == GT_MODEL_FOOTING ? 3 : 2;
    // A new material: the model's records before the base's own first one.
    for (int i = 1; fresh && i < records; ++i)
        m_reinforcementData->AddTail(nullptr);
    CBMatQvRec::ResetState(loading);
    if (!fresh)
        return;
    // Tops up the list if the base added no record: the footing then has two from the loop above
    // and needs a third. A null from AddTail ends the loop, so a failed addition cannot keep it
    // running.
    while (m_reinforcementData->GetCount() < records && m_reinforcementData->AddTail(nullptr)) {
    }
    // The first two records get flag 1; the footing's third, for the column bars, gets 0. With two
    // records the last entry is not read.
    const int coverFlags[] = {1, 1, 0};
    for (int i = 0; i < records; ++i) {
        if (auto* data = dynamic_cast<CKGenArmQvRec*>(m_reinforcementData->GetAt(i)))
            data->SetCoverFlag(coverFlags[i]);
    }
}

CQvRecord* CBMatGeotRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The test for null matters while m_reinforcementData is itself null, when a null list would
    // otherwise match.
    if (list && list == m_reinforcementData) {
        const int model = Model();
        if (model == GT_MODEL_FOOTING || model == GT_MODEL_STRIP)
            return new CKGenArmSkjRec;
        return new CKGenArmQvRec;
    }
    return CBMatQvRec::CreateChild(list, kind, fieldId);
}

int CBMatGeotRec::GetKeptCalcState(int) const
{
    return kKeptByMaterial;
}

bool CBMatGeotRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (flags & QV_CHANGE_VALIDATE)
        return CBMatQvRec::OnChanged(value, flags, sender, fieldId);
    // The material's own store has lowered the state as far as it goes.
    const CQvChangeTrackingOff followingValues;
    // The object followingValues has to live until this call returns; as an unnamed temporary it
    // would end before the base handles the change.
    return CBMatQvRec::OnChanged(value, flags, sender, fieldId);
}

// The printout.

void CBMatGeotRec::Print(CVrkPrintFile& file)
{
    PrintTable(true, false, file);
}

void CBMatGeotRec::PrintTable(bool inputs, bool derived, CVrkPrintFile& file)
{
    CBMatGeotInfo layout;
    // The source stays null when the root has no run, problem or material; the block is then
    // skipped.
    layout.SetMainSource(GetRootRecord());
    if (layout.GetSource())
        PrintBlock(file, layout, IDS_GT_MATERIAL_DATA, {kInputRows, kDerivedRows}, inputs, derived);
    layout.UnbindAllColumns();
    layout.SetSource(nullptr);
}

// The clipboard.

COleDataSource* CBMatGeotRec::CopyToClipboard()
{
    CBMatGeotInfo layout;
    layout.SetMainSource(GetRootRecord());
    return QvCopyLayoutRows(GT_CLIP_MATERIAL, {&layout});
}

void CBMatGeotRec::PasteFromClipboard(COleDataObject* data)
{
    if (!data)
        return;
    CQvDataSource* root = GetRootRecord();
    CBMatGeotInfo layout;
    // The same layout as in CopyToClipboard, so both directions use one order of columns.
    layout.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_MATERIAL, {&layout});
}
