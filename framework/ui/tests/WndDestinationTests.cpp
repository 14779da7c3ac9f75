// The window destination: each notice of the record model reaches the
// window as its framework message, inside the change that sets it off.
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvNotifications.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/model/testmodel/TestModel.h"
#include "framework/ui/CQvUpdateData.h"
#include "framework/ui/CQvWndDestination.h"
#include "platform/window/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool g_inChange = false;

// A window that keeps the framework messages it gets, and whether each came
// while the change was still running.
class CNoticeWindow : public CWnd {
public:
    struct Notice {
        UINT message;
        bool duringChange;
        int field;
        int column;
        CString name;
        LPARAM lParam;
    };
    std::vector<Notice> m_notices;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_QV_BIND && message <= WM_QV_SHOWRECORD) {
            Notice notice{message, g_inChange, -1, -1, CString(), lParam};
            if (message == WM_QV_FIELDCHANGED) {
                const auto* data = reinterpret_cast<const CQvUpdateData*>(lParam);
                notice.field = data->m_cell.GetFieldId();
                notice.column = data->m_pDestination->GetValue();
                notice.name = data->m_cell.GetFieldText();
            } else if (message == WM_QV_RECORDINSERTED) {
                notice.field = reinterpret_cast<const CQvRecordRow*>(lParam)->m_nIndex;
            } else if (message == WM_QV_RECORDSREMOVED) {
                notice.field = reinterpret_cast<const CQvRecordRange*>(lParam)->m_nCount;
            }
            m_notices.push_back(notice);
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Runs the change with the mark set.
template <class Change>
void During(Change change)
{
    g_inChange = true;
    change();
    g_inChange = false;
}

} // namespace

TEST(WndDestination, EachNoticeBecomesItsMessageBeforeTheChangeReturns)
{
    TestModel model;
    model.AddItem();
    CNoticeWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Tabell", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CQvSpreadInfo layout;
    layout.SetMainSource(model.root);
    layout.SetSource(&model.Items());
    layout.SetColumn(3, kName);
    layout.SetColumnDestination(3, new CQvWndDestination(&window, 3));
    layout.SetRowHandler(new CQvWndDestination(&window, -1));

    During([&] { model.Item(0)->SetString("Felt 1", 0x800, nullptr, kName); });
    During([&] { model.Items().AddTail(nullptr, 0, nullptr); });
    During([&] { model.Items().RemoveAtIndex(0); });
    During([&] { model.Items().NotifySelection(0, 1, true, false, false, nullptr); });
    During([&] { layout.OnSourceNotify(77); });

    ASSERT_EQ(window.m_notices.size(), 5u);
    const UINT expected[] = {WM_QV_FIELDCHANGED, WM_QV_RECORDINSERTED, WM_QV_RECORDSREMOVED, WM_QV_SELECTIONCHANGED,
                             WM_QV_SOURCENOTIFY};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(window.m_notices[i].message, expected[i]) << i;
        EXPECT_TRUE(window.m_notices[i].duringChange) << i;
    }
    // The change arrives with the record already changed, and the column of
    // the destination it came through.
    EXPECT_EQ(window.m_notices[0].field, kName);
    EXPECT_EQ(window.m_notices[0].column, 3);
    EXPECT_EQ(window.m_notices[0].name, "Felt 1");
    EXPECT_EQ(window.m_notices[1].field, 1); // the new record's row
    EXPECT_EQ(window.m_notices[2].field, 1); // one record removed
    EXPECT_EQ(window.m_notices[4].lParam, 77);

    // A window that is gone hears nothing, and nothing breaks.
    window.DestroyWindow();
    model.Item(0)->SetString("Felt 2", 0x800, nullptr, kName);
    EXPECT_EQ(window.m_notices.size(), 5u);
}
