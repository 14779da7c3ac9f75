// The forms of a slab and a rectangular beam section: the field each
// control shows and stores, the section the place names, the help texts.
#include "BeamViewProgram.h"

#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/QvChangeFlags.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBDekkTGKBRec.h"
#include "programs/qvbeam/model/CBRBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/CBDekkAlfaView.h"
#include "programs/qvbeam/ui/CBRBjeAlfaView.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

namespace {

// Used for the section names in AddSection; the other values in these tests reach the records
// through the forms' controls.
constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The record joins the list before it is named, so the name is set on a member of the list. The
// pointer returned is the one fetched by the position AddTail gave, not the one CreateRecord made.
CQvRecord* AddSection(CBetBjelkeQvRec& run, int kind, const char* name)
{
    CTverrGeomKBList* geometries = run.GetSectionGeometries();
    CQvRecord* made = geometries->CreateRecord(kind, TG_KIND);
    auto* section = geometries->GetRecordAt(geometries->AddTail(made));
    section->SetString(name, kTyped, nullptr, TG_NAME);
    return section;
}

// One control and the record field behind it. The text in shown is what is typed into the control
// and expected there afterwards, while typed is the number the record must then hold.
struct Control {
    int id;
    int field;
    float typed;
    const char* shown;
};

} // namespace

// Each form gets a program of its own with two sections of its kind. The first section is edited
// through the controls, then the form is pointed at the second, and last at a section of a kind it
// must refuse.
TEST(BeamSectionViews, EachFormShowsAndStoresTheFieldsOfItsKind)
{
    struct Form {
        BeamView view;
        int model;
        int kind;
        const char* picture;
        std::vector<Control> controls;
    };
    // The meaning of a field number depends on the kind: field 10 is the thickness of a slab but
    // the width in the three beam forms. Field 9 is the notional size in all four.
    const Form forms[] = {
        {BeamView::SlabSection, QB_MODEL_SLAB, 3, "Dekketverrsnitt.png",
         {{IDC_QB_SLAB_THICKNESS, 10, 250.0f, "250"}, {IDC_QB_NOTIONAL_SIZE, 9, 180.0f, "180"}}},
        {BeamView::RectangleSection, QB_MODEL_BEAM, 5, "Rektangulært bjelketverrsnitt.png",
         {{IDC_QB_BEAM_HEIGHT, 11, 650.0f, "650"},
          {IDC_QB_BEAM_WIDTH, 10, 320.0f, "320"},
          {IDC_QB_NOTIONAL_SIZE, 9, 190.0f, "190"}}},
        {BeamView::TSection, QB_MODEL_BEAM, 6, "T-formet bjelketverrsnitt.png",
         {{IDC_QB_BEAM_HEIGHT, 11, 700.0f, "700"},
          {IDC_QB_FLANGE_THICKNESS, 12, 180.0f, "180"},
          {IDC_QB_BEAM_WIDTH, 10, 300.0f, "300"},
          {IDC_QB_FLANGE_LEFT, 13, 450.0f, "450"},
          {IDC_QB_FLANGE_RIGHT, 14, 550.0f, "550"},
          {IDC_QB_NOTIONAL_SIZE, 9, 200.0f, "200"}}},
        {BeamView::ArbitrarySection, QB_MODEL_BEAM, 7, "Vilkårlig bjelketverrsnitt.png",
         {{IDC_QB_NOTIONAL_SIZE, 9, 210.0f, "210"}, {IDC_QB_BEAM_WIDTH, 10, 250.0f, "250"}}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.picture);
        BeamViewProgram program;
        CQvRecord* first = nullptr;
        // The sections have to exist before the view is made, so they are added in this callback,
        // which also sets first.
        CVrkAlfaFormView* view = program.Open(form.view, form.model, [&](CBetBjelkeQvRec& run) {
            first = AddSection(run, form.kind, "Første");
            AddSection(run, form.kind, "Andre");
        });
        ASSERT_NE(view, nullptr);
        ASSERT_NE(first, nullptr);
        // The first section of the kind until the place names another.
        EXPECT_EQ(ControlText(*view, IDC_QB_SECTION_NAME), "Første");
        for (const Control& c : form.controls) {
            SCOPED_TRACE(c.id);
            TypeInto(*view, c.id, c.shown);
            // The value must be in the record as soon as the typing is done; nothing has to be
            // confirmed first.
            EXPECT_FLOAT_EQ(first->GetFloat(c.field), c.typed);
            EXPECT_EQ(ControlText(*view, c.id), c.shown);
        }
        // The Norwegian letters must come through the control and into the record unchanged.
        TypeInto(*view, IDC_QB_SECTION_NAME, "Æøå-snitt");
        EXPECT_STREQ(first->GetString(TG_NAME).c_str(), "Æøå-snitt");
        ClickCheckBox(*view, IDC_QB_SECTION_STANDARD);
        // The record and the button are checked separately, since either could change without the
        // other.
        EXPECT_EQ(first->GetInt(TG_STANDARD), 1);
        EXPECT_EQ(view->SendDlgItemMessage(IDC_QB_SECTION_STANDARD, BM_GETCHECK), BST_CHECKED);
        // Compared with an empty list instead of tested for emptiness, so that a failure prints
        // the entries.
        EXPECT_EQ(TextsThatDoNotFit(*view), std::vector<int>());
        SaveViewPicture(*view, form.picture);

        // The place of the second section shows it; a section of another
        // kind is not this form's.
        CTverrGeomKBList* geometries = program.Run()->GetSectionGeometries();
        // AddTail put "Andre" last, so the last index finds it whatever stands before it.
        CQvRecord* second = geometries->GetAt(geometries->GetCount() - 1);
        EXPECT_EQ(view->SetChangeView(second), 1);
        ProcessTestEvents();
        EXPECT_EQ(ControlText(*view, IDC_QB_SECTION_NAME), "Andre");
        // Picks a kind that differs from the form's: 5 for the slab form of kind 3, and 3 for the
        // kinds 5, 6 and 7.
        CQvRecord* other = AddSection(*program.Run(), form.kind == 3 ? 5 : 3, "Annen");
        EXPECT_EQ(view->SetChangeView(other), 0);
        ProcessTestEvents();
        // A refused record must leave the form with the section it already showed.
        EXPECT_EQ(ControlText(*view, IDC_QB_SECTION_NAME), "Andre");
    }
}

// Opens the forms without adding any section: the texts and help ids belong to the form, not to a
// record.
TEST(BeamSectionViews, TheFormsTellTheHelpPaneTheirTextAndHelpId)
{
    BeamViewProgram program;
    auto* slab = dynamic_cast<CBDekkAlfaView*>(program.Open(BeamView::SlabSection, QB_MODEL_SLAB));
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->GetDrawingTitleId(), static_cast<int>(IDS_QB_HELP_SECTION));
    CString text;
    ASSERT_TRUE(AfxLoadString(IDS_QB_HELP_SECTION, text));
    // The text holds a tab and the title, an empty line and then the explanation.
    EXPECT_STREQ(text.c_str(), "\tTverrsnittsgeometri\n\nHer velger du navn og definerer tverrsnittet.");
    EXPECT_EQ(slab->GetHelpContextId(), HID_QB_SLAB_SECTION);
    // The same program opens another form here, and the slab form is not used after this point.
    auto* rectangle = dynamic_cast<CBRBjeAlfaView*>(program.Open(BeamView::RectangleSection, QB_MODEL_BEAM));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetHelpContextId(), HID_QB_RECTANGLE_SECTION);
}
