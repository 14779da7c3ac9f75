// The quantities of a beam and of a slab: the fields each form shows,
// read-only, with the numbers of a calculated model.
#include "BeamViewProgram.h"

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/CKLArmBKBListe.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBListe.h"
#include "programs/qvbeam/model/CKMengdeKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds a small calculated model, opens the quantities form of a beam or a slab on it, and
// compares the texts, the read-only style and the set of visible controls with figures worked out
// by hand. BuildSpan fills the model through its lists and then runs the calculation, so the first
// test checks calculation and form together. ShownQuantities reduces a form to the ids it displays
// out of kQuantityControls, which is how the second test tells the two forms apart.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;
constexpr int kQuantityControls[] = {IDC_QB_VOLUME, IDC_QB_WEB_VOLUME, IDC_QB_FLANGE_VOLUME, IDC_QB_BAR_WEIGHT,
                                     IDC_QB_STIRRUP_WEIGHT};

// One span of 6000 mm on the section of the kind, with 4 Ø20 over its
// length in the bottom face and Ø10 stirrups at 200 (the slab: Ø12 at 150).
void BuildSpan(CBetBjelkeQvRec& run, int kind)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    // AddTail returns a position, not the record, so the new section is fetched back through
    // GetRecordAt. The kind is given at creation, and the fields set below depend on it.
    CQvRecord* section = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, TG_KIND)));
    if (kind == QB_KIND_RECTANGLE) {
        section->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        section->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
    } else {
        section->SetFloat(200.0f, kTyped, nullptr, 10);
    }
    section->SetInt(1, kTyped, nullptr, TG_STANDARD);
    CStavKBList* spans = run.GetSpans();
    auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
    span->SetFloat(6000.0f, kTyped, nullptr, SB_LENGTH);
    CQvRecordList* bottom = run.GetBottomBars();
    CQvRecord* bars = bottom->GetRecordAt(bottom->AddTail(nullptr));
    bars->PutFloat(20.0f, LA_DIAMETER);
    // One bar record serves both kinds: the beam is weighed by the count of 4, the slab by the
    // spacing of 150, which gives 1000/150 = 6.67 bars per metre.
    bars->PutInt(4, LA_BARS);
    bars->PutFloat(150.0f, LA_SPACING);
    bars->PutFloat(0.0f, LA_START);
    bars->PutFloat(6000.0f, LA_END);
    bars->PutFloat(6000.0f, LA_LENGTH);
    CQvRecordList* stirrups = run.GetStirrups();
    // The slab gets this stirrup group too, and its form is still expected to show a stirrup
    // weight of 0.
    CQvRecord* group = stirrups->GetRecordAt(stirrups->AddTail(nullptr));
    group->PutRecordPtr(span, BO_SPAN);
    group->PutFloat(10.0f, BO_DIAMETER);
    group->PutFloat(200.0f, BO_SPACING);
    group->PutFloat(0.0f, BO_START);
    group->PutFloat(6000.0f, BO_END);
    // Runs last, when section, span, bars and stirrups are all in place, because the weights and
    // volumes are derived from them.
    run.CalculateQuantities(run.GetModelKind());
    // Calculated: the quantities are valid.
    run.GetDocument()->AddCalcState(0xFFFF);
}

std::set<int> ShownQuantities(CWnd& form)
{
    std::set<int> shown;
    // Controls outside kQuantityControls are not looked at, so a new quantity field has to be
    // added there before these tests notice it.
    for (const int id : kQuantityControls) {
        if (ShowsControl(form, id))
            shown.insert(id);
    }
    return shown;
}

} // namespace

// The expected texts are the rounded results: volumes keep one decimal, so 1.08 becomes 1.1, while
// weights have none, so 59.2 becomes 59 and 98.6 becomes 99.
TEST(BeamQuantityViews, EachModelShowsItsQuantitiesReadOnly)
{
    struct Case {
        BeamView view;
        int model;
        int kind;
        const char* picture;
        std::vector<std::pair<int, std::string>> shown;
    };
    // The beam: 0.3 x 0.6 x 6 = 1.08 m3, all web; 4 Ø20 over 6 m weigh
    // 4 x 314.16 x 6000 x 7.85e-6 = 59.2 kg, the stirrups 6000/200 x 2 x
    // 78.54 x (600 + 300) x 7.85e-6 = 33.3 kg. The slab: 0.2 x 6 = 1.2 m3
    // per metre, 1000/150 Ø20 per metre 98.6 kg, no stirrups.
    const Case cases[] = {
        {BeamView::BeamQuantities, QB_MODEL_BEAM, QB_KIND_RECTANGLE, "Mengder bjelke.png",
         {{IDC_QB_WEB_VOLUME, Number("1", "1")},
          {IDC_QB_FLANGE_VOLUME, Number("0", "0")},
          {IDC_QB_BAR_WEIGHT, "59"},
          {IDC_QB_STIRRUP_WEIGHT, "33"}}},
        {BeamView::SlabQuantities, QB_MODEL_SLAB, QB_KIND_SLAB, "Mengder dekke.png",
         {{IDC_QB_VOLUME, Number("1", "2")}, {IDC_QB_BAR_WEIGHT, "99"}, {IDC_QB_STIRRUP_WEIGHT, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        BeamViewProgram program;
        CVrkAlfaFormView* view = program.Open(c.view, c.model, [&](CBetBjelkeQvRec& run) { BuildSpan(run, c.kind); });
        ASSERT_NE(view, nullptr);
        for (const auto& [id, text] : c.shown) {
            EXPECT_EQ(ControlText(*view, id), text) << id;
            CWnd* edit = view->GetDlgItem(id);
            ASSERT_NE(edit, nullptr);
            EXPECT_NE(edit->GetStyle() & ES_READONLY, 0u) << id;
        }
        // Comparing with an empty vector, not just asking for emptiness, makes a failure print the
        // ids of the clipped controls.
        EXPECT_EQ(TextsThatDoNotFit(*view), std::vector<int>());
        SaveViewPicture(*view, c.picture);
    }
}

TEST(BeamQuantityViews, TheBeamFormShowsWebAndFlangeTheSlabFormTheWholeVolume)
{
    BeamViewProgram program;
    // No builder is passed, since this test looks at which controls a form has and not at their
    // numbers.
    CVrkAlfaFormView* beam = program.Open(BeamView::BeamQuantities, QB_MODEL_BEAM);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(ShownQuantities(*beam),
              (std::set<int>{IDC_QB_WEB_VOLUME, IDC_QB_FLANGE_VOLUME, IDC_QB_BAR_WEIGHT, IDC_QB_STIRRUP_WEIGHT}));
    EXPECT_EQ(beam->GetHelpContextId(), HID_QB_QUANTITIES_BEAM);
    EXPECT_EQ(beam->GetDrawingTitleId(), static_cast<int>(IDS_QB_HELP_QUANTITIES));
    // Opened in the same program, so everything about the beam's form is checked before this call.
    CVrkAlfaFormView* slab = program.Open(BeamView::SlabQuantities, QB_MODEL_SLAB);
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(ShownQuantities(*slab), (std::set<int>{IDC_QB_VOLUME, IDC_QB_BAR_WEIGHT, IDC_QB_STIRRUP_WEIGHT}));
    EXPECT_EQ(slab->GetHelpContextId(), HID_QB_QUANTITIES_SLAB);
}
