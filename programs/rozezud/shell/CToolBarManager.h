// The tool bars of the main frame, with the buttons the user gave them: each
// bar has a title and a default row of buttons; the customising sheet
// changes a bar's buttons, and the rows are kept in the profile so that the
// next start shows them again. Every button takes its image from one strip
// of all the program's button images.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <memory>
#include <vector>

class CFrameWnd;
class CToolBar;

// A named group of commands the customising sheet offers as buttons.
struct ToolBarButtonGroup {
    CString name;
    std::vector<UINT> commands;
};

class CToolBarManager {
public:
    explicit CToolBarManager(CFrameWnd* pFrame);
    ~CToolBarManager();
    CToolBarManager(const CToolBarManager&) = delete;
    CToolBarManager& operator=(const CToolBarManager&) = delete;

    // Makes the bars "Hoved", "Tabell" and "Plot" with their default buttons;
    // false when one cannot be made.
    bool CreateDefaultToolBars();
    // Lets the bars dock on every side and docks them at the top, in order.
    void DockToolBars();

    int GetBarCount() const { return static_cast<int>(m_bars.size()); }
    CToolBar* GetBar(int index) const;
    CToolBar* FindBar(UINT barId) const;
    UINT GetBarId(int index) const;
    CString GetBarTitle(int index) const;
    // The buttons of a bar (ID_SEPARATOR for a gap).
    const std::vector<UINT>& GetButtons(int index) const;
    const std::vector<UINT>& GetDefaultButtons(int index) const;
    // Gives a bar these buttons; commands without an image are left out.
    void SetButtons(int index, const std::vector<UINT>& buttons);
    // Every bar gets its default buttons back.
    void ResetAll();

    // The groups of the customising sheet's commands page.
    const std::vector<ToolBarButtonGroup>& GetGroups() const { return m_groups; }

    // The bars' buttons in the profile under the name; a stored row with a
    // command the program does not know leaves that bar at its default.
    void SaveState(LPCTSTR profileName) const;
    void LoadState(LPCTSTR profileName);

private:
    struct Bar {
        UINT id;
        CString title;
        std::vector<UINT> defaults;
        std::vector<UINT> buttons;
        std::unique_ptr<CToolBar> window;
    };

    void ShowButtons(Bar& bar);

    CFrameWnd* m_pFrame;
    std::vector<Bar> m_bars;
    std::vector<ToolBarButtonGroup> m_groups;
};
