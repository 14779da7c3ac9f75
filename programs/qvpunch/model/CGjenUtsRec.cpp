/*
 * Stores which parts the user wants printed and writes the printout from those choices.
 * WritePrintout walks from the document to its run record and lets each part of the model print
 * itself into one shared file, so the order of the calls is the order on paper. Parts that rest on
 * the calculation appear only while the document's state says the punching results are valid. The
 * file format methods let older documents be read without the newer choices.
 */
#include "programs/qvpunch/model/CGjenUtsRec.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvPrintFile.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvPageLayout.h"
#include "platform/base/StringTable.h"
#include "programs/qvpunch/model/CBMatGjenRec.h"
#include "programs/qvpunch/model/CBTArmSGjenList.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/CTGjenSnittList.h"
#include "programs/qvpunch/model/CbGjenUtsparList.h"
#include "programs/qvpunch/model/IGjenProgram.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"
#include "programs/qvpunch/model/PunchStrings.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CGjenUtsRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGjenUtsRec)

namespace {

// The last data version whose files lack the result parts.
constexpr int kLastWithoutResultParts = 610;

// The heading levels of the parts and their pieces.
constexpr int kPartLevel = 0;
constexpr int kPieceLevel = 1;

// The print file's storage: in memory, deleted when printed.
constexpr int kPrintFileMode = SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE;

void ShowStatus(UINT textId)
{
    ShowGjenStatusText(LoadStringText(textId));
}

} // namespace

void CGjenUtsRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    // The member array starts at zero; it is the initial value given here that turns each part on,
    // also for fields an older file doesn't hold.
    for (int id = 0; id < kFieldCount; ++id)
        DefineBoolField(dx, m_parts[id], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

int CGjenUtsRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastWithoutResultParts, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CGjenUtsRec::IsFieldInFile(int fieldId) const
{
    // With data version 610 the fields 0 to 5 are read and 6 to 9 are passed over; from 611 on the
    // base class decides for them all.
    if (fieldId >= GU_MINIMUM && GetFileDataVersion() <= kLastWithoutResultParts)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

CVrkPrintFile* CGjenUtsRec::WritePrintout(CQvRecordDocument& document)
{
    // Made before any test, so the caller gets a file to delete even when there is no run or the
    // opening fails.
    auto* file = new CVrkPrintFile;
    auto* run = dynamic_cast<CQvGjennomKjor*>(document.GetRootRecord());
    // Must be set before the reinforcement is printed: PrintReinforcement binds its layout to the
    // run record it finds in the file.
    file->SetRunRecord(run);
    if (!run || !file->Open(nullptr, kPrintFileMode))
        return file;
    // Read once, so that the drawing and the result tables go by the same state.
    const bool results = (document.GetCalcState() & QP_CALC_PUNCHING) != 0;
    CStatGjenPlate* model = run->GetPlateModel();

    if (Wants(GU_MATERIAL_INPUT) || Wants(GU_MATERIAL_CALCULATED)) {
        ShowStatus(IDS_QP_PRINTING_MATERIAL);
        if (CBMatGjenRec* material = run->GetMaterial())
            material->PrintMaterial(Wants(GU_MATERIAL_INPUT), Wants(GU_MATERIAL_CALCULATED), *file);
    }
    // The drawing and the text share one chapter heading, written once if either is wanted. The
    // drawing comes first on paper although its field id is the higher one.
    if (Wants(GU_GEOMETRY_TEXT) || Wants(GU_GEOMETRY_DRAWING)) {
        ShowStatus(IDS_QP_PRINTING_GEOMETRY);
        file->WriteHeadingId(IDS_QP_GEOMETRY, kPartLevel);
        file->NewLines(2);
    }
    if (Wants(GU_GEOMETRY_DRAWING) && model) {
        file->WriteHeadingId(IDS_QP_GEOMETRY_DRAWING, kPieceLevel);
        file->NewLines(1);
        model->DrawGeometry(*file, results, -1);
    }
    if (Wants(GU_GEOMETRY_TEXT)) {
        if (model)
            model->PrintGeometry(*file);
        if (CbGjenUtsparList* openings = run->GetOpenings())
            openings->PrintOpenings(*file);
    }
    if (Wants(GU_FORCES)) {
        ShowStatus(IDS_QP_PRINTING_FORCES);
        // The forces and (below) the results belong to no chapter of the
        // input: the page headers over them name none.
        file->EndChapter();
        if (CTGjenSnittList* loads = run->GetLoads())
            loads->PrintLoads(*file);
    }
    if (Wants(GU_REINFORCEMENT)) {
        ShowStatus(IDS_QP_PRINTING_REINFORCEMENT);
        file->WriteHeadingId(IDS_QP_REINFORCEMENT, kPartLevel);
        file->NewLines(1);
        CBTArmSGjenInfo layout;
        // X goes first because its call also writes the heading over both tables. The one layout
        // can serve both, since each table is written before the layout is bound again.
        CBTArmSGjenList::PrintReinforcement(QP_KIND_X, *file, layout);
        CBTArmSGjenList::PrintReinforcement(QP_KIND_Z, *file, layout);
    }
    if (results && model) {
        file->EndChapter();
        if (Wants(GU_MINIMUM))
            model->PrintMinimumReinforcement(*file);
        // Called even when all three directions are turned off; the choice between them is left to
        // the model.
        model->PrintShearReinforcement(*file, Wants(GU_SHEAR_X), Wants(GU_SHEAR_Z), Wants(GU_SHEAR_OBLIQUE));
    }
    // This closing note depends on no field and is printed with or without results.
    file->SelectFont(PF_FIXED_TEXT);
    file->NewLines(file->GetBlankLines(BK_BEFORE_PARAGRAPH));
    file->WriteTextId(IDS_QP_SPACING_NOT_CHECKED);
    file->NewLines(1);
    return file;
}
