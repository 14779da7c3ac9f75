// The property pages of the beam and load editor, opened from the figures
// as the user opens them (Enter on the selection): the load page's span
// number and the values a type has not, the enabling of the support page,
// the span page's section, and the multi edit of several selected loads,
// supports and spans as one undo step.
#include "EditorProgram.h"

#include "framework/graphics/CQvDrawObject.h"
#include "framework/model/CQvUndoList.h"
#include "framework/ui/CQvFormView.h"
#include "platform/dialog/CComboBox.h"
#include "platform/dialog/CDialog.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamFigureParts.h"
#include "statics/ui/CLoadDrawObject.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsGraphicWindows.h"

namespace {

class PropertyPages : public EditorProgram {
protected:
    CLastKBRec* NewLoadCase()
    {
        CLastKBRec* loadCase = AddLoadCase("Nyttelast", 0.0f);
        loadCase->GetLoads()->RemoveAll();
        Process();
        return loadCase;
    }
    // One span of 6000 with a trapezoid load (4 to 6 kN/m from 1000 over
    // 2000) shown in the load figure, the select tool chosen.
    CLastKBRec* OneTrapezoidShown()
    {
        BuildSpans({6000.0f});
        CLastKBRec* loadCase = NewLoadCase();
        AddLoad(loadCase, LT_TRAPEZOID, 0, 1000.0f, 4.0f, 2000.0f, 6.0f);
        ShowLoads(loadCase);
        UseTool(ID_BJ_TOOL_SELECT);
        return loadCase;
    }
    // The pieces clicked in turn (Ctrl for all but the first), then Enter.
    void OpenProperties(const std::vector<CQvDrawObject*>& pieces)
    {
        Paint();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ClickTestMouse(GraphView()->m_hWnd, pieces[i]->GetClientRect().CenterPoint(),
                           {.control = i > 0, .inSteps = true});
            Process();
        }
        PressTestKey(GraphView()->m_hWnd, VK_RETURN);
        Process();
    }
    CQvDrawObject* LoadPiece(int row) const { return Loads()->GetLoadPiece(row); }
    CQvDrawObject* SupportPiece(int index) const { return SupportPart(index)->GetPiece(0); }
    CQvDrawObject* SpanPiece(int index) const { return SpanPart(index)->GetPiece(0); }
    static CString Text(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static bool IsEnabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static void Choose(CDialog& dialog, int id, int index)
    {
        ChooseTestComboItem(dialog.GetDlgItem(id)->m_hWnd, index);
        ProcessTestEvents();
    }
};

} // namespace

TEST_F(PropertyPages, TheLoadPageShowsTheSpanNumberAndKeepsItWithinTheSpans)
{
    BuildSpans({3000.0f, 3000.0f, 3000.0f, 3000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    CQvRecord* load = AddLoad(loadCase, LT_POINT, 2, 1000.0f, 10.0f);
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    CString shown;
    CString title;
    WhenDialogRuns([&](CDialog& page) {
        page.GetWindowText(title);
        shown = Text(page, IDC_BJ_LOAD_SPAN);
        page.SetDlgItemText(IDC_BJ_LOAD_SPAN, "7");
    });
    OpenProperties({LoadPiece(0)});
    EXPECT_EQ(title, "Last egenskaper");
    EXPECT_EQ(shown, "3");
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(3));
    // The load table shows the span at once, and an undo takes it back.
    CSpreadControl* grid = GridOf(Upper<CQvFormView>(), IDC_BJ_LOAD_GRID);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCellText(1, 1), "4");
    Undo();
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(2));
    EXPECT_EQ(grid->GetCellText(1, 1), "3");
    WhenDialogRuns([&](CDialog& page) { page.SetDlgItemText(IDC_BJ_LOAD_SPAN, "0"); });
    OpenProperties({LoadPiece(0)});
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(0));
    EXPECT_EQ(grid->GetCellText(1, 1), "1");
    // A span number that is no number keeps the page open; Cancel closes it.
    WhenDialogRuns(
        [&](CDialog& page) {
            page.SetDlgItemText(IDC_BJ_LOAD_SPAN, "x");
            page.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_NE(page.GetSafeHwnd(), nullptr);
        },
        IDCANCEL);
    OpenProperties({LoadPiece(0)});
    EXPECT_EQ(load->GetRecordPtr(EL_SPAN), Run()->GetSpans()->GetAt(0));
    // No undo action is left open by the page.
    EXPECT_FALSE(ActiveDocument()->GetUndoList()->IsActionOpen());
    EXPECT_EQ(ActiveDocument()->GetUndoList()->GetNestingCount(), 0);
}

TEST_F(PropertyPages, AUniformLoadHasNoDistanceNorSecondIntensityAndAPointLoadNoSecondIntensity)
{
    CLastKBRec* loadCase = OneTrapezoidShown();
    bool distance = false;
    bool extent = false;
    WhenDialogRuns([&](CDialog& page) {
        Choose(page, IDC_BJ_LOAD_TYPE, LT_UNIFORM);
        distance = IsEnabled(page, IDC_BJ_LOAD_X1);
        extent = IsEnabled(page, IDC_BJ_LOAD_EXTENT);
    });
    OpenProperties({LoadPiece(0)});
    EXPECT_FALSE(distance);
    EXPECT_FALSE(extent);
    CQvRecord* load = loadCase->GetLoads()->GetAt(0);
    EXPECT_EQ(load->GetInt(EL_TYPE), LT_UNIFORM);
    EXPECT_EQ(load->GetFloat(EL_X1), 0.0f);
    EXPECT_EQ(load->GetFloat(EL_Q2), 0.0f);
    EXPECT_EQ(load->GetFloat(EL_Q1), 4.0f);
    EXPECT_EQ(Loads()->GetLoadPiece(0)->GetLoadType(), LT_UNIFORM);
    // A point load keeps its distance and has no second intensity.
    load->PutFloat(6.0f, EL_Q2);
    WhenDialogRuns([&](CDialog& page) {
        Choose(page, IDC_BJ_LOAD_TYPE, LT_POINT);
        page.SetDlgItemText(IDC_BJ_LOAD_X1, "2500");
    });
    OpenProperties({LoadPiece(0)});
    load = loadCase->GetLoads()->GetAt(0);
    EXPECT_EQ(load->GetInt(EL_TYPE), LT_POINT);
    EXPECT_EQ(load->GetFloat(EL_X1), 2500.0f);
    EXPECT_EQ(load->GetFloat(EL_Q2), 0.0f);
}

// The intensity names itself on the status line by the chosen type: an
// intensity in kN/m, or the size of a point load or of a moment.
TEST_F(PropertyPages, TheIntensityShowsTheLabelOfTheChosenTypeOnTheStatusLine)
{
    OneTrapezoidShown();
    const struct {
        int type;
        const char* label;
    } types[] = {{LT_TRAPEZOID, "Intensitet venstre lastkant (kN/m)"},
                 {LT_UNIFORM, "Intensitet (kN/m)"},
                 {LT_POINT, "Lastens størrelse (kN)"},
                 {LT_MOMENT, "Lastens størrelse (kNm)"}};
    std::vector<CString> shown;
    WhenDialogRuns(
        [&](CDialog& page) {
            for (const auto& each : types) {
                Choose(page, IDC_BJ_LOAD_TYPE, each.type);
                page.GetDlgItem(IDC_BJ_LOAD_Q1)->SetFocus();
                ProcessTestEvents();
                shown.push_back(MainFrame()->GetStatusBar().GetPaneText(0));
                page.GetDlgItem(IDC_BJ_LOAD_TYPE)->SetFocus();
                ProcessTestEvents();
            }
        },
        IDCANCEL);
    OpenProperties({LoadPiece(0)});
    ASSERT_EQ(shown.size(), std::size(types));
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], types[i].label) << types[i].type;
}

TEST_F(PropertyPages, SeveralLoadsTakeTheIntensitiesInOneUndoStep)
{
    BuildSpans({6000.0f});
    CLastKBRec* loadCase = NewLoadCase();
    AddLoad(loadCase, LT_POINT, 0, 1000.0f, 10.0f);
    AddLoad(loadCase, LT_TRAPEZOID, 0, 2000.0f, 4.0f, 1500.0f, 6.0f);
    AddLoad(loadCase, LT_POINT, 0, 5000.0f, 3.0f);
    ShowLoads(loadCase);
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    bool type = true;
    bool span = true;
    bool distance = true;
    WhenDialogRuns([&](CDialog& page) {
        type = IsEnabled(page, IDC_BJ_LOAD_TYPE);
        span = IsEnabled(page, IDC_BJ_LOAD_SPAN);
        distance = IsEnabled(page, IDC_BJ_LOAD_X1);
        page.SetDlgItemText(IDC_BJ_LOAD_Q1, "12");
    });
    OpenProperties({LoadPiece(0), LoadPiece(1), LoadPiece(2)});
    EXPECT_FALSE(type);
    EXPECT_FALSE(span);
    EXPECT_FALSE(distance);
    CQvRecordList* loads = loadCase->GetLoads();
    // The clicked load last: a point load; the trapezoid takes q1 as q2.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(loads->GetAt(row)->GetFloat(EL_Q1), 12.0f) << row;
    EXPECT_EQ(loads->GetAt(1)->GetFloat(EL_Q2), 12.0f);
    EXPECT_EQ(loads->GetAt(1)->GetFloat(EL_LENGTH), 1500.0f);
    EXPECT_EQ(Loads()->GetLoadPiece(0)->GetQ1(), 12.0f);
    ASSERT_EQ(undo.GetUndoCount(), 1);
    EXPECT_EQ(undo.GetUndoNameId(), 27443);
    EXPECT_EQ(undo.GetNestingCount(), 0);
    Undo();
    EXPECT_EQ(loads->GetAt(0)->GetFloat(EL_Q1), 10.0f);
    EXPECT_EQ(loads->GetAt(1)->GetFloat(EL_Q1), 4.0f);
    EXPECT_EQ(loads->GetAt(1)->GetFloat(EL_Q2), 6.0f);
    EXPECT_EQ(loads->GetAt(2)->GetFloat(EL_Q1), 3.0f);
    // An intensity refused keeps the page open; cancelled then, it leaves
    // no undo action open and the next edit is a step of its own.
    WhenDialogRuns(
        [&](CDialog& page) {
            page.SetDlgItemText(IDC_BJ_LOAD_Q1, "tolv");
            page.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_NE(page.GetSafeHwnd(), nullptr);
        },
        IDCANCEL);
    OpenProperties({LoadPiece(0), LoadPiece(1), LoadPiece(2)});
    EXPECT_FALSE(undo.IsActionOpen());
    EXPECT_EQ(undo.GetNestingCount(), 0);
    EXPECT_EQ(loads->GetAt(0)->GetFloat(EL_Q1), 10.0f);
}

TEST_F(PropertyPages, SeveralSupportsTakeTheTypeInOneUndoStepAndACancelLeavesNoActionOpen)
{
    BuildSpans({3000.0f, 3000.0f, 3000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    bool width = true;
    WhenDialogRuns([&](CDialog& page) {
        width = IsEnabled(page, IDC_BJ_SUPPORT_WIDTH);
        // "Søyle under" is the third type offered.
        Choose(page, IDC_BJ_SUPPORT_TYPE, 2);
    });
    OpenProperties({SupportPiece(1), SupportPiece(2)});
    EXPECT_FALSE(width);
    EXPECT_EQ(SupportTypes(), (std::vector<int>{ST_FREE, ST_COLUMN_BELOW, ST_COLUMN_BELOW, ST_FREE}));
    EXPECT_EQ(SupportPart(1)->GetType(), ST_COLUMN_BELOW);
    EXPECT_EQ(SupportPart(2)->GetType(), ST_COLUMN_BELOW);
    ASSERT_EQ(undo.GetUndoCount(), 1);
    Undo();
    EXPECT_EQ(SupportTypes(), (std::vector<int>{ST_FREE, ST_FREE, ST_FREE, ST_FREE}));
    // Cancelled, the page leaves no undo action open.
    WhenDialogRuns([&](CDialog&) {}, IDCANCEL);
    OpenProperties({SupportPiece(1), SupportPiece(2)});
    EXPECT_FALSE(undo.IsActionOpen());
    EXPECT_EQ(undo.GetNestingCount(), 0);
}

TEST_F(PropertyPages, TheDeviationOfAColumnSupportIsOpenOnlyAtTheEndsOfTheBeam)
{
    BuildSpans({3000.0f, 3000.0f});
    Run()->GetNodes()->GetAt(0)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
    Run()->GetNodes()->GetAt(1)->SetInt(ST_COLUMN_BELOW, kTyped, nullptr, KO_TYPE);
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    struct Enabling {
        bool offset = false;
        bool below = false;
        bool above = true;
        bool width = false;
    };
    Enabling shown;
    const auto probe = [&](CDialog& page) {
        shown.offset = IsEnabled(page, IDC_BJ_SUPPORT_OFFSET);
        shown.below = IsEnabled(page, IDC_BJ_SUPPORT_COLUMN_BELOW);
        shown.above = IsEnabled(page, IDC_BJ_SUPPORT_COLUMN_ABOVE);
        shown.width = IsEnabled(page, IDC_BJ_SUPPORT_WIDTH);
    };
    CString title;
    WhenDialogRuns([&](CDialog& page) {
        page.GetWindowText(title);
        probe(page);
    }, IDCANCEL);
    OpenProperties({SupportPiece(1)});
    EXPECT_EQ(title, "Opplegg egenskaper");
    EXPECT_FALSE(shown.offset);
    EXPECT_TRUE(shown.below);
    EXPECT_FALSE(shown.above);
    EXPECT_TRUE(shown.width);
    WhenDialogRuns(probe, IDCANCEL);
    OpenProperties({SupportPiece(0)});
    EXPECT_TRUE(shown.offset);
    // A cantilever end has neither width nor deviation.
    WhenDialogRuns([&](CDialog& page) {
        Choose(page, IDC_BJ_SUPPORT_TYPE, 0);
        probe(page);
    }, IDCANCEL);
    OpenProperties({SupportPiece(2)});
    EXPECT_FALSE(shown.width);
    EXPECT_FALSE(shown.offset);
}

TEST_F(PropertyPages, TheSpanPageGivesTheSectionByNameOrTakesItAway)
{
    BuildSpans({4000.0f, 5000.0f});
    auto* other = static_cast<CTGeomKBRec*>(AddSection());
    other->SetString("B500", kTyped, nullptr, TG_NAME);
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    CString title;
    WhenDialogRuns([&](CDialog& page) {
        page.GetWindowText(title);
        auto* sections = static_cast<CComboBox*>(page.GetDlgItem(IDC_BJ_SPAN_SECTION));
        sections->SelectString(-1, "B500");
        page.SetDlgItemText(IDC_BJ_SPAN_LENGTH, "4200");
    });
    OpenProperties({SpanPiece(0)});
    EXPECT_EQ(title, "Felt egenskaper");
    auto* first = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(0));
    EXPECT_EQ(first->GetLength(), 4200.0f);
    EXPECT_EQ(first->FindSectionAt(0.0f, false), other);
    EXPECT_FLOAT_EQ(SupportPart(2)->GetX(), 9200.0f);
    // Several spans: the length, the axis distance and the section go to
    // all, the section shown in the table at once; one undo step.
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    WhenDialogRuns([&](CDialog& page) {
        page.SetDlgItemText(IDC_BJ_SPAN_LENGTH, "3000");
        page.SetDlgItemText(IDC_BJ_SPAN_AXIS_DISTANCE, "50");
    });
    OpenProperties({SpanPiece(1), SpanPiece(0)});
    EXPECT_EQ(SpanLengths(), (std::vector<float>{3000.0f, 3000.0f}));
    auto* second = static_cast<CStavQvElem*>(Run()->GetSpans()->GetAt(1));
    EXPECT_EQ(second->FindSectionAt(0.0f, false), other);
    EXPECT_EQ(second->GetStaticsBar()->GetFloat(SK_OFFSET), 50.0f);
    CSpreadControl* spans = GridOf(Upper<CQvFormView>(), IDC_BJ_SPAN_GRID);
    ASSERT_NE(spans, nullptr);
    EXPECT_EQ(spans->GetCellText(3, 2), "B500");
    EXPECT_EQ(undo.GetUndoCount(), 1);
    Undo();
    EXPECT_EQ(SpanLengths(), (std::vector<float>{4200.0f, 5000.0f}));
    // No name: the span has no section.
    WhenDialogRuns([&](CDialog& page) {
        static_cast<CComboBox*>(page.GetDlgItem(IDC_BJ_SPAN_SECTION))->SetCurSel(0);
    });
    OpenProperties({SpanPiece(0)});
    EXPECT_EQ(first->FindSectionAt(0.0f, false), nullptr);
}

TEST_F(PropertyPages, ADoubleClickOpensThePageAndLeavesTheMouseFreeAfterIt)
{
    BuildSpans({3000.0f, 4000.0f});
    ShowMainGeometry();
    UseTool(ID_BJ_TOOL_SELECT);
    Paint();
    CQvUndoList& undo = *ActiveDocument()->GetUndoList();
    undo.Clear();
    const CPoint point = SpanPiece(1)->GetClientRect().CenterPoint();
    ClickTestMouse(GraphView()->m_hWnd, point, {.inSteps = true});
    Process();
    WhenDialogRuns([&](CDialog& page) { page.SetDlgItemText(IDC_BJ_SPAN_LENGTH, "4500"); });
    // The second click of a double click comes as a press and at once the
    // double click; its release goes to the page while it is open.
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Press, point);
    SendTestMouse(GraphView()->m_hWnd, TestMouse::DoubleClick, point);
    Process();
    EXPECT_EQ(SpanLengths(), (std::vector<float>{3000.0f, 4500.0f}));
    EXPECT_EQ(undo.GetUndoCount(), 1);
    // The view has let go of the mouse and left no change open.
    EXPECT_NE(CWnd::GetCapture(), GraphView());
    EXPECT_FALSE(undo.IsActionOpen());
    EXPECT_FALSE(GraphView()->IsChanging());
    SendTestMouse(GraphView()->m_hWnd, TestMouse::Release, point);
    Process();
}
