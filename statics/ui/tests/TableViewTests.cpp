// The statics table views as the program knows them: each view's dialog
// template, the help text of the help pane and its sketch, and its place in
// the help file; and the edits of the material, a section geometry and a
// column geometry, each the field of its record.
#include "TableProgram.h"

#include "framework/ui/CQvFormView.h"
#include "framework/ui/CTegneInfo.h"
#include "statics/model/CGenMatQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/ui/StaticsDrawingInfos.h"
#include "statics/ui/StaticsTableIds.h"
#include "platform/testsupport/FormControls.h"
#include "statics/ui/StaticsTableViews.h"

#include <memory>

namespace {

// Tests the views in two ways. The first test creates each one bare from its runtime class and
// compares its identifiers. The others work in the running program: a record is made or fetched,
// its place is selected so that Upper finds the view, and a control is typed in, clicked or given
// the focus. The result is then read from the record, or from the status line for the focus test.
// Where a test changes a record itself, it calls Process before it goes on typing in the view.
class TableViews : public TableProgram {
protected:
    // Inside the tests this member hides the global function of the same name, so the call has to
    // be qualified. Without the "::" lookup would stop here, where a pointer is wanted, and the
    // call with *view would not compile.
    void TypeInto(CWnd* view, int id, LPCTSTR text) { ::TypeInto(*view, id, text); }
};

} // namespace

// The views are made without a window or a document, so the values compared are those a view gives
// as soon as it is constructed.
TEST_F(TableViews, EveryViewHasItsTemplateHelpTextSketchAndHelpContext)
{
    // A null sketch means that the row leaves the sketch unchecked, not that the view must have
    // none.
    struct Case {
        CRuntimeClass* view;
        UINT templateId;
        int helpText;
        UINT helpContext;
        CRuntimeClass* sketch;
    };
    // Identifiers need not be unique: the first and the last row with template 178 also share help
    // text 1883 and help context 0x20018, though their classes differ.
    const Case cases[] = {
        {RUNTIME_CLASS(CGenMatKBAlfaView), 200, 1875, 0x20004, nullptr},
        {RUNTIME_CLASS(CKnuteOpplKBAlfaView), 201, 1876, 0x20005, RUNTIME_CLASS(CHovedGeomTegneInfo)},
        {RUNTIME_CLASS(CGenGeomView), 202, 1878, 0x20014, RUNTIME_CLASS(CTegneInfo)},
        {RUNTIME_CLASS(CSoylOpplQvView), 203, 1880, 0x20007, nullptr},
        {RUNTIME_CLASS(CLastKBAlfaView), 208, 1882, 0x2000A, RUNTIME_CLASS(CHovedLastTegneInfo)},
        {RUNTIME_CLASS(CKombKBAlfaView), 210, 1884, 0x2000C, nullptr},
        {RUNTIME_CLASS(CKombinasjonerKBListView), 178, 1883, 0x20018, nullptr},
        {RUNTIME_CLASS(CSoylGeomListView), 232, 1879, 0x20016, nullptr},
        {RUNTIME_CLASS(CLasterKBListView), 233, 1881, 0x20017, nullptr},
        {RUNTIME_CLASS(CGenGeomListView), 234, 1877, 0x20015, nullptr},
        {RUNTIME_CLASS(CFeltKreftKBAlfaView), 216, 1885, 0x20011, RUNTIME_CLASS(CKrefterTegneInfo)},
        {RUNTIME_CLASS(CTKombKBSnittAlfaView), 217, 1886, 0x20012, RUNTIME_CLASS(CKrefterTegneInfo)},
        {RUNTIME_CLASS(CForskyFeltKBAlfaView), 213, 1887, 0x2000F, RUNTIME_CLASS(CForskyvningerTegneInfo)},
        {RUNTIME_CLASS(COpplKKreftKBAlfaView), 214, 1888, 0x20010, RUNTIME_CLASS(COpplKrefterTegneInfo)},
        {RUNTIME_CLASS(CKombResultKBListView), 178, 1883, 0x20018, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view->m_lpszClassName);
        // Owns the object for one pass of the loop; the view pointer below only borrows it and
        // must not be deleted.
        std::unique_ptr<CObject> made(c.view->CreateObject());
        auto* view = dynamic_cast<CQvFormView*>(made.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_nIDTemplate, c.templateId);
        EXPECT_EQ(view->GetDrawingTitleId(), c.helpText);
        EXPECT_EQ(view->GetHelpContextId(), c.helpContext);
        if (c.sketch) {
            ASSERT_NE(view->GetDrawingInfo(), nullptr);
            // The sketch's runtime class is that of the actual object, so a sketch of a class
            // derived from the expected one fails as well. Comparing names makes a failure
            // readable.
            EXPECT_STREQ(view->GetDrawingInfo()->GetRuntimeClass()->m_lpszClassName, c.sketch->m_lpszClassName);
        }
    }
}

TEST_F(TableViews, TheMaterialsEditsAreItsModulusAndWeight)
{
    Command(ID_BJ_MATERIAL);
    auto* view = Upper<CGenMatKBAlfaView>();
    ASSERT_NE(view, nullptr);
    // Read straight from the run, not through the view, so a value that stayed in the edit control
    // would not pass.
    CQvRecord* material = Run()->GetFirstMaterial();
    struct Case {
        int edit;
        int field;
        const char* typed;
        float value;
    };
    for (const Case& c : {Case{IDC_BJ_MATERIAL_E, GM_E, "32000", 32000.0f}, Case{IDC_BJ_MATERIAL_RHO, GM_WEIGHT, "2400", 2400.0f}}) {
        SCOPED_TRACE(c.edit);
        TypeInto(view, c.edit, c.typed);
        EXPECT_FLOAT_EQ(material->GetFloat(c.field), c.value);
    }
}

// The three texts and the check box each go to their own field of one section record, which the
// view shows while the test types.
TEST_F(TableViews, ASectionsEditsAreItsNameInertiaAreaAndStandard)
{
    CTGeomKBRec* section = AddSection();
    ASSERT_TRUE(Show(section));
    auto* view = Upper<CGenGeomView>();
    ASSERT_NE(view, nullptr);
    TypeInto(view, IDC_BJ_SECTION_NAME, "B300");
    EXPECT_EQ(section->GetString(TG_NAME), "B300");
    TypeInto(view, IDC_BJ_SECTION_INERTIA, "5400000000");
    EXPECT_FLOAT_EQ(section->GetFloat(TG_INERTIA), 5.4e9f);
    TypeInto(view, IDC_BJ_SECTION_AREA, "180000");
    EXPECT_FLOAT_EQ(section->GetFloat(TG_AREA), 1.8e5f);
    // The starting state is read rather than assumed, so the click is tested as a toggle whatever
    // a new section has as its default.
    const bool standard = section->GetInt(TG_STANDARD) != 0;
    ClickTestWindow(view->GetDlgItem(IDC_BJ_SECTION_STANDARD)->m_hWnd);
    Process();
    EXPECT_EQ(section->GetInt(TG_STANDARD) != 0, !standard);
}

// A field that gets the focus shows its label on the status line: the
// standard section of a section geometry and the kind of a combination.
TEST_F(TableViews, AFocusedFieldShowsItsLabelOnTheStatusLine)
{
    // Supplies both records the table takes with GetAt(0): a section geometry and a combination of
    // the kind given.
    BuildBeam({KB_KIND_ULS});
    const struct {
        CQvDataSource* record;
        int control;
        const char* label;
    } fields[] = {
        {Run()->GetSectionGeometries()->GetAt(0), IDC_BJ_SECTION_STANDARD, "Bruk denne som default"},
        {Run()->GetCombinations()->GetAt(0), IDC_BJ_COMBINATION_KIND, "Beregningstype for lastkombinasjon"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.label);
        ASSERT_TRUE(Show(field.record));
        // The two records show different views, so the common base class is asked for. The labels
        // differ too, so text left from the first pass cannot satisfy the second.
        auto* view = Upper<CQvFormView>();
        ASSERT_NE(view, nullptr);
        CWnd* control = view->GetDlgItem(field.control);
        ASSERT_NE(control, nullptr);
        control->SetFocus();
        Process();
        EXPECT_EQ(MainFrame()->GetStatusBar().GetPaneText(0), field.label);
    }
}

TEST_F(TableViews, AColumnsEditsAreItsFields)
{
    // Has to come before Run() is asked for its columns, so that the new column belongs to the
    // design model's run.
    StartDesignModel();
    auto* column = AppendRecord<CSoylOpplQvElem>(Run()->GetColumns());
    Process();
    ASSERT_TRUE(Show(column));
    auto* view = Upper<CSoylOpplQvView>();
    // Fetched once and used through three kinds of column, so the test also relies on the view
    // staying in the pane when the kind changes.
    ASSERT_NE(view, nullptr);
    // The kind that shows every dimension it has: b and h.
    column->SetInt(SO_KIND_GENERAL, kTyped, nullptr, SO_KIND);
    Process();
    struct Case {
        int edit;
        int field;
        const char* typed;
        float value;
    };
    const Case cases[] = {
        {IDC_BJ_COLUMN_LENGTH, SO_LENGTH, "3500", 3500.0f},      {IDC_BJ_COLUMN_INERTIA, SO_INERTIA, "2000000000", 2e9f},
        {IDC_BJ_COLUMN_FIXITY, SO_FIXITY, "1", 1.0f},            {IDC_BJ_COLUMN_E, SO_E, "30000", 30000.0f},
    };
    // The name is a text field and is checked apart, as the table's cases compare floats.
    TypeInto(view, IDC_BJ_COLUMN_NAME, "S1");
    EXPECT_EQ(column->GetString(SO_NAME), "S1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        TypeInto(view, c.edit, c.typed);
        EXPECT_FLOAT_EQ(column->GetFloat(c.field), c.value);
    }
    // The dimensions of a rectangle and of a circle.
    column->SetInt(SO_KIND_RECTANGULAR, kTyped, nullptr, SO_KIND);
    Process();
    TypeInto(view, IDC_BJ_COLUMN_WIDTH, "300");
    TypeInto(view, IDC_BJ_COLUMN_DEPTH, "400");
    // Both fields are read only after both edits are typed, so the second edit must also have left
    // the first one's value alone: 300 has to survive the typing of 400.
    EXPECT_FLOAT_EQ(column->GetFloat(SO_WIDTH), 300.0f);
    EXPECT_FLOAT_EQ(column->GetFloat(SO_DEPTH), 400.0f);
    column->SetInt(SO_KIND_CIRCULAR, kTyped, nullptr, SO_KIND);
    Process();
    TypeInto(view, IDC_BJ_COLUMN_OUTER, "500");
    TypeInto(view, IDC_BJ_COLUMN_INNER, "100");
    EXPECT_FLOAT_EQ(column->GetFloat(SO_OUTER_DIAMETER), 500.0f);
    EXPECT_FLOAT_EQ(column->GetFloat(SO_INNER_DIAMETER), 100.0f);
}
