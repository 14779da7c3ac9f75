#include "programs/qvsoil/model/CBMatGeotRec.h"

#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvsoil/model/CBMatGeotInfo.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilFormats.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilPrint.h"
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
    const bool fresh = !loading && m_reinforcementData && m_reinforcementData->GetCount() == 0;
    const int records = Model() == GT_MODEL_FOOTING ? 3 : 2;
    // A new material: the model's records before the base's own first one.
    for (int i = 1; fresh && i < records; ++i)
        m_reinforcementData->AddTail(nullptr);
    CBMatQvRec::ResetState(loading);
    if (!fresh)
        return;
    while (m_reinforcementData->GetCount() < records && m_reinforcementData->AddTail(nullptr)) {
    }
    const int coverFlags[] = {1, 1, 0};
    for (int i = 0; i < records; ++i) {
        if (auto* data = dynamic_cast<CKGenArmQvRec*>(m_reinforcementData->GetAt(i)))
            data->SetCoverFlag(coverFlags[i]);
    }
}

CQvRecord* CBMatGeotRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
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
    return CBMatQvRec::OnChanged(value, flags, sender, fieldId);
}

// The printout.

void CBMatGeotRec::Print(CVrkPrintFile& file)
{
    PrintTable(true, false, file);
}

void CBMatGeotRec::PrintTable(bool inputs, bool derived, CVrkPrintFile& file)
{
    RegisterSoilStrings();
    CBMatGeotInfo layout;
    layout.SetMainSource(GetRootRecord());
    const bool sixth = layout.UsesSixthEdition();
    std::vector<SoilPrintLine> lines;
    if (inputs) {
        lines.push_back({GMC_GAMMA_C, 1004, 1006, 1007});
        lines.push_back({GMC_GAMMA_S, 1008, 1010, 1011});
        if (sixth)
            lines.push_back({GMC_B_CLASS, 3580, layout.IsLightweightConcrete() ? 3583u : 3582u, 1015});
        else
            lines.push_back({GMC_C_CLASS, 1012, 1014, 1015});
        lines.push_back({GMC_DENSITY, 1016, 1018, 1019});
        lines.push_back({GMC_FSK, 1020, 1022, 1023});
        lines.push_back({GMC_FSKB, 1024, 1026, 1027});
        lines.push_back({GMC_TOLERANCE, 1112, 1114, 1115});
        lines.push_back({GMC_HUMIDITY, 1028, 1030, 1031});
        lines.push_back({GMC_AGE, 1032, 1034, 1035});
        if (sixth)
            lines.push_back({GMC_EXPOSURE, 3584, 3586, 0, 3588});
        else
            lines.push_back({GMC_ENVIRONMENT, 1036, 1038, 0, 1040});
        lines.push_back({GMC_CORROSION, 1044, 1046, 0, 1048});
        lines.push_back({GMC_STEEL_TYPE, 1052, 1054, 0, 1056});
        if (sixth)
            lines.push_back({GMC_DESIGN_LIFE, 3608, 3610, 3611});
        lines.push_back({GMC_LONG_TERM_SHARE, 1060, 1062, 1063});
    }
    if (derived) {
        const SoilPrintLine derivedLines[] = {{13, 1064, 1066, 1067}, {14, 1068, 1070, 1071}, {15, 1076, 1078, 1079},
                                              {16, 1080, 1082, 1083}, {17, 1084, 1086, 1087}, {18, 1088, 1090, 1091},
                                              {19, 1092, 1094, 1095}, {20, 1096, 1098, 1099}, {24, 1104, 1106, 1107},
                                              {31, 1116, 1118, 1119}, {32, 1120, 1122, 1123}, {33, 1124, 1126, 1127}};
        lines.insert(lines.end(), std::begin(derivedLines), std::end(derivedLines));
    }
    PrintSoilGroup(file, layout, lines, IDS_GT_MATERIAL_DATA);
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
    layout.SetMainSource(root);
    QvPasteLayoutRows(*root, *data, GT_CLIP_MATERIAL, {&layout});
}
