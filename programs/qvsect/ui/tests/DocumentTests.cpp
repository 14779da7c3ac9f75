// The documents of the section program: the project tree of each element
// kind, the Data and Resultater commands, the reading of older files, and
// the window of results after a calculation.
#include "SectUiProgram.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/CFile.h"
#include "platform/base/StringTable.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"
#include "programs/qvsect/ui/CBetan3WaySplitter.h"
#include "programs/qvsect/ui/SectResultViews.h"
#include "programs/qvsect/ui/SectUiIds.h"

// Adds nothing to the program fixture but a suite name of its own. Googletest makes a new fixture
// object for each test, so no test can lean on documents another has made, and each calls Start
// before it makes or opens one.
class SectDocuments : public SectProgram {};

// Compares the whole tree as a list of texts, so a missing item, an extra one, a changed order or
// a wrong depth all fail. Two leading spaces stand for one level: "    Torsjonskontroll" lies two
// levels below the root, under "  Kapasitetskontroll". The kinds differ in a few places: torsion
// for the beams, flange reinforcement for the T-beam, and the group of column results for the two
// columns.
TEST_F(SectDocuments, TheTreeOfEachKind)
{
    ASSERT_TRUE(Start());
    // The kind's text is expected twice, first as the root and then as the geometry item one level
    // below it.
    const std::vector<std::string> beam = {"Rektangulært bjelketverrsnitt",
                                           "  Materialdata",
                                           "  Rektangulært bjelketverrsnitt",
                                           "  Armering",
                                           "    Generelle armeringsdata",
                                           "    Armering",
                                           "    Minimumsarmering",
                                           "  Kapasitetskontroll",
                                           "    Kapasitetskontroll",
                                           "    Torsjonskontroll",
                                           "    Risskontroll",
                                           "    Minimumskrav som ikke er oppfylt"};
    const struct {
        int kind;
        std::vector<std::string> tree;
    } cases[] = {
        {SK_SLAB,
         {"Dekketverrsnitt", "  Materialdata", "  Dekketverrsnitt", "  Armering", "    Generelle armeringsdata",
          "    Armering", "    Minimumsarmering", "  Kapasitetskontroll", "    Kapasitetskontroll", "    Risskontroll",
          "    Minimumskrav som ikke er oppfylt"}},
        {SK_RECT_BEAM, beam},
        {SK_T_BEAM,
         {"T-formet bjelketverrsnitt", "  Materialdata", "  T-formet bjelketverrsnitt", "  Armering",
          "    Generelle armeringsdata", "    Armering", "    Flensarmering", "    Minimumsarmering",
          "  Kapasitetskontroll", "    Kapasitetskontroll", "    Torsjonskontroll", "    Risskontroll",
          "    Minimumskrav som ikke er oppfylt"}},
        {SK_ARBITRARY_BEAM,
         {"Vilkårlig bjelketverrsnitt", "  Materialdata", "  Vilkårlig bjelketverrsnitt", "  Armering",
          "    Generelle armeringsdata", "    Armering", "    Minimumsarmering", "  Kapasitetskontroll",
          "    Kapasitetskontroll", "    Torsjonskontroll", "    Risskontroll",
          "    Minimumskrav som ikke er oppfylt"}},
        {SK_RECT_COLUMN,
         {"Rektangulært søyletverrsnitt", "  Materialdata", "  Rektangulært søyletverrsnitt", "  Armering",
          "    Generelle armeringsdata", "    Armering", "    Minimumsarmering", "  Kapasitetskontroll",
          "    Kapasitetskontroll", "    Risskontroll", "    Minimumskrav som ikke er oppfylt",
          "  Resultater for søyler", "    N/M-diagram", "    Søylestivheter"}},
        {SK_ROUND_COLUMN,
         {"Sirkulært søyletverrsnitt", "  Materialdata", "  Sirkulært søyletverrsnitt", "  Armering",
          "    Generelle armeringsdata", "    Armering", "    Minimumsarmering", "  Kapasitetskontroll",
          "    Kapasitetskontroll", "    Risskontroll", "    Minimumskrav som ikke er oppfylt",
          "  Resultater for søyler", "    N/M-diagram", "    Søylestivheter"}},
        {SK_DOUBLE_WALL,
         {"Dobbeltarmert vegg", "  Materialdata", "  Dobbeltarmert vegg", "  Armering",
          "    Generelle armeringsdata", "    Armering", "    Minimumsarmering", "  Kapasitetskontroll",
          "    Kapasitetskontroll", "    Risskontroll", "    Minimumskrav som ikke er oppfylt"}},
        {SK_SINGLE_WALL,
         {"Enkeltarmert vegg", "  Materialdata", "  Enkeltarmert vegg", "  Armering", "    Generelle armeringsdata",
          "    Armering", "    Minimumsarmering", "  Kapasitetskontroll", "    Kapasitetskontroll",
          "    Risskontroll", "    Minimumskrav som ikke er oppfylt"}},
    };
    // The loop closes no document itself, so a case passes only if TreeTexts reads the tree of the
    // document made last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A document that cannot be made ends the test here, with the later kinds untried; a tree
        // that differs is noted and the loop goes on.
        ASSERT_NE(NewDocument(c.kind), nullptr);
        EXPECT_EQ(TreeTexts(), c.tree);
    }
}

// Checks the commands against what the kind has. The slab's tree has a crack item but no torsion
// or column results, and its commands are enabled to match. The rectangular beam then adds
// torsion, and each of its commands must bring up its view in the upper pane and show as checked.
TEST_F(SectDocuments, TheDataAndResultCommandsShowTheirPartsWhereTheKindHasThem)
{
    ASSERT_TRUE(Start());
    NewDocument(SK_SLAB);
    EXPECT_FALSE(IsEnabled(ID_QS_TORSION_RESULTS));
    EXPECT_FALSE(IsEnabled(ID_QS_NM_RESULTS));
    EXPECT_FALSE(IsEnabled(ID_QS_STIFFNESS_RESULTS));
    EXPECT_TRUE(IsEnabled(ID_QS_CRACK_RESULTS));
    NewDocument(SK_RECT_BEAM);
    const struct {
        UINT command;
        const char* view;
    } cases[] = {{ID_QS_MATERIAL, "CBUtvMatB1View"},          {ID_QS_GEOMETRY, "CBRBjeTGB1View"},
                 {ID_QS_REINFORCEMENT, "CBTArmBjeOB1View"},   {ID_QS_CAPACITY_RESULTS, "CBKapBDB1ResView"},
                 {ID_QS_TORSION_RESULTS, "CBTorBDB1ResView"}, {ID_QS_CRACK_RESULTS, "CBRisBDB1ResView"},
                 {ID_QS_MINIMUM, "CBTMinArmBjeB1View"},       {ID_QS_UNMET_MINIMUM, "CMinMangelB1View"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // Must hold before the command is sent, or the pane looked at next could still show the
        // view of the case before.
        ASSERT_TRUE(IsEnabled(c.command));
        Command(c.command);
        ASSERT_NE(UpperPane(), nullptr);
        EXPECT_STREQ(UpperPane()->GetRuntimeClass()->m_lpszClassName, c.view);
        EXPECT_TRUE(IsChecked(c.command));
    }
    EXPECT_FALSE(IsEnabled(ID_QS_NM_RESULTS));
    // The corner editor's tools have nothing to work on but an arbitrary
    // beam's editor.
    EXPECT_FALSE(IsEnabled(2064));
    EXPECT_FALSE(IsEnabled(2065));
}

// Tests the rule by itself first, then through a real file. Up to version 612 the bit 0x02 is
// cleared and the others stay: 0x0A becomes 0x08 and 0xFE becomes 0xFC. From 613 the state comes
// back whole. The rule is a static function, so the table runs before the program is started.
TEST_F(SectDocuments, AFileOfVersion612OrOlderKeepsNoMinimumReinforcement)
{
    // The state a file of each version keeps.
    const struct {
        int version;
        int state;
        int kept;
    } cases[] = {{610, 0x0A, 0x08}, {612, 0x0A, 0x08}, {612, 0xFE, 0xFC}, {613, 0x0A, 0x0A}, {622, 0x0A, 0x0A}};
    for (const auto& c : cases)
        EXPECT_EQ(CQvSectDoc::StateAfterReading(c.state, c.version), c.kept) << c.version;

    // A file read keeps what its version allows: one of data version 621
    // (the oldest whose records this program writes alike) keeps 0x0A.
    ASSERT_TRUE(Start());
    const CString path = m_folder + "/tverrsnitt.qv1";
    CQvSectDoc* document = NewDocument(SK_RECT_BEAM);
    ASSERT_NE(document, nullptr);
    // The state is set by hand; no calculation runs, as only its way through the file matters
    // here.
    document->SetCalcState(QS_CALC_MINIMUM | QS_CALC_CAPACITY);
    ASSERT_TRUE(document->DoSave(path));
    // Closed before the file is changed and opened again, so that the state checked below comes
    // from the file and not from this document.
    document->OnCloseDocument();
    Process();
    {
        // The block ends the file object's life before the program opens the same path.
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeReadWrite));
        // The version is kept in the first word as an offset from a base. Writing at the start of
        // the file replaces that word alone, and the rest stays as saved.
        const int firstWord = QV_FIRST_WORD_BASE + 621;
        file.Write(&firstWord, sizeof firstWord);
    }
    // Drops earlier messages, so that the text printed if the opening fails belongs to this
    // opening.
    TestResponder().Reset();
    auto* opened = dynamic_cast<CQvSectDoc*>(m_app->OpenDocumentFile(path));
    ASSERT_NE(opened, nullptr) << (TestResponder().Shown().empty() ? "" : TestResponder().Shown()[0].text.c_str());
    EXPECT_EQ(opened->GetCalcState(), QS_CALC_MINIMUM | QS_CALC_CAPACITY);
}

// Calls OnCalculated directly, without a run. The beam's three cases pass the same bit, so it is
// the form shown that decides the result: torsion and crack items lead to their own results, while
// "Materialdata", which is no result form, leads to the capacity results.
TEST_F(SectDocuments, AfterARunTheResultsOfTheFormShownAndAfterAFailureTheMessage)
{
    ASSERT_TRUE(Start());
    NewDocument(SK_RECT_BEAM);
    const struct {
        const char* item;
        const char* result;
    } beam[] = {{"Torsjonskontroll", "CBTorBDB1ResView"},
                {"Risskontroll", "CBRisBDB1ResView"},
                {"Materialdata", "CBKapBDB1ResView"}};
    for (const auto& c : beam) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(SelectTreeItem(c.item));
        ActiveDocument()->OnCalculated(QS_CALC_CAPACITY);
        Process();
        ASSERT_NE(UpperPane(), nullptr);
        EXPECT_STREQ(UpperPane()->GetRuntimeClass()->m_lpszClassName, c.result);
    }
    NewDocument(SK_RECT_COLUMN);
    // Both elements must have one type for the list to be deduced; std::pair turns the literals
    // into pointers, so their different lengths do not matter.
    for (const auto& [item, result] : {std::pair{"N/M-diagram", "CBNMB1ResView"},
                                      std::pair{"Søylestivheter", "CBStivB1ResView"}}) {
        ASSERT_TRUE(SelectTreeItem(item));
        // The stiffness item also gets the N/M bit, and still its own view is expected.
        ActiveDocument()->OnCalculated(QS_CALC_NM);
        Process();
        EXPECT_STREQ(UpperPane()->GetRuntimeClass()->m_lpszClassName, result);
    }
    TestResponder().Reset();
    // Zero means that no step was done, which gives exactly one message.
    ActiveDocument()->OnCalculated(0);
    ASSERT_EQ(TestResponder().Shown().size(), 1u);
    EXPECT_EQ(TestResponder().Shown()[0].text, LoadStringText(IDS_QV_CALC_FAILED));
}
