// The print preview's pages: a view that gives its page count has each of
// them, also the last, where its printing says it is done; a view that does
// not give one ends its pages by stopping the printing on a page that is not
// there.
#include "platform/app/CCreateContext.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/CPrintInfo.h"
#include "platform/window/CView.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

// A printout of a number of pages. Counted in advance, it says it is done on
// its last page, as a view may; not counted, it says so on the first page
// that is not there.
class CPagesView : public CView {
    DECLARE_DYNCREATE(CPagesView)
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        if (s_counted)
            pInfo->SetMaxPage(static_cast<UINT>(s_pages));
        return DoPreparePrinting(pInfo);
    }
    void OnPrepareDC(CDC*, CPrintInfo*) override {}
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        const int page = static_cast<int>(pInfo->m_nCurPage);
        if (page <= s_pages)
            pDC->TextOut(100, 100, "Side");
        if (s_counted ? page == s_pages : page > s_pages)
            pInfo->m_bContinuePrinting = FALSE;
    }
    void OnDraw(CDC*) override {}

    static inline int s_pages = 2;
    static inline bool s_counted = true;
};
IMPLEMENT_DYNCREATE(CPagesView, CView)

CView* MakeView()
{
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CPagesView);
    if (!frame->Create(nullptr, "Vindu", WS_OVERLAPPEDWINDOW, CRect(20, 20, 420, 320), nullptr, nullptr, 0, &context))
        return nullptr;
    frame->InitialUpdateFrame(nullptr, TRUE);
    return DynamicDowncast<CView>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
}

} // namespace

TEST(PrintPreview, EveryPageOfTheViewShowsAlsoTheOneWherePrintingIsDone)
{
    for (bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "counted" : "not counted");
        CPagesView::s_counted = counted;
        CPagesView::s_pages = 2;
        CView* view = MakeView();
        ASSERT_NE(view, nullptr);
        view->OnFilePrintPreview();
        CPreviewWnd* preview = CPreviewWnd::ForView(view);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->HasPage(1));
        EXPECT_TRUE(preview->HasPage(2));
        EXPECT_FALSE(preview->HasPage(3));
        preview->SetPagesShown(2);
        EXPECT_EQ(preview->GetPageText(), "Side 1 - 2 av 2");
        EXPECT_EQ(preview->GetPageCount(), 2u);
        preview->SetPagesShown(1);
        EXPECT_EQ(preview->GetPageText(), "Side 1 av 2");
        EXPECT_TRUE(preview->NextPage());
        EXPECT_EQ(preview->GetCurrentPage(), 2u);
        EXPECT_EQ(preview->GetPageText(), "Side 2 av 2");
        EXPECT_FALSE(preview->NextPage());
        preview->Close();
        view->GetParentFrame()->DestroyWindow();
        QCoreApplication::processEvents();
    }
}
