// The places of the beam's records in the project tree name the views of
// this library: each record's place shows its view, with the flags and the
// lower window the program gives it.
#include "BeamViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/ui/CVrkListNode.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvbeam/model/CBMatKBRec.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CArmGrafFrame.h"
#include "programs/qvbeam/ui/CBDekkAlfaView.h"
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"
#include "programs/qvbeam/ui/CBTBjeAlfaView.h"
#include "programs/qvbeam/ui/CBetMat2View.h"
#include "programs/qvbeam/ui/CGeomGraphView.h"
#include "programs/qvbeam/ui/CKLArmBKBView.h"
#include "programs/qvbeam/ui/CKLArmSKBView.h"
#include "programs/qvbeam/ui/CKMengdeBjeView.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/StaticsGraphicWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Appends a new section geometry of the given kind and returns the record at the index AddTail
// gave, so the caller gets the section just added even when the list already holds others.
CQvRecord* AddSection(CBetBjelkeQvRec& run, int kind)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    return geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, TG_KIND)));
}

} // namespace

// Runs one table of records through the same steps: open a program on the row's model, pick or
// make the record in the callback, then compare its place with the row. The model matters as much
// as the record: GetTopBars is expected to give CKLArmSKBboView in a beam but CKLArmSKBdoView in a
// slab.
TEST(BeamViewPlaces, EachRecordsPlaceShowsItsView)
{
    struct Case {
        const char* name;
        int model;
        // A function rather than a pointer, because the run it reads from exists only once the
        // row's program is being opened.
        std::function<CQvDataSource*(CBetBjelkeQvRec&)> source;
        const CRuntimeClass* view;
        const CRuntimeClass* lower;
        // The section rows expect 0 here and CGeomGraphView below; the other rows expect 0x3F with
        // one of the two frame classes.
        DWORD flags;
    };
    const Case cases[] = {
        {"slab section", QB_MODEL_SLAB, [](CBetBjelkeQvRec& run) { return AddSection(run, QB_KIND_SLAB); },
         RUNTIME_CLASS(CBDekkAlfaView), RUNTIME_CLASS(CGeomGraphView), 0},
        {"rectangular section", QB_MODEL_BEAM,
         [](CBetBjelkeQvRec& run) { return AddSection(run, QB_KIND_RECTANGLE); }, RUNTIME_CLASS(CBRBjeAlfaView), RUNTIME_CLASS(CGeomGraphView), 0},
        {"material", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return run.GetConcreteMaterial(); },
         RUNTIME_CLASS(CBetMat2View), RUNTIME_CLASS(CKnuteOpplKBGrafFrame), 0x3F},
        {"quantities of a beam", QB_MODEL_BEAM,
         [](CBetBjelkeQvRec& run) {
             // The quantities are calculated for the row's own model before their record is
             // fetched.
             run.CalculateQuantities(QB_MODEL_BEAM);
             return run.GetQuantities();
         },
         RUNTIME_CLASS(CKMengdeBjeView), RUNTIME_CLASS(CKnuteOpplKBGrafFrame), 0x3F},
        {"quantities of a slab", QB_MODEL_SLAB,
         [](CBetBjelkeQvRec& run) {
             // The same record as in the beam row, calculated for a slab, must lead to
             // CKMengdeDekView instead of CKMengdeBjeView.
             run.CalculateQuantities(QB_MODEL_SLAB);
             return run.GetQuantities();
         },
         RUNTIME_CLASS(CKMengdeDekView), RUNTIME_CLASS(CKnuteOpplKBGrafFrame), 0x3F},
        {"stirrups", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return run.GetStirrups(); },
         RUNTIME_CLASS(CKLArmBKBView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
        {"T-beam section", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return AddSection(run, QB_KIND_TBEAM); },
         RUNTIME_CLASS(CBTBjeAlfaView), RUNTIME_CLASS(CGeomGraphView), 0},
        {"top bars of a beam", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return run.GetTopBars(); },
         RUNTIME_CLASS(CKLArmSKBboView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
        {"bottom bars of a beam", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return run.GetBottomBars(); },
         RUNTIME_CLASS(CKLArmSKBbuView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
        {"top bars of a slab", QB_MODEL_SLAB, [](CBetBjelkeQvRec& run) { return run.GetTopBars(); },
         RUNTIME_CLASS(CKLArmSKBdoView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
        {"bottom bars of a slab", QB_MODEL_SLAB, [](CBetBjelkeQvRec& run) { return run.GetBottomBars(); },
         RUNTIME_CLASS(CKLArmSKBduView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
        {"flange bars", QB_MODEL_BEAM, [](CBetBjelkeQvRec& run) { return run.GetFlangeBars(); },
         RUNTIME_CLASS(CKLArmSKBflView), RUNTIME_CLASS(CArmGrafFrame), 0x3F},
    };
    for (const Case& c : cases) {
        // The rows share the checks below, so the trace is what tells which record failed.
        SCOPED_TRACE(c.name);
        BeamViewProgram program;
        // Starts as null so that the check after Open catches a row whose function gave no record.
        CQvDataSource* source = nullptr;
        // Each row opens the material view, whatever record it tests; the callback only stores the
        // record for the checks below. A failed ASSERT ends the whole test, so later rows are not
        // run.
        ASSERT_NE(program.Open(BeamView::Material, c.model, [&](CBetBjelkeQvRec& run) { source = c.source(run); }),
                  nullptr);
        ASSERT_NE(source, nullptr);
        CQvChangeView* place = source->GetChangeView(0, false);
        ASSERT_NE(place, nullptr);
        // Compares runtime class pointers, so a class derived from the expected view would fail.
        EXPECT_EQ(place->GetViewClass(), c.view);
        EXPECT_EQ(place->GetGraphicViewClass(), c.lower);
        EXPECT_EQ(place->GetViewFlags(), c.flags);
        EXPECT_EQ(TestResponder().Texts(), std::vector<CString>());
    }
}

// Covers the tree node a section makes from its own place. IsKindOf also accepts classes derived
// from CVrkListItemNode, unlike the exact comparison of view classes above.
TEST(BeamViewPlaces, ASectionsTreeNodeIsAListItemOfTheProgram)
{
    BeamViewProgram program;
    CQvRecord* section = nullptr;
    ASSERT_NE(program.Open(BeamView::Material, QB_MODEL_BEAM,
                           [&](CBetBjelkeQvRec& run) { section = AddSection(run, QB_KIND_RECTANGLE); }),
              nullptr);
    // The test owns the created node and deletes it through CObject's virtual destructor. Being
    // declared after the program, the node is destroyed first.
    std::unique_ptr<CObject> item(section->CreateTreeNode(section->GetChangeView(0, false)));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsKindOf(RUNTIME_CLASS(CVrkListItemNode)));
    EXPECT_EQ(TestResponder().Texts(), std::vector<CString>());
}
