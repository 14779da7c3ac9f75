// The section program used as an engineer uses it: a beam and a wall typed
// into the forms and grids and calculated through the calculation dialog,
// the results read in the grids and forms, the document saved and opened
// again; a column's N-M diagram; and values outside the limits refused.
#include "SectUiProgram.h"
#include "SectEndToEndTest.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmBQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvNumberChecks.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/CBMatDataB1View.h"
#include "programs/qvsect/ui/SectUiIds.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "concrete/plates/CBNMResult.h"
#include "programs/qvsect/model/CBNMB1ResultList.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/CBMatB1Info.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectTypes.h"

#include <chrono>

using SectEndToEnd = SectEndToEndTest<SectProgram>;

TEST_F(SectEndToEnd, TheBeamOfTheHandDerivationTypedCalculatedSavedAndOpened)
{
    TypeBeam();
    const CQvRecordList* sections = Run()->GetCapacityList();
    ASSERT_EQ(sections->GetCount(), 2);
    EXPECT_FLOAT_EQ(Run()->GetMaterial()->GetFloat(BM_B_CLASS), 30.0f);
    TestResponder().Reset();
    Calculate({IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_TORSION});
    EXPECT_EQ(ActiveDocument()->GetCalcState() & 0x1A, QS_CALC_MINIMUM | QS_CALC_CAPACITY | QS_CALC_TORSION);
    // The run told of the exceeded moment once.
    std::vector<std::string> shown;
    for (const auto& box : TestResponder().Shown())
        shown.push_back(box.text.c_str());
    EXPECT_EQ(std::count(shown.begin(), shown.end(), Text(IDS_QS_MOMENT_EXCEEDED)), 1);

    // The torsion form was in view: its results show.
    EXPECT_EQ(Row(IDC_QS_TORSION_GRID, 1, 2, 11),
              std::vector<std::string>({"0,73", "155", "1", "66", "1", "0", "0", "298", "263", "263"}));
    Command(ID_QS_CAPACITY_RESULTS);
    ASSERT_NE(Grid(IDC_QS_CAPACITY_GRID), nullptr);
    // Mf/Md, Vred/Vd, Vf/Vdt and Ab of the first case.
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 6, 1), "0,80");
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 10, 1), "306");
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 11, 1), "0,61");
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 12, 1), "0,20");
    // Mf 300: 1.20, in the exceedance colour.
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 6, 2), "1,20");
    EXPECT_EQ(CellColour(IDC_QS_CAPACITY_GRID, 6, 2), m_app->GetTableColor(QS_EXCEEDANCE));
    EXPECT_NE(CellColour(IDC_QS_CAPACITY_GRID, 6, 1), m_app->GetTableColor(QS_EXCEEDANCE));
    Picture(ActiveFrame(), "qvsect-bjelke-kapasitet");

    // Saved and opened again: the same values, not modified.
    const CString path = m_folder + "/bjelke æøå.qv1";
    ASSERT_TRUE(ActiveDocument()->DoSave(path));
    ActiveDocument()->OnCloseDocument();
    Process();
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    Process();
    EXPECT_FALSE(ActiveDocument()->IsModified());
    Command(ID_QS_CAPACITY_RESULTS);
    EXPECT_EQ(Row(IDC_QS_CAPACITY_GRID, 1, 1, 12),
              std::vector<std::string>({"200", "0", "0", "150", "150", "0,80", "200", "10,00", "-2,61", "306", "0,61", "0,20"}))
        << "as typed and calculated";
    EXPECT_EQ(CellText(IDC_QS_CAPACITY_GRID, 6, 2), "1,20");
    Command(ID_QS_TORSION_RESULTS);
    EXPECT_EQ(Row(IDC_QS_TORSION_GRID, 1, 1, 11),
              std::vector<std::string>({"20", "0,73", "155", "1", "66", "1", "0", "0", "298", "263", "263"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(SectEndToEnd, TheDoubleWallShowsItsMinimumReinforcement)
{
    NewDocument(SK_DOUBLE_WALL);
    Maximise();
    TypeMaterial();
    ASSERT_TRUE(SelectTreeItem("Dobbeltarmert vegg"));
    TypeInto(1188, "200");
    TypeInto(1172, "1000");
    ASSERT_TRUE(SelectTreeItem("Kapasitetskontroll"));
    TypeIntoCell(IDC_QS_WALL_CAPACITY_GRID, 3, 1, "-500");
    TypeIntoCell(IDC_QS_WALL_CAPACITY_GRID, 1, 1, "10");
    Calculate({IDC_QS_MINIMUM, IDC_QS_CAPACITY});
    ASSERT_TRUE(SelectTreeItem("Minimumsarmering"));
    CWnd* form = UpperPane();
    ASSERT_NE(form, nullptr);
    const auto shown = [form](int id) {
        CString text;
        form->GetDlgItemText(id, text);
        return std::string(text.c_str());
    };
    // ASV, ccV, ASH, ccH.
    EXPECT_EQ(shown(1740), "159");
    EXPECT_EQ(shown(1784), "300");
    EXPECT_EQ(shown(1752), "159");
    EXPECT_EQ(shown(1788), "300");
    Picture(ActiveFrame(), "qvsect-vegg-minimum");
}

TEST_F(SectEndToEnd, ARectangularColumnsNMDiagramHas21PointsEndingAtNZero)
{
    // The column of the engine's worked diagram: B35 without creep, 400 x
    // 400 with 4 Ø20 at 40 mm cover on either face.
    NewDocument(SK_RECT_COLUMN);
    Maximise();
    ASSERT_TRUE(SelectTreeItem("Materialdata"));
    TypeInto(IDC_QS_B_CLASS, "35");
    TypeInto(1104, "0");
    ASSERT_TRUE(SelectTreeItem("Rektangulært søyletverrsnitt"));
    TypeInto(1168, "400");
    TypeInto(1164, "400");
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    for (const int grid : {IDC_QS_LEFT_BARS, IDC_QS_RIGHT_BARS}) {
        TypeIntoCell(grid, 1, 1, "20");
        TypeIntoCell(grid, 2, 1, "4");
        TypeIntoCell(grid, 4, 1, "40");
    }
    ASSERT_TRUE(SelectTreeItem("Kapasitetskontroll"));
    TypeIntoCell(IDC_QS_COLUMN_CAPACITY_GRID, 3, 1, "-800");
    TypeIntoCell(IDC_QS_COLUMN_CAPACITY_GRID, 1, 1, "60");
    ASSERT_TRUE(SelectTreeItem("N/M-diagram"));
    Calculate({IDC_QS_CAPACITY, IDC_QS_NM});
    auto* points = dynamic_cast<CBNMB1ResultList*>(Run()->GetNMList());
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->GetCount(), 21);
    // From the axial capacity (within a hundredth of the engine's worked
    // 4076 kN) down to pure bending, in steps of a twentieth.
    EXPECT_NEAR(points->GetAt(0)->GetFloat(NM_AXIAL) / -4076.0f, 1.0f, 0.01f);
    // The last row, once in view.
    ASSERT_NE(Grid(IDC_QS_NM_GRID), nullptr);
    Grid(IDC_QS_NM_GRID)->SetLongProperty(SSP_ACTIVEROW, 21);
    Process();
    EXPECT_EQ(CellText(IDC_QS_NM_GRID, 1, 21), "0,0");
    EXPECT_FLOAT_EQ(points->GetAt(20)->GetFloat(NM_AXIAL), 0.0f);
    // Drawn in "Kurve i NM-diagram".
    m_app->SetTableColor(QS_NM_CURVE, RGB(1, 2, 3));
    CRecordingDrawing surface;
    ASSERT_TRUE(points->DrawFigure(surface));
    const std::vector<CRecordedCall> pens = surface.CallsOf("PushPenStyle");
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(static_cast<COLORREF>(pens[0].values[2]), RGB(1, 2, 3));
    EXPECT_EQ(surface.CallsOf("Polyline").size() >= 2, true);
    Picture(ActiveFrame(), "qvsect-soyle-nm");
}

TEST_F(SectEndToEnd, ValuesOutsideTheLimitsAreRefusedAndTheOldValueKept)
{
    NewDocument(SK_DOUBLE_WALL);
    Maximise();
    ASSERT_TRUE(SelectTreeItem("Dobbeltarmert vegg"));
    const float thickness = Run()->GetGeometry()->GetFloat(10);
    // A form: the wall's thickness below its lower limit 120.
    TestResponder().Reset();
    TestResponder().Answer(IDNO);
    TypeInto(1188, "100");
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text.Left(32), "Grensene for gyldige verdier er ");
    EXPECT_FLOAT_EQ(Run()->GetGeometry()->GetFloat(10), thickness);
    // A grid: a group's spacing in a wall above 2000.
    ASSERT_TRUE(SelectTreeItem("Armering"));
    ASSERT_TRUE(SelectTreeItem("Armering"));
    TypeIntoCell(2001, 1, 1, "12");
    CQvRecord* group = Run()->GetSectionList(CM_LIST_GIVEN_BOTTOM)->GetAt(0);
    ASSERT_NE(group, nullptr);
    const float spacing = group->GetFloat(BA_SPACING);
    TestResponder().Reset();
    TestResponder().Answer(IDNO);
    TypeIntoCell(2001, 2, 1, "99999");
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text.Left(32), "Grensene for gyldige verdier er ");
    EXPECT_FLOAT_EQ(group->GetFloat(BA_SPACING), spacing);
}

TEST_F(SectEndToEnd, TheCalculatedDocumentsWindowStaysActiveBesideAnother)
{
    // Another document open beside the beam: the run with its progress
    // window and its message leaves the beam's window active, its results
    // in view, and the focus in it.
    CQvSectDoc* other = NewDocument(SK_RECT_BEAM);
    TypeBeam();
    CQvSectDoc* beam = ActiveDocument();
    ASSERT_NE(beam, other);
    C3WaySplitterFrame* frame = ActiveFrame();
    Calculate({IDC_QS_MINIMUM, IDC_QS_CAPACITY, IDC_QS_TORSION});
    Process();
    EXPECT_EQ(ActiveDocument(), beam);
    EXPECT_EQ(ActiveFrame(), frame);
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == frame || frame->IsChild(focus));
}

TEST_F(SectEndToEnd, CountsNoFieldAllowsDrawAtOnceAndAFileOfThemOpensWithTheirDefaults)
{
    // 10^8 bars in a group and 10^9 stirrup legs, as a damaged file holds
    // them: the reinforcement draws at once, the calculation shows the count
    // with its limits and computes nothing, and a file of either count opens
    // with the count set to its default, says so once and counts as changed.
    TypeBeam();
    CQvRecord* group = Run()->GetMainReinforcementList(0)->GetAt(0);
    CQvRecord* stirrup = Run()->GetStirrupList()->GetFirstStirrup();
    const auto start = std::chrono::steady_clock::now();
    group->PutInt(100000000, BA_BARS);
    stirrup->PutInt(1000000000, BQ_LEGS);
    ASSERT_TRUE(SelectTreeItem("Armering"));
    Process();
    ActiveFrame()->UpdateWindow();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    Picture(ActiveFrame(), "qvsect-skadet-armering");
    TestResponder().Reset();
    Calculate({IDC_QS_CAPACITY});
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text,
              "Noen inndata har en verdi som ikke er tillatt (100000000).\nGrensene for gyldige verdier er 1 og 20.");
    EXPECT_EQ(ActiveDocument()->GetCalcState(), 0);
    EXPECT_EQ(group->GetInt(BA_BARS), 100000000);

    const CString bars = m_folder + "/jern.qv1";
    ASSERT_TRUE(ActiveDocument()->DoSave(bars));
    group->PutInt(4, BA_BARS);
    const CString legs = m_folder + "/bøyler.qv1";
    ASSERT_TRUE(ActiveDocument()->DoSave(legs));
    ActiveDocument()->OnCloseDocument();
    Process();
    const struct {
        CString path;
        const char* found;
        int bars; // the group's, after opening
    } files[] = {
        {bars, "CBTArmSQvRec, felt 3: 100000000\nCBTArmBQvRec, felt 3: 1000000000", 0},
        {legs, "CBTArmBQvRec, felt 3: 1000000000", 4},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.path.c_str());
        TestResponder().Reset();
        auto* opened = dynamic_cast<CQvSectDoc*>(m_app->OpenDocumentFile(file.path));
        Process();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->IsModified());
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_EQ(TestResponder().Shown()[0].text,
                  CString("Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. De er "
                          "satt til standardverdien:\n") +
                      file.found);
        EXPECT_EQ(TestResponder().Shown()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
        const CZavudaa1QvRec* run = opened->GetRunRecord();
        const CQvRecord* openedGroup = run->GetMainReinforcementList(0)->GetAt(0);
        const CQvRecord* openedStirrup = run->GetStirrupList()->GetFirstStirrup();
        EXPECT_EQ(openedGroup->GetInt(BA_BARS), file.bars);
        EXPECT_TRUE(HoldsValidNumber(*openedGroup, BA_BARS));
        EXPECT_TRUE(HoldsValidNumber(*openedStirrup, BQ_LEGS));
        opened->SetModifiedFlag(FALSE);
        opened->OnCloseDocument();
        Process();
    }
}
