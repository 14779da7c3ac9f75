/*
 * Keeps the derived values of the concrete material current, prints them as a table and moves the
 * input rows over the clipboard. Printing, copying and pasting each build a fresh layout and bind
 * it to the run that owns this record before using it. Copy and paste share one format and one
 * layout type, so what one writes the other can read.
 */
#include "programs/qvpunch/model/CBMatGjenRec.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteMaterialPrint.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "framework/model/CVrkPrintFile.h"
#include "platform/base/COleDataObject.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchClipboard.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"

IMPLEMENT_SERIAL(CBMatGjenRec, CBMatQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

constexpr auto kFifth = ConcreteEdition::kFifth;
constexpr auto kSixth = ConcreteEdition::kSixth;

// The rows of the block: the strength class of the 6th edition shows "LB"
// for lightweight concrete; the choices show their texts.
constexpr ConcreteMaterialRow kInputRows[] = {
    ConcreteTextRow(MG_COL_GAMMA_C, IDS_QP_GAMMA_C),
    ConcreteTextRow(MG_COL_GAMMA_S, IDS_QP_GAMMA_S),
    {MG_COL_B_CLASS, IDS_QP_B_CLASS, IDS_QP_B_CLASS + 2, IDS_QP_B_CLASS + 3, 0, kSixth, IDS_QP_LIGHT_CLASS},
    ConcreteTextRow(MG_COL_C_CLASS, IDS_QP_C_CLASS, kFifth),
    ConcreteTextRow(MG_COL_FSK, IDS_QP_FSK),
    ConcreteTextRow(MG_COL_FSKB, IDS_QP_FSKB),
    ConcreteTextRow(MG_COL_TOLERANCE, IDS_QP_TOLERANCE),
    ConcreteChoiceRow(MG_COL_EXPOSURE, IDS_QP_EXPOSURE, IDS_QP_EXPOSURE_TEXTS, kSixth),
    ConcreteChoiceRow(MG_COL_ENVIRONMENT, IDS_QP_ENVIRONMENT, IDS_QP_ENVIRONMENT_TEXTS, kFifth),
    ConcreteChoiceRow(MG_COL_CORROSION, IDS_QP_CORROSION, IDS_QP_CORROSION_TEXTS),
    ConcreteTextRow(MG_COL_DESIGN_LIFE, IDS_QP_DESIGN_LIFE, kSixth),
};

// Stands second in the pair given to PrintBlock, matching its second switch, so these rows can be
// printed without the input rows and the other way round.
constexpr ConcreteMaterialRow kCalculatedRows[] = {
    ConcreteTextRow(MG_COL_ECK, IDS_QP_ECK),       ConcreteTextRow(MG_COL_ECN, IDS_QP_ECN),
    ConcreteTextRow(MG_COL_ECL, IDS_QP_ECL),       ConcreteTextRow(MG_COL_EPS_CN, IDS_QP_EPS_CN),
    ConcreteTextRow(MG_COL_EPS_C0, IDS_QP_EPS_C0), ConcreteTextRow(MG_COL_EPS_CU, IDS_QP_EPS_CU),
    ConcreteTextRow(MG_COL_FTK, IDS_QP_FTK),       ConcreteTextRow(MG_COL_FTN, IDS_QP_FTN),
    ConcreteTextRow(MG_COL_FCN, IDS_QP_FCN),
};

} // namespace

void CBMatGjenRec::Recalculate()
{
    // The order matters: the sections are updated last so that they receive the newly derived
    // values and not those of the former strength class.
    DeriveFromStrengthClass(false);
    DeriveFactor26();
    ApplyToSections(false);
}

void CBMatGjenRec::PrintMaterial(bool input, bool calculated, CVrkPrintFile& file)
{
    CBMatGjenInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    PrintBlock(file, layout, IDS_QP_MATERIAL, {kInputRows, kCalculatedRows}, input, calculated);
}

COleDataSource* CBMatGjenRec::CopyToClipboard()
{
    CBMatGjenInfo layout;
    layout.SetMainSource(CQvGjennomKjor::Of(this));
    return QvCopyLayoutRows(PunchClipboardFormat(QP_FORMAT_MATERIAL), {&layout});
}

void CBMatGjenRec::PasteFromClipboard(COleDataObject* data)
{
    // Null data is ignored and the outcome is dropped; a caller that needs to know whether the
    // paste succeeded calls Paste itself.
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
    // The list is recognised by its type id, so the base class still makes the records of the
    // other lists. CQvGjennomKjor::GetPunchingData casts to the type made here.
    if (GetChildListType(list) == CM_LIST_REINFORCEMENT_DATA)
        return new CKGenArmSkjRec;
    return CBMatQvRec::CreateChild(list, kind, fieldId);
}
