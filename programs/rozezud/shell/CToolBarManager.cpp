/*
 * Builds the frame's tool bars and keeps the row of commands that each one shows. A bar holds its
 * default row, its current row and, once made, its window. Changes go to the current row first,
 * and ShowButtons then carries that row to the window. SaveState writes the current rows to the
 * profile as text, and LoadState takes them back when ParseRow accepts them. CreateDefaultToolBars
 * has to succeed before DockToolBars, which uses every bar's window.
 */
#include "programs/rozezud/shell/CToolBarManager.h"

#include "programs/rozezud/ui/RozezudIds.h"
#include "programs/rozezud/shell/ToolBarImages.h"

#include "platform/app/CWinApp.h"
#include "platform/base/StandardIds.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CToolBar.h"

#include <cstdlib>

namespace {

const UINT kMainButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY,
                             ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT, ID_SEPARATOR, ID_NEW_CORBEL,
                             ID_NEW_FRAME_CORNER, ID_CALCULATE};
const UINT kTableButtons[] = {ID_TABLE_GEOMETRY, ID_TABLE_MATERIAL, ID_TABLE_LOADS, ID_SEPARATOR,
                              ID_TABLE_REINFORCEMENT, ID_TABLE_CONCRETE, ID_SEPARATOR, ID_TABLE_REPORT};
const UINT kPlotButtons[] = {ID_PLOT_ZOOM_IN, ID_PLOT_ZOOM_OUT, ID_PLOT_PAN, ID_PLOT_ZOOM_AREA, ID_PLOT_MARK_AREA,
                             ID_SEPARATOR, ID_PLOT_SHOW_ALL, ID_SEPARATOR, ID_PLOT_GEOMETRY, ID_PLOT_LOADS,
                             ID_SEPARATOR, ID_PLOT_REINFORCEMENT, ID_PLOT_STRESS_FIELD};

// N is deduced from the table, so a row can grow or shrink without a separate length to keep in
// step.
template <std::size_t N>
std::vector<UINT> Row(const UINT (&ids)[N])
{
    return std::vector<UINT>(ids, ids + N);
}

// The style of a bar: a visible child along the top with tool tips and
// status texts for its buttons.
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;

// The profile entry is named after the bar's id and not its position, so bars can change order
// without swapping their stored rows. A bar with id 7 uses "Buttons7".
CString EntryName(UINT barId)
{
    CString name;
    name.Format("Buttons%u", barId);
    return name;
}

// A bar without buttons is kept as "-".
constexpr const char* kNoButtons = "-";

// The ids 10, 0 and 12 become "10,0,12": every number but the first brings its own comma. An empty
// row needs its own mark because LoadState takes an empty text to mean that nothing is stored.
CString FormatRow(const std::vector<UINT>& buttons)
{
    if (buttons.empty())
        return kNoButtons;
    CString text;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        CString number;
        number.Format(i ? ",%u" : "%u", buttons[i]);
        text += number;
    }
    return text;
}

// The row of a stored text; false when it holds anything but known
// commands and gaps.
bool ParseRow(const CString& text, std::vector<UINT>& row)
{
    // The row is collected here and handed over only when the whole text has been read, so a
    // failure leaves the caller's row untouched.
    std::vector<UINT> parsed;
    if (text == kNoButtons) {
        row = parsed;
        return true;
    }
    const char* at = text.c_str();
    while (*at) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(at, &end, 10);
        // No digits were read when end has not moved, as at the second comma of "10,,12". The
        // range is checked before the cast, which could otherwise cut a large value down to a
        // valid id.
        if (end == at || value > 0xFFFF)
            return false;
        const auto id = static_cast<UINT>(value);
        // Gaps have no image, so they are let through before the image lookup that tells whether a
        // command is known.
        if (id != ID_SEPARATOR && ToolBarImageIndex(id) < 0)
            return false;
        parsed.push_back(id);
        at = end;
        if (*at == ',')
            ++at;
        else if (*at)
            return false;
    }
    row = parsed;
    return true;
}

} // namespace

CToolBarManager::CToolBarManager(CFrameWnd* pFrame) : m_pFrame(pFrame)
{
    // The row is given twice: the first copy is the default that ResetAll returns to, the second
    // is the one the user changes. The window stays null until CreateDefaultToolBars.
    m_bars.push_back(Bar{ID_BAR_MAIN, "Hoved", Row(kMainButtons), Row(kMainButtons), nullptr});
    m_bars.push_back(Bar{ID_BAR_TABLE, "Tabell", Row(kTableButtons), Row(kTableButtons), nullptr});
    m_bars.push_back(Bar{ID_BAR_PLOT, "Plot", Row(kPlotButtons), Row(kPlotButtons), nullptr});
    m_groups = {
        {"Fil", {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT}},
        {"Rediger", {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}},
        {"Tabell",
         {ID_TABLE_GEOMETRY, ID_TABLE_MATERIAL, ID_TABLE_LOADS, ID_TABLE_REINFORCEMENT, ID_TABLE_CONCRETE,
          ID_TABLE_REPORT}},
        {"Plot",
         {ID_PLOT_ZOOM_IN, ID_PLOT_ZOOM_OUT, ID_PLOT_PAN, ID_PLOT_ZOOM_AREA, ID_PLOT_MARK_AREA, ID_PLOT_SHOW_ALL,
          ID_PLOT_GEOMETRY, ID_PLOT_LOADS, ID_PLOT_REINFORCEMENT, ID_PLOT_STRESS_FIELD}},
    };
}

// Defined here and not in the header, because destroying the bars' windows needs the full CToolBar
// type, which the header only declares.
CToolBarManager::~CToolBarManager() = default;

bool CToolBarManager::CreateDefaultToolBars()
{
    // The images must be registered before the bars load their bitmap from them.
    RegisterToolBarImages();
    for (Bar& bar : m_bars) {
        bar.window = std::make_unique<CToolBar>();
        if (!bar.window->Create(m_pFrame, kBarStyle, bar.id))
            return false;
        bar.window->SetWindowText(bar.title);
        bar.window->LoadBitmap(IDB_TOOLBAR_IMAGES);
        ShowButtons(bar);
    }
    return true;
}

void CToolBarManager::DockToolBars()
{
    // One row at the top, each bar beside the one before it.
    for (Bar& bar : m_bars) {
        // Each bar needs its window here, so this may run only after all bars have been made.
        bar.window->EnableDocking(CBRS_ALIGN_ANY);
        CRect beside;
        bar.window->GetWindowRect(&beside);
        m_pFrame->DockControlBar(bar.window.get(), AFX_IDW_DOCKBAR_TOP, &beside);
    }
}

CToolBar* CToolBarManager::GetBar(int index) const
{
    // Null for an index out of range and also for a bar whose window has not been made yet.
    return index >= 0 && index < GetBarCount() ? m_bars[static_cast<std::size_t>(index)].window.get() : nullptr;
}

CToolBar* CToolBarManager::FindBar(UINT barId) const
{
    for (const Bar& bar : m_bars) {
        if (bar.id == barId)
            return bar.window.get();
    }
    return nullptr;
}

UINT CToolBarManager::GetBarId(int index) const
{
    return index >= 0 && index < GetBarCount() ? m_bars[static_cast<std::size_t>(index)].id : 0;
}

CString CToolBarManager::GetBarTitle(int index) const
{
    return index >= 0 && index < GetBarCount() ? m_bars[static_cast<std::size_t>(index)].title : CString();
}

const std::vector<UINT>& CToolBarManager::GetButtons(int index) const
{
    // A bad index throws std::out_of_range here, while GetBar, GetBarId and GetBarTitle answer it
    // with an empty value. The reference leads to the manager's own row and shows later changes to
    // it.
    return m_bars.at(static_cast<std::size_t>(index)).buttons;
}

const std::vector<UINT>& CToolBarManager::GetDefaultButtons(int index) const
{
    return m_bars.at(static_cast<std::size_t>(index)).defaults;
}

void CToolBarManager::SetButtons(int index, const std::vector<UINT>& buttons)
{
    if (index < 0 || index >= GetBarCount())
        return;
    Bar& bar = m_bars[static_cast<std::size_t>(index)];
    bar.buttons.clear();
    for (UINT id : buttons) {
        // The same test as in ParseRow, so a row set here can be read back after it has been
        // saved.
        if (id == ID_SEPARATOR || ToolBarImageIndex(id) >= 0)
            bar.buttons.push_back(id);
    }
    ShowButtons(bar);
}

void CToolBarManager::ResetAll()
{
    for (Bar& bar : m_bars) {
        bar.buttons = bar.defaults;
        ShowButtons(bar);
    }
}

void CToolBarManager::ShowButtons(Bar& bar)
{
    // A row may be set or loaded before the window exists. It then waits in bar.buttons, and
    // CreateDefaultToolBars shows it.
    if (!bar.window || !bar.window->GetSafeHwnd())
        return;
    CToolBar& window = *bar.window;
    window.SetButtons(bar.buttons.data(), static_cast<int>(bar.buttons.size()));
    for (int i = 0; i < window.GetCount(); ++i) {
        UINT id = 0;
        UINT style = 0;
        int image = -1;
        // The id and style are read back first so that the call below changes nothing but the
        // image. The strip is shared by all bars, so the image must follow from the command and
        // not from the button's place in its bar.
        window.GetButtonInfo(i, id, style, image);
        if (id != ID_SEPARATOR)
            window.SetButtonInfo(i, id, style, ToolBarImageIndex(id));
    }
}

void CToolBarManager::SaveState(LPCTSTR profileName) const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (const Bar& bar : m_bars)
        app->WriteProfileString(profileName, EntryName(bar.id), FormatRow(bar.buttons));
}

void CToolBarManager::LoadState(LPCTSTR profileName)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (Bar& bar : m_bars) {
        const CString text = app->GetProfileString(profileName, EntryName(bar.id));
        std::vector<UINT> row;
        // A missing, empty or rejected text leaves the bar's current row as it is; each bar is
        // judged by itself, so one bad row does not hold back the others.
        if (!text.IsEmpty() && ParseRow(text, row)) {
            bar.buttons = row;
            ShowButtons(bar);
        }
    }
}
