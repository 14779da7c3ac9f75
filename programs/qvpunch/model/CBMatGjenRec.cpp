#include "programs/qvpunch/model/CBMatGjenRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPrintHelpers.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_SERIAL(CBMatGjenRec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

QvPrintBlockRow Row(int column, UINT id, int choiceBase = 0)
{
    const PunchText text{id};
    return {column, text.id, text.Symbol(), text.Unit(), choiceBase};
}

QvPrintBlockRow ChoiceRow(int column, UINT id, UINT choiceBase)
{
    const PunchText text{id};
    return {column, text.id, text.Symbol(), 0, static_cast<int>(choiceBase)};
}

} // namespace

void CBMatGjenRec::Recalculate()
{
    DeriveFromStrengthClass(false);
    DeriveFactor26();
    ApplyToSections(false);
}

void CBMatGjenRec::PrintMaterial(bool input, bool calculated, CVrkPrintFile& file)
{
    RegisterPunchStrings();
    const bool sixth = m_sixthEdition != 0;
    std::vector<QvPrintBlockRow> rows;
    if (input) {
        rows.push_back(Row(MG_COL_GAMMA_C, IDS_QP_GAMMA_C));
        rows.push_back(Row(MG_COL_GAMMA_S, IDS_QP_GAMMA_S));
        if (sixth) {
            const PunchText strength{IDS_QP_B_CLASS};
            rows.push_back({MG_COL_B_CLASS, strength.id, IsLightweight() ? IDS_QP_LIGHT_CLASS : strength.Symbol(),
                            strength.Unit()});
        } else {
            rows.push_back(Row(MG_COL_C_CLASS, IDS_QP_C_CLASS));
        }
        rows.push_back(Row(MG_COL_FSK, IDS_QP_FSK));
        rows.push_back(Row(MG_COL_FSKB, IDS_QP_FSKB));
        rows.push_back(Row(MG_COL_TOLERANCE, IDS_QP_TOLERANCE));
        if (sixth)
            rows.push_back(ChoiceRow(MG_COL_EXPOSURE, IDS_QP_EXPOSURE, IDS_QP_EXPOSURE_TEXTS));
        else
            rows.push_back(ChoiceRow(MG_COL_ENVIRONMENT, IDS_QP_ENVIRONMENT, IDS_QP_ENVIRONMENT_TEXTS));
        rows.push_back(ChoiceRow(MG_COL_CORROSION, IDS_QP_CORROSION, IDS_QP_CORROSION_TEXTS));
        if (sixth)
            rows.push_back(Row(MG_COL_DESIGN_LIFE, IDS_QP_DESIGN_LIFE));
    }
    if (calculated) {
        for (const auto& [column, id] :
             {std::pair{MG_COL_ECK, IDS_QP_ECK}, {MG_COL_ECN, IDS_QP_ECN}, {MG_COL_ECL, IDS_QP_ECL},
              {MG_COL_EPS_CN, IDS_QP_EPS_CN}, {MG_COL_EPS_C0, IDS_QP_EPS_C0}, {MG_COL_EPS_CU, IDS_QP_EPS_CU},
              {MG_COL_FTK, IDS_QP_FTK}, {MG_COL_FTN, IDS_QP_FTN}, {MG_COL_FCN, IDS_QP_FCN}})
            rows.push_back(Row(column, id));
    }
    if (rows.empty())
        return;
    CBMatGjenInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    QvPrintRecordBlock(file, layout, IDS_QP_MATERIAL, rows);
}

COleDataSource* CBMatGjenRec::CopyToClipboard()
{
    CBMatGjenInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    return QvCopyLayoutRows(PunchClipboardFormat(QP_FORMAT_MATERIAL), {&layout});
}

void CBMatGjenRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CBMatGjenRec::Paste(const COleDataObject& data)
{
    CBMatGjenInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    return QvPasteLayoutRows(*this, data, PunchClipboardFormat(QP_FORMAT_MATERIAL), {&layout});
}

CQvRecord* CBMatGjenRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_REINFORCEMENT_DATA)
        return new CKGenArmSkjRec;
    return CBMatQvRec::CreateChild(list, kind, fieldId);
}
