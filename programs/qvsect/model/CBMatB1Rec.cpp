#include "programs/qvsect/model/CBMatB1Rec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "framework/model/QvPrintHelpers.h"
#include "programs/qvsect/model/CBMatB1Info.h"
#include "programs/qvsect/model/CKGenArmB1Rec.h"
#include "programs/qvsect/model/CKGenArmTBjeB1Rec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectGeometryLayer.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_SERIAL(CBMatB1Rec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr const char* kFormat = "VRKS Ruvoze Materialdata";
constexpr const char* kView = "CBUtvMatB1View";
constexpr const char* kDrawingView = "CBDekkTGB1GrafView";
constexpr const char* kArbitraryFrame = "CBVBjeTGB1GrafFrame";
constexpr DWORD kFrameOptions = 0x3F;

// The last data version whose general reinforcement data are renewed, and
// that of a T-beam.
constexpr int kLastOldData = 611;
constexpr int kLastOldTBeamData = 612;

// The texts of the strength class of the 6th edition and of the unit MPa.
constexpr UINT kStrengthClass = 1940;
constexpr UINT kNormalClass = 1942;
constexpr UINT kLightClass = 1943;
constexpr UINT kMegapascal = 1015;

// The strings before the texts of the choices.
constexpr int kEnvironmentTexts = 1043;
constexpr int kCorrosionTexts = 1051;
constexpr int kSteelTypeTexts = 1059;
constexpr int kExposureTexts = 1948;

QvPrintBlockRow Row(int column, UINT id, int choiceBase = 0)
{
    const SectTextRow text{id};
    return {column, text.id, text.Symbol(), text.Unit(), choiceBase};
}

QvPrintBlockRow ChoiceRow(int column, UINT id, int choiceBase)
{
    const SectTextRow text{id};
    return {column, text.id, text.Symbol(), 0, choiceBase};
}

} // namespace

void CBMatB1Rec::Print(CVrkPrintFile& file, bool input, bool calculated)
{
    RegisterSectStrings();
    const bool sixth = m_sixthEdition != 0;
    std::vector<QvPrintBlockRow> rows;
    if (input) {
        rows.push_back(Row(MC_GAMMA_C, 1004));
        rows.push_back(Row(MC_GAMMA_S, 1008));
        if (sixth)
            rows.push_back({MC_B_CLASS, kStrengthClass, IsLightweight() ? kLightClass : kNormalClass, kMegapascal});
        else
            rows.push_back(Row(MC_C_CLASS, 1012));
        rows.push_back(Row(MC_DENSITY, 1016));
        rows.push_back(Row(MC_FSK, 1020));
        rows.push_back(Row(MC_FSKB, 1024));
        rows.push_back(Row(MC_TOLERANCE, 1112));
        rows.push_back(Row(MC_HUMIDITY, 1028));
        rows.push_back(Row(MC_AGE, 1032));
        if (sixth)
            rows.push_back(ChoiceRow(MC_EXPOSURE, 1944, kExposureTexts));
        else
            rows.push_back(ChoiceRow(MC_ENVIRONMENT, 1040, kEnvironmentTexts));
        rows.push_back(ChoiceRow(MC_CORROSION, 1048, kCorrosionTexts));
        rows.push_back(ChoiceRow(MC_STEEL_TYPE, 1056, kSteelTypeTexts));
        if (sixth)
            rows.push_back(Row(MC_DESIGN_LIFE, 1968));
        rows.push_back(Row(MC_LONG_TERM_SHARE, 1064));
    }
    if (calculated) {
        for (const auto& [column, id] : {std::pair{MC_ECK, 1068}, {MC_ECN, 1072}, {MC_LONG_TERM_E, 1076},
                                         {MC_EPS_CN, 1080}, {MC_EPS_CO, 1084}, {MC_EPS_CU, 1088}, {MC_FTK, 1092},
                                         {MC_FTN, 1096}, {MC_FCN, 1100}, {MC_CREEP, 1104}, {MC_CRACK_LOAD, 1108},
                                         {MC_CRACK_WIDTH, 1700}, {MC_CRACK_FACTOR, 1704},
                                         {MC_MINIMUM_COVER, 1708}})
            rows.push_back(Row(column, static_cast<UINT>(id)));
    }
    if (rows.empty())
        return;
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    QvPrintRecordBlock(file, layout, IDS_QS_MATERIAL, rows);
}

COleDataSource* CBMatB1Rec::CopyToClipboard()
{
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvCopyLayoutRows(kFormat, {&layout});
}

void CBMatB1Rec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

QvPasteResult CBMatB1Rec::Paste(const COleDataObject& data)
{
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvPasteLayoutRows(*this, data, kFormat, {&layout});
}

CQvChangeView* CBMatB1Rec::GetChangeView(int index, bool lookupOnly)
{
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CBMatQvRec::GetChangeView(i, only); },
        [this](CQvChangeView& view) {
            const bool arbitrary = CZavudaa1QvRec::KindOf(this) == SK_ARBITRARY_BEAM;
            SectGeometry::SetUpChangeView(view, kView, arbitrary ? kArbitraryFrame : kDrawingView,
                                          arbitrary ? kFrameOptions : 0, kFormat);
        });
}

CQvRecord* CBMatB1Rec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_REINFORCEMENT_DATA) {
        if (CZavudaa1QvRec::KindOf(this) == SK_T_BEAM)
            return new CKGenArmTBjeB1Rec;
        return new CKGenArmB1Rec;
    }
    return CBMatQvRec::CreateChild(list, kind, fieldId);
}

int CBMatB1Rec::GetFileFormatFlags(int& flags)
{
    const int answer = CBMatQvRec::GetFileFormatFlags(flags);
    const int lastOld = CZavudaa1QvRec::KindOf(this) == SK_T_BEAM ? kLastOldTBeamData : kLastOldData;
    if (answer && GetDocument() && GetFileDataVersion() <= lastOld)
        flags |= QV_FILE_LIST_HOOK;
    return answer;
}

void CBMatB1Rec::OnChildListChanged(CQvRecordList* list)
{
    CBMatQvRec::OnChildListChanged(list);
    if (!list || list != m_reinforcementData)
        return;
    CQvRecord* old = list->GetAt(0);
    auto* renewed = dynamic_cast<CKGenArmQvRec*>(CreateChild(list, -1, -1));
    if (!old || !renewed) {
        delete renewed;
        return;
    }
    CQvRecordDocument* document = GetDocument();
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    list->ReplaceRecord(old, renewed, -1, -1, -1);
    renewed->SetCoverFlag(CZavudaa1QvRec::KindOf(this) == SK_SLAB ? 1 : 0);
    renewed->CopyFieldsFrom(old, -1, false);
    CQvDeletedRecords::Instance().Add(old);
}
