/*
 * Prints, copies, pastes and shows the material record of a section document, and renews its
 * general reinforcement data in older files. Printing and the clipboard share one path: each call
 * builds a fresh CBMatB1Info, binds it to the run record found from this record and hands it to a
 * helper, so the row tables below must agree with the layout's column numbers. The element kind
 * decides the frame, the class of the reinforcement record and the last data version that is
 * renewed. When a file is read, GetFileFormatFlags asks for the list hook, and OnChildListChanged
 * then exchanges the record.
 */
#include "programs/qvsect/model/CBMatB1Rec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteMaterialPrint.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvClipboardHelpers.h"
#include "programs/qvsect/model/CBMatB1Info.h"
#include "programs/qvsect/model/CKGenArmB1Rec.h"
#include "programs/qvsect/model/CKGenArmTBjeB1Rec.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectGeometryLayer.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"

IMPLEMENT_SERIAL(CBMatB1Rec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// Copying, pasting and the tree entry all use this one name. The clipboard finds data by the name
// of the format, so the three must not drift apart.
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

// Rows tagged with an edition belong to that edition alone: MC_B_CLASS and MC_C_CLASS stand for
// each other, as do MC_EXPOSURE and MC_ENVIRONMENT. MC_DESIGN_LIFE has no counterpart in the 5th.
constexpr auto kFifth = ConcreteEdition::kFifth;
constexpr auto kSixth = ConcreteEdition::kSixth;

// The rows of the block: the strength class of the 6th edition shows "B"
// or "LB" in MPa; the choices show their texts.
constexpr ConcreteMaterialRow kInputRows[] = {
    ConcreteTextRow(MC_GAMMA_C, 1004),
    ConcreteTextRow(MC_GAMMA_S, 1008),
    {MC_B_CLASS, kStrengthClass, kNormalClass, kMegapascal, 0, kSixth, kLightClass},
    ConcreteTextRow(MC_C_CLASS, 1012, kFifth),
    ConcreteTextRow(MC_DENSITY, 1016),
    ConcreteTextRow(MC_FSK, 1020),
    ConcreteTextRow(MC_FSKB, 1024),
    ConcreteTextRow(MC_TOLERANCE, 1112),
    ConcreteTextRow(MC_HUMIDITY, 1028),
    ConcreteTextRow(MC_AGE, 1032),
    ConcreteChoiceRow(MC_EXPOSURE, 1944, kExposureTexts, kSixth),
    ConcreteChoiceRow(MC_ENVIRONMENT, 1040, kEnvironmentTexts, kFifth),
    ConcreteChoiceRow(MC_CORROSION, 1048, kCorrosionTexts),
    ConcreteChoiceRow(MC_STEEL_TYPE, 1056, kSteelTypeTexts),
    ConcreteTextRow(MC_DESIGN_LIFE, 1968, kSixth),
    ConcreteTextRow(MC_LONG_TERM_SHARE, 1064),
};

// The order here is that of the printed table, not of the layout: MC_LONG_TERM_E, column 26, comes
// third, after columns 13 and 14.
constexpr ConcreteMaterialRow kCalculatedRows[] = {
    ConcreteTextRow(MC_ECK, 1068),          ConcreteTextRow(MC_ECN, 1072),
    ConcreteTextRow(MC_LONG_TERM_E, 1076),  ConcreteTextRow(MC_EPS_CN, 1080),
    ConcreteTextRow(MC_EPS_CO, 1084),       ConcreteTextRow(MC_EPS_CU, 1088),
    ConcreteTextRow(MC_FTK, 1092),          ConcreteTextRow(MC_FTN, 1096),
    ConcreteTextRow(MC_FCN, 1100),          ConcreteTextRow(MC_CREEP, 1104),
    ConcreteTextRow(MC_CRACK_LOAD, 1108),   ConcreteTextRow(MC_CRACK_WIDTH, 1700),
    ConcreteTextRow(MC_CRACK_FACTOR, 1704), ConcreteTextRow(MC_MINIMUM_COVER, 1708),
};

} // namespace

void CBMatB1Rec::Print(CVrkPrintFile& file, bool input, bool calculated)
{
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    PrintBlock(file, layout, IDS_QS_MATERIAL, {kInputRows, kCalculatedRows}, input, calculated);
}

COleDataSource* CBMatB1Rec::CopyToClipboard()
{
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvCopyLayoutRows(kFormat, {&layout});
}

void CBMatB1Rec::PasteFromClipboard(COleDataObject* data)
{
    // A null data object leaves the record as it was. The result of the paste is dropped here;
    // callers that need it use Paste.
    if (data)
        Paste(*data);
}

QvPasteResult CBMatB1Rec::Paste(const COleDataObject& data)
{
    // The layout is built just as in CopyToClipboard, so that a pasted value meets the column it
    // was copied from.
    CBMatB1Info layout;
    layout.SetMainSource(CZavudaa1QvRec::Of(this));
    return QvPasteLayoutRows(*this, data, kFormat, {&layout});
}

CQvChangeView* CBMatB1Rec::GetChangeView(int index, bool lookupOnly)
{
    // The first function names CBMatQvRec explicitly, since a plain call would come back to this
    // override; the second holds the set-up of the entry.
    return QvChangeViewSetUpOnce(
        *this, index, lookupOnly, [this](int i, bool only) { return CBMatQvRec::GetChangeView(i, only); },
        [this](CQvChangeView& view) {
            const bool arbitrary = CZavudaa1QvRec::KindOf(this) == SK_ARBITRARY_BEAM;
            SectGeometry::SetUpChangeView(view, kView, arbitrary ? kArbitraryFrame : kDrawingView,
                                          arbitrary ? kFrameOptions : 0, kFormat);
        });
}

// OnChildListChanged makes its new record through this method too, so the class chosen here is
// also the class to which old data are renewed.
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
    // Example: data of version 612 are renewed for a T-beam but not for a slab, whose last old
    // version is 611.
    const int lastOld = CZavudaa1QvRec::KindOf(this) == SK_T_BEAM ? kLastOldTBeamData : kLastOldData;
    // The flag is added to those of the base class, and only when the base class gave a non-zero
    // answer and there is a document.
    if (answer && GetDocument() && GetFileDataVersion() <= lastOld)
        flags |= QV_FILE_LIST_HOOK;
    return answer;
}

void CBMatB1Rec::OnChildListChanged(CQvRecordList* list)
{
    CBMatQvRec::OnChildListChanged(list);
    // The hook is called with whichever child list has changed; lists other than the reinforcement
    // data end here.
    if (!list || list != m_reinforcementData)
        return;
    CQvRecord* old = list->GetAt(0);
    auto* renewed = dynamic_cast<CKGenArmQvRec*>(CreateChild(list, -1, -1));
    // An empty list has nothing to renew. The new record belongs to no list yet, so it is deleted
    // here.
    if (!old || !renewed) {
        delete renewed;
        return;
    }
    CQvRecordDocument* document = GetDocument();
    // The suspension lasts to the end of the method and so covers both the exchange and the
    // copying of the fields. Without a document it gets a null list.
    CQvUndoSuspend suspend(document ? document->GetUndoList() : nullptr);
    // The new record takes its place in the list before it gets its values; the old one, now out
    // of the list, is still read by CopyFieldsFrom. It may therefore go to the deleted records
    // only as the last step.
    list->ReplaceRecord(old, renewed, -1, -1, -1);
    renewed->SetCoverFlag(CZavudaa1QvRec::KindOf(this) == SK_SLAB ? 1 : 0);
    renewed->CopyFieldsFrom(old, -1, false);
    CQvDeletedRecords::Instance().Add(old);
}
