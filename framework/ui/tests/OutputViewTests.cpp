// The output view: a plain view bound to one record through a layout of its
// own. A change of a bound field repaints it, and the document's hints that
// concern every view reach it as the framework message of the same number.
#include "DrawProgram.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvOutputView.h"
#include "framework/ui/CQvWndDestination.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An output view that notes the framework messages it receives.
class CHeardOutputView : public CQvOutputView {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_QV_BIND)
            heard.push_back(message);
        return CQvOutputView::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> heard;
};

// Whether the window has something to repaint; the check leaves it valid.
bool TakeInvalidated(CWnd* window)
{
    CRect area;
    const bool invalid = window->GetUpdateRect(&area) != FALSE;
    window->ValidateRect(nullptr);
    return invalid;
}

class OutputView : public testing::Test {
protected:
    OutputView()
    {
        m_doc = m_program.OpenPoints({{10, 20}, {30, 40}});
        m_view = new CHeardOutputView; // the window deletes it
        m_view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100),
                       DrawProgram::FrameOf(m_doc), 4711, nullptr);
        ProcessTestEvents();
    }
    ~OutputView() override
    {
        if (IsWindow(m_view->m_hWnd))
            m_view->DestroyWindow();
    }
    CDrawRecord* Point(int index) { return static_cast<CDrawRecord*>(m_doc->Root()->m_points->GetAt(index)); }

    DrawProgram m_program;
    CDrawDoc* m_doc = nullptr;
    CHeardOutputView* m_view = nullptr;
};

} // namespace

TEST_F(OutputView, AChangedFieldOfTheBoundRecordRepaintsTheView)
{
    EXPECT_EQ(m_view->GetLayout(), nullptr);
    m_view->AttachRecord(Point(0)); // no layout yet: nothing happens
    m_view->BindColumn(0, 0);

    m_view->CreateLayout(m_doc->GetRootRecord(), Point(0));
    ASSERT_NE(m_view->GetLayout(), nullptr);
    m_view->BindColumn(1, 0);
    m_view->GetLayout()->SetColumnDestination(0, new CQvWndDestination(m_view, 0));
    TakeInvalidated(m_view);

    // The layout writes the bound field (y) of the bound record.
    m_view->GetLayout()->SetFloatCell(55.0f, 0, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(Point(0)->m_y, 55.0f);
    EXPECT_EQ(m_view->heard, std::vector<UINT>{WM_QV_FIELDCHANGED});
    EXPECT_TRUE(TakeInvalidated(m_view));

    // Bound to another record, the layout writes that one.
    m_view->AttachRecord(Point(1));
    m_view->GetLayout()->SetFloatCell(66.0f, 0, nullptr, 0, 0);
    EXPECT_FLOAT_EQ(Point(1)->m_y, 66.0f);
    EXPECT_FLOAT_EQ(Point(0)->m_y, 55.0f);
    m_view->GetLayout()->ReleaseAll();
}

TEST_F(OutputView, TheDocumentsHintsForEveryViewArriveAsTheirMessages)
{
    struct Case {
        UINT hint;
        bool passed;
        bool repaints;
    };
    const Case cases[] = {
        {WM_QV_SETMODIFIED, true, false}, {WM_QV_DATAREPLACED, true, true}, {WM_QV_VIEWHINT, true, false},
        {WM_QV_UNDONE, true, false},      {WM_QV_TREEEDITED, true, false},  {WM_QV_FIELDCHANGED, false, false},
        {0, false, false},                {2, false, false},
    };
    CQvSpreadInfo hintObject; // any object the hint carries
    for (const Case& c : cases) {
        m_view->heard.clear();
        TakeInvalidated(m_view);
        m_view->OnUpdate(nullptr, c.hint, &hintObject);
        EXPECT_EQ(m_view->heard, c.passed ? std::vector<UINT>{c.hint} : std::vector<UINT>{}) << c.hint;
        EXPECT_EQ(TakeInvalidated(m_view), c.repaints) << c.hint;
    }
    // The layout's own messages repaint the view, and so does the reload
    // that ends a calculation (the run stores much without a notice).
    for (const UINT message : {WM_QV_FIELDCHANGED, WM_QV_RECORDINSERTED, WM_QV_RECORDSREMOVED, WM_QV_RELOAD}) {
        TakeInvalidated(m_view);
        EXPECT_EQ(m_view->SendMessage(message, 0, 0), 0);
        EXPECT_TRUE(TakeInvalidated(m_view)) << message;
    }
}
