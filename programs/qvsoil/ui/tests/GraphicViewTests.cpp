// The graphic views: the figure kind of each class, the stability figure's
// record picked from a table row or kept from the ground-pressure case it
// was opened for, the punching figure's direction taken from the table the
// tree shows, and the repainting on a change of the model's fields or of
// the colours.
#include "SoilViewProgram.h"

#include "framework/model/CQvChangeView.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/CRecordingDrawing.h"
#include "platform/testsupport/TestSupport.h"
#include "programs/qvsoil/ui/CGeoBasGrafView.h"
#include "programs/qvsoil/ui/CGeot3WaySplitter.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include <gtest/gtest.h>

// The stability view counting its paintings.
class CCountingStabilView : public CGeotekStabilResultGrafView {
    DECLARE_DYNCREATE(CCountingStabilView)
public:
    void OnDraw(CDC* dc) override
    {
        ++draws;
        CGeotekStabilResultGrafView::OnDraw(dc);
    }
    int draws = 0;
};

IMPLEMENT_DYNCREATE(CCountingStabilView, CGeotekStabilResultGrafView)

namespace {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

CQvRecord* Append(CQvRecordList* list)
{
    const POSITION at = list ? list->AddTail(nullptr) : nullptr;
    return at ? list->GetRecordAt(at) : nullptr;
}

class GraphicViews : public SoilProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Command(ID_QVSOIL_MODEL_WALL);
        CGeot3WaySplitter* workspace = ActiveWorkspace();
        ASSERT_NE(workspace, nullptr);
        MainFrame()->MoveWindow(0, 0, 1000, 700);
        MainFrame()->MDIMaximize(workspace);
        ASSERT_TRUE(workspace->ReplaceLowerPane(RUNTIME_CLASS(CCountingStabilView), 0, TRUE));
        m_view = dynamic_cast<CCountingStabilView*>(workspace->GetSecondRightView());
        ASSERT_NE(m_view, nullptr);
        m_view->ShowWindow(SW_SHOW);
        Process();
    }

    CGeotekProblem* Problem() { return ActiveDocument()->GetProblem(); }

    // The draws a message brings, painted at once.
    int DrawsOf(UINT message, WPARAM wParam)
    {
        const int before = m_view->draws;
        EXPECT_EQ(m_view->SendMessage(message, wParam, 0), 1);
        return m_view->draws - before;
    }

    CCountingStabilView* m_view = nullptr;
};

} // namespace

TEST(GraphicViewKinds, EachClassDrawsItsFigureKind)
{
    const struct {
        CRuntimeClass* view;
        int kind;
    } cases[] = {{RUNTIME_CLASS(CGeoBasGrafView), -1},          {RUNTIME_CLASS(CGeotekGrafView), 0},
                 {RUNTIME_CLASS(CGeotekGjennomGrafView), 1},     {RUNTIME_CLASS(CGeotekResultGrafView), 3},
                 {RUNTIME_CLASS(CGeotekResultRissGrafView), 4}, {RUNTIME_CLASS(CGeotekStabilResultGrafView), 6}};
    for (const auto& c : cases) {
        std::unique_ptr<CObject> object(c.view->CreateObject());
        auto* view = dynamic_cast<CGeoBasGrafView*>(object.get());
        ASSERT_NE(view, nullptr) << c.view->m_lpszClassName;
        EXPECT_EQ(view->GetFigureKind(), c.kind) << c.view->m_lpszClassName;
        EXPECT_EQ(view->GetFigureRecord(), nullptr);
    }
}

TEST_F(GraphicViews, ARowWithoutARecordNeitherPicksNorRepaints)
{
    CQvRecord* result = Append(Problem()->GetStabilityResults());
    ASSERT_NE(dynamic_cast<CStabilEnveisRec*>(result), nullptr);
    EXPECT_EQ(DrawsOf(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(result)), 1);
    EXPECT_EQ(m_view->GetFigureRecord(), result);
    EXPECT_EQ(DrawsOf(WM_QV_SHOWRECORD, 0), 0);
    EXPECT_EQ(m_view->GetFigureRecord(), result);
    // Another record forgets the pick.
    EXPECT_EQ(DrawsOf(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(Problem())), 1);
    EXPECT_EQ(m_view->GetFigureRecord(), nullptr);
}

TEST_F(GraphicViews, ACombinationNotYetCalculatedDrawsNoArea)
{
    auto* combination = dynamic_cast<CKombGeoRec*>(Append(Problem()->GetCombinations()));
    ASSERT_NE(combination, nullptr);
    // Its result's place, not yet calculated.
    CQvRecord* slot = combination->GetStabilityResult();
    EXPECT_EQ(DrawsOf(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(combination)), 1);
    EXPECT_EQ(m_view->GetFigureRecord(), slot);
    // The figure of the uncalculated result shows no area: its band under
    // the base, if any, has no width.
    CRecordingDrawing picked;
    ASSERT_TRUE(Problem()->DrawFigure(picked, 6, slot));
    for (const CRecordedCall& band : picked.CallsOf("Rectangle"))
        EXPECT_EQ(band.values[0], band.values[2]);
}

TEST_F(GraphicViews, TheGroundPressureCaseGoesBeforeAPickUntilAnotherPlaceIsShown)
{
    auto* ground = dynamic_cast<CLastGeoRec*>(Append(Problem()->GetCalculatedCases()));
    auto* other = dynamic_cast<CLastGeoRec*>(Append(Problem()->GetCalculatedCases()));
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(other, nullptr);
    ground->PutInt(3369, LG_TEXT_ID);
    other->PutInt(3368, LG_TEXT_ID);
    CQvRecord* result = Append(Problem()->GetStabilityResults());

    EXPECT_EQ(m_view->SetChangeView(ground->GetChangeView(0, false)), 1);
    EXPECT_EQ(m_view->GetGroundPressureCase(), ground);
    m_view->SendMessage(WM_QV_SHOWRECORD, reinterpret_cast<WPARAM>(result), 0);
    EXPECT_EQ(m_view->GetPickedResult(), result);
    EXPECT_EQ(m_view->GetFigureRecord(), ground);

    // Another calculated case keeps none; the pick counts again.
    EXPECT_EQ(m_view->SetChangeView(other->GetChangeView(0, false)), 1);
    EXPECT_EQ(m_view->GetGroundPressureCase(), nullptr);
    EXPECT_EQ(m_view->GetFigureRecord(), result);
    // No place, or a place without a record.
    EXPECT_EQ(m_view->SetChangeView(nullptr), 0);
    EXPECT_EQ(m_view->SetChangeView(Problem()->GetStabilityResults()->GetChangeView(0, false)), 0);
}

TEST_F(SoilProgram, ThePunchingFigureShowsTheDirectionOfTheTableTheTreeShows)
{
    ASSERT_TRUE(Start());
    Command(ID_QVSOIL_MODEL_FOOTING);
    CGeot3WaySplitter* workspace = ActiveWorkspace();
    ASSERT_NE(workspace, nullptr);
    ASSERT_TRUE(workspace->ReplaceLowerPane(RUNTIME_CLASS(CGeotekGjennomGrafView), 0, TRUE));
    auto* view = dynamic_cast<CGeotekGjennomGrafView*>(workspace->GetSecondRightView());
    ASSERT_NE(view, nullptr);
    const CQvGeotekKjor* run = ActiveDocument()->GetRunRecord();
    // The common records of the two directions, which tell the figure.
    CQvRecord* x = Append(run->GetFootingList(0, 1));
    CQvRecord* z = Append(run->GetFootingList(3, 1));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(view->GetFigureRecord(), x); // X until the tree shows Z
    const struct {
        int kind;
        int flag;
        CQvRecord* record;
    } places[] = {{3, 0, z}, {0, 0, x}, {3, 1, z}, {0, 1, x}};
    for (const auto& p : places) {
        EXPECT_EQ(view->SetChangeView(run->GetFootingList(p.kind, p.flag)->GetChangeView(0, false)), 1);
        EXPECT_EQ(view->GetSectionKind(), p.kind);
        EXPECT_EQ(view->GetFigureRecord(), p.record);
    }
    // Another place, or none, leaves the direction as it is.
    EXPECT_EQ(view->SetChangeView(run->GetFootingList(3, 0)->GetChangeView(0, false)), 1);
    EXPECT_EQ(view->SetChangeView(ActiveDocument()->GetProblem()->GetLoadCases()->GetChangeView(0, false)), 0);
    EXPECT_EQ(view->SetChangeView(nullptr), 0);
    EXPECT_EQ(view->GetFigureRecord(), z);
}

TEST_F(GraphicViews, AFieldChangeRepaintsAndAColourChangeRepaintsAtOnce)
{
    const int before = m_view->draws;
    Problem()->SetFloat(Problem()->GetFloat(1) + 100.0f, kTyped, nullptr, 1);
    Process();
    EXPECT_GT(m_view->draws, before);
    EXPECT_EQ(DrawsOf(WM_QV_COLORSCHANGED, 0), 1);
}

TEST_F(GraphicViews, WithoutAProblemNothingIsDrawn)
{
    // No view: nothing, and no fault.
    ActiveDocument()->DrawFigure(nullptr, 0, nullptr);
    CQvSoilDoc empty;
    ASSERT_NE(empty.GetRunRecord(), nullptr);
    ASSERT_EQ(empty.GetProblem(), nullptr);
    empty.DrawFigure(m_view, 0, nullptr);
}
