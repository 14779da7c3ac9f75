/*
 * Extends the library's concrete material with a support reduction field, a printout and a
 * clipboard form. Printing, copying and pasting share one pattern: a CBMatKBInfo layout is bound
 * to the material and a CBSniMatKBInfo layout to its section values, the rows are passed through
 * them, and the sources are cleared before the layouts go. Changes pass through OnChanged, which
 * lets the library's material decide first and then has the beam update its self-weight.
 */
#include "programs/qvbeam/model/CBMatKBRec.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteMaterialPrint.h"
#include "framework/model/CQvChangeView.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "platform/base/ScopeGuard.h"
#include "programs/qvbeam/model/BeamClipboard.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/BeamViews.h"
#include "programs/qvbeam/model/CBMatKBInfo.h"
#include "programs/qvbeam/model/CBSniMatKBInfo.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKGenArmKBRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBMatKBRec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBMatKBRec)

namespace {

// The print option that asks for the derived values.
constexpr int kPrintDerivedValues = 18;
// A material's values are shown whatever the document's state.
constexpr int kAlwaysValid = 0xffff;

// Used as both the hard and the user's upper limit of the field, so 0.15 is accepted and 0.20 lies
// outside.
constexpr float kLargestReduction = 0.15f;

constexpr auto kFifth = ConcreteEdition::kFifth;
constexpr auto kSixth = ConcreteEdition::kSixth;

// The rows of the block: the strength class of the 6th edition shows "LB"
// for lightweight concrete; the choices show their texts.
constexpr ConcreteMaterialRow kInputRows[] = {
    {0, IDS_QB_GAMMA_C_TEXT, IDS_QB_GAMMA_C, 0},
    {1, IDS_QB_GAMMA_S_TEXT, IDS_QB_GAMMA_S, 0},
    {MC_B_CLASS, IDS_QB_STRENGTH_CLASS, IDS_QB_SYMBOL_B_CLASS, IDS_QB_UNIT_MPA, 0, kSixth, IDS_QB_SYMBOL_LB},
    {2, IDS_QB_CONCRETE_QUALITY, IDS_QB_SYMBOL_C, IDS_QB_UNIT_MPA, 0, kFifth},
    {MC_DENSITY, IDS_QB_DENSITY, IDS_QB_SYMBOL_RHO, IDS_QB_UNIT_DENSITY},
    {4, IDS_QB_FSK, IDS_QB_SYMBOL_FSK, IDS_QB_UNIT_MPA},
    {5, IDS_QB_FSKB, IDS_QB_SYMBOL_FSKB, IDS_QB_UNIT_MPA},
    {6, IDS_QB_TOLERANCE, IDS_QB_SYMBOL_TOLERANCE, IDS_QB_UNIT_MM},
    {7, IDS_QB_HUMIDITY, IDS_QB_SYMBOL_RH, IDS_QB_UNIT_PERCENT},
    {8, IDS_QB_AGE, IDS_QB_SYMBOL_T0, IDS_QB_UNIT_DAYS},
    {MC_EXPOSURE, IDS_QB_EXPOSURE, IDS_QB_SYMBOL_X, 0, static_cast<int>(IDS_QB_EXPOSURE_BASE), kSixth},
    {MC_ENVIRONMENT, IDS_QB_ENVIRONMENT, IDS_QB_SYMBOL_ENVIRONMENT, 0, static_cast<int>(IDS_QB_ENVIRONMENT_BASE),
     kFifth},
    {10, IDS_QB_CORROSION, IDS_QB_SYMBOL_CORROSION, 0, static_cast<int>(IDS_QB_CORROSION_BASE)},
    {11, IDS_QB_STEEL_TYPE, IDS_QB_SYMBOL_STEEL, 0, static_cast<int>(IDS_QB_STEEL_TYPE_BASE)},
    {MC_DESIGN_LIFE, IDS_QB_DESIGN_LIFE, IDS_QB_SYMBOL_LIFE, IDS_QB_UNIT_YEARS, 0, kSixth},
    {12, IDS_QB_LONG_TERM_SHARE, IDS_QB_SYMBOL_QLQ, 0},
    {MC_REDUCTION, IDS_QB_SUPPORT_REDUCTION, IDS_QB_SYMBOL_REDUCTION, 0},
};

constexpr ConcreteMaterialRow kDerivedRows[] = {
    {14, IDS_QB_ECK, IDS_QB_SYMBOL_ECK, IDS_QB_UNIT_MPA},
    {15, IDS_QB_ECN, IDS_QB_SYMBOL_ECN, IDS_QB_UNIT_MPA},
    {16, IDS_QB_EPS_CN, IDS_QB_SYMBOL_EPS_CN, IDS_QB_UNIT_PER_MILLE},
    {17, IDS_QB_EPS_CO, IDS_QB_SYMBOL_EPS_CO, IDS_QB_UNIT_PER_MILLE},
    {18, IDS_QB_EPS_CU, IDS_QB_SYMBOL_EPS_CU, IDS_QB_UNIT_PER_MILLE},
    {19, IDS_QB_FTK, IDS_QB_SYMBOL_FTK, IDS_QB_UNIT_MPA},
    {20, IDS_QB_FTN, IDS_QB_SYMBOL_FTN, IDS_QB_UNIT_MPA},
    {21, IDS_QB_FCN, IDS_QB_SYMBOL_FCN, IDS_QB_UNIT_MPA},
    {25, IDS_QB_CRACK_SHARE, IDS_QB_SYMBOL_CRACK_SHARE, 0},
};

} // namespace

void CBMatKBRec::DefineFields(CQvDataExchange& dx)
{
    CBMatQvRec::DefineFields(dx);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineFloatField(dx, m_supportReduction, BM_SUPPORT_REDUCTION,
                     {.flags = limited, .format = "%.2f", .upper = kLargestReduction,
                      .userUpper = kLargestReduction});
}

// Only the reinforcement data list gets the program's own record type; the library creates the
// children of the other lists.
CQvRecord* CBMatKBRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (GetChildListType(list) == CM_LIST_REINFORCEMENT_DATA)
        return new CKGenArmKBRec;
    return CBMatQvRec::CreateChild(list, kind, fieldId);
}

bool CBMatKBRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CBMatQvRec::OnChanged(value, flags, sender, fieldId))
        return false;
    // The weight must already be stored when the loads are made again, so a validating call is
    // left out even if it carries the post-hook flag. A material outside a beam has no loads to
    // update.
    if (fieldId == GM_WEIGHT && (flags & QV_CHANGE_POST_HOOK) && !(flags & QV_CHANGE_VALIDATE)) {
        if (CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this))
            run->UpdateSelfWeight();
    }
    return true;
}

int CBMatKBRec::GetCalcState() const
{
    // All 16 low bits are set, so a test for a state bit among them succeeds.
    return kAlwaysValid;
}

// The order matters: the material's own values are derived first, and the sections come last so
// that they are worked out from the new values.
void CBMatKBRec::Recalculate()
{
    DeriveFromStrengthClass(false);
    DeriveFactor26();
    ApplyToSections(false);
}

// The printout.

void CBMatKBRec::Print(CVrkPrintFile& file)
{
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::Of(this);
    const CQvRecord* options = run ? run->GetPrintOptions() : nullptr;
    // Without a beam or its print options the derived values are left out.
    PrintData(file, options && options->GetInt(kPrintDerivedValues) != 0);
}

void CBMatKBRec::PrintData(CVrkPrintFile& file, bool derived)
{
    CBMatKBInfo layout;
    layout.BindMaterial(this);
    PrintBlock(file, layout, IDS_QB_MATERIAL_DATA, {kInputRows, kDerivedRows}, true, derived, GROUP_NUMBERED_TITLE);
    // Cleared here, before the early return, so that both ways out leave the layout without a
    // source.
    layout.SetSource(nullptr);
    if (!derived)
        return;
    CBSniMatKBInfo sections;
    sections.Bind(this, false);
    // The table shows column 2, the long-term modulus, before column 1, the creep value; the order
    // of the AddTableColumn calls sets the printed order, not the column numbers.
    const int table = file.AddTable(&sections, 0, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 0, IDS_QB_SECTION_ID_TEXT, IDS_QB_SECTION_ID, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 2, IDS_QB_LONG_TERM_MODULUS_TEXT, IDS_QB_LONG_TERM_MODULUS, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 1, IDS_QB_CREEP_TEXT, IDS_QB_CREEP, 0, 0, 0, 0, 0);
    file.WriteTables();
    sections.SetSource(nullptr);
}

// The clipboard.

COleDataSource* CBMatKBRec::CopyToClipboard()
{
    // Writes the material's rows first and the section rows after them. The archive is read in
    // sequence, so Paste has to keep the same order and the same clipboard binding (true) of the
    // section layout.
    return CreateBeamData(BeamFormat::kMaterial, [this](CArchive& ar) {
        CBMatKBInfo material;
        material.BindMaterial(this);
        material.CopyRows(ar);
        material.SetSource(nullptr);
        CBSniMatKBInfo sections;
        sections.Bind(this, true);
        sections.CopyRows(ar);
        sections.SetSource(nullptr);
    });
}

QvPasteResult CBMatKBRec::Paste(const COleDataObject& data)
{
    return PasteBeamData(GetDocument(), data, BeamFormat::kMaterial, [this](CArchive& ar) {
        CBMatKBInfo material;
        material.BindMaterial(this);
        CBSniMatKBInfo sections;
        sections.Bind(this, true);
        // Clears both sources however the function is left, also when reading the archive throws.
        // Being declared after the layouts, it is destroyed before them and so still finds them
        // alive.
        const ScopeExit release([&] {
            material.SetSource(nullptr);
            sections.SetSource(nullptr);
        });
        material.PasteRowsOver(ar);
        sections.PasteRowsOver(ar);
    });
}

// A null data object is ignored, and the result of the paste is dropped; a caller that needs the
// result uses Paste.
void CBMatKBRec::PasteFromClipboard(COleDataObject* data)
{
    if (data)
        Paste(*data);
}

CQvChangeView* CBMatKBRec::GetChangeView(int index, bool lookupOnly)
{
    CQvChangeView* view = CBMatQvRec::GetChangeView(index, lookupOnly);
    // A lookup gets the view as the library answers it; the window classes and the clipboard
    // format are attached only when the view is asked for in earnest.
    if (!view || lookupOnly)
        return view;
    SetBeamViews(view, "CBetMat2View", 0, "CKnuteOpplKBGrafFrame", QB_LOWER_FLAGS);
    AddBeamFormat(view, BeamClipboardFormat(BeamFormat::kMaterial));
    return view;
}
