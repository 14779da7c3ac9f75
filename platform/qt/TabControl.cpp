// The "SysTabControl32" control: a row of tabs; the parent is asked before
// another tab is chosen (TCN_SELCHANGING) and told after (TCN_SELCHANGE).
#include "platform/dialog/CommonControls.h"
#include "platform/qt/ControlSupport.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QTabBar>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Turns Qt's tab signals into the parent's two notices. A click first reaches tabBarClicked, where
// the parent may refuse; Qt then moves the tab regardless, so currentChanged either reports the
// move or puts the old tab back.
class TabBar : public QTabBar {
public:
    TabBar(HWND hWnd, QWidget* parent) : QTabBar(parent), m_hWnd(hWnd)
    {
        setExpanding(false);
        setDrawBase(true);
        QObject::connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
            if (index < 0 || index == currentIndex())
                return;
            NMHDR header{};
            if (NotifyParent(m_hWnd, &header, TCN_SELCHANGING) != 0)
                m_refused = true;
        });
        QObject::connect(this, &QTabBar::currentChanged, this, [this](int index) {
            if (m_programmatic)
                return;
            // The refusal is used up here, so the next change starts afresh. Going back to m_last
            // raises currentChanged again, and m_programmatic makes that inner call return before
            // it notifies.
            if (m_refused) {
                m_refused = false;
                m_programmatic = true;
                setCurrentIndex(m_last);
                m_programmatic = false;
                return;
            }
            m_last = index;
            NMHDR header{};
            NotifyParent(m_hWnd, &header, TCN_SELCHANGE);
        });
    }

    // Chooses a tab without a notice to the parent. m_last is read back from the bar because Qt
    // ignores an index out of range: asking for tab 9 of 3 leaves both as they were.
    void Select(int index)
    {
        m_programmatic = true;
        setCurrentIndex(index);
        m_last = currentIndex();
        m_programmatic = false;
    }

private:
    HWND m_hWnd;
    bool m_programmatic = false;
    bool m_refused = false;
    int m_last = -1;
};

LRESULT TabProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* tabs = ControlWidget<TabBar>(hWnd);
    if (!tabs)
        return DefWindowProc(hWnd, message, wParam, lParam);
    switch (message) {
    case TCM_GETCURSEL:
        return tabs->currentIndex();
    case TCM_SETCURSEL: {
        const int old = tabs->currentIndex();
        tabs->Select(static_cast<int>(wParam));
        return old;
    }
    case TCM_GETITEMCOUNT:
        return tabs->count();
    case TCM_INSERTITEM: {
        const auto* item = reinterpret_cast<const TCITEM*>(lParam);
        const bool hasText = item && (item->mask & TCIF_TEXT) && item->pszText;
        // Qt appends the tab when the index is out of range, so the answer is the place it really
        // got, not wParam.
        const int index = tabs->insertTab(static_cast<int>(wParam), hasText ? WithoutMnemonics(CString(item->pszText)) : QString());
        if (tabs->count() == 1)
            tabs->Select(0);
        return index;
    }
    case TCM_DELETEITEM:
        tabs->removeTab(static_cast<int>(wParam));
        return TRUE;
    case TCM_DELETEALLITEMS:
        while (tabs->count() > 0)
            tabs->removeTab(0);
        return TRUE;
    case TCM_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // QRect's right and bottom are the last pixels inside, RECT's the first ones outside: a
        // tab at 10, 50 wide, has right() 59 and is answered as 10 to 60.
        const QRect area = tabs->tabRect(static_cast<int>(wParam));
        if (!rect || area.isEmpty())
            return FALSE;
        *rect = RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
        return TRUE;
    }
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateTabControl(HWND hWnd, QWidget* parent)
{
    return new TabBar(hWnd, parent);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC TabControlWindowProc()
{
    return &TabProc;
}

WidgetFactory TabControlWidgetFactory()
{
    return &CreateTabControl;
}

} // namespace vkalo::peer
