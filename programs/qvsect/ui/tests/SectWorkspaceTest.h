// The section program started in a test as its main starts it, for the
// tests of its shell and its windows: the application started (and
// ended), the panes of the active document window, and typing into the
// forms and grids as the user does. Of the program's application: its own
// (its shell's tests) or the small one of its windows' tests; each names
// how a new document of a kind comes.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CTreeViewEx.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/UpdateHandlerState.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/ui/CQvSectDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

template <class App>
class SectWorkspaceTest : public ProgramTest<App> {
protected:
    SectWorkspaceTest() : ProgramTest<App>("qvsect") {}
    using ProgramTestBase::Process;

    // The main window of a user's screen, in which the document windows
    // open at their first size.
    void OnStarted() override
    {
        if (MainFrame())
            MainFrame()->MoveWindow(0, 0, 1400, 900);
    }

    CQvMDIFrameWnd* MainFrame() const
    {
        return this->m_app ? DynamicDowncast<CQvMDIFrameWnd>(this->m_app->m_pMainWnd) : nullptr;
    }
    // The active document window and its document.
    C3WaySplitterFrame* ActiveFrame() const
    {
        CQvMDIFrameWnd* main = MainFrame();
        return main ? DynamicDowncast<C3WaySplitterFrame>(main->MDIGetActive()) : nullptr;
    }
    CQvSectDoc* ActiveDocument() const
    {
        return this->m_app ? dynamic_cast<CQvSectDoc*>(this->m_app->GetActiveDocument()) : nullptr;
    }
    CZavudaa1QvRec* Run() const
    {
        CQvSectDoc* document = ActiveDocument();
        return document ? document->GetRunRecord() : nullptr;
    }
    // The active document window maximised in the main window (1400 x
    // 900 from the start): the size a user works in.
    void Maximise()
    {
        if (C3WaySplitterFrame* frame = ActiveFrame())
            MainFrame()->MDIMaximize(frame);
        Process();
    }
    // The command through the main window, as a menu or a button gives it.
    void Command(UINT id)
    {
        MainFrame()->SendMessage(WM_COMMAND, id, 0);
        Process();
    }
    // Whether the command is enabled (and checked) for the active window.
    bool IsEnabled(UINT id) { return UpdateHandlerStateOf(MainFrame(), id).enabled; }
    bool IsChecked(UINT id) { return UpdateHandlerStateOf(MainFrame(), id).checked > 0; }

    // The panes of the active document window.
    CWnd* UpperPane() const
    {
        C3WaySplitterFrame* frame = ActiveFrame();
        return frame ? frame->GetFirstRightView() : nullptr;
    }
    CWnd* LowerPane() const
    {
        C3WaySplitterFrame* frame = ActiveFrame();
        return frame ? frame->GetSecondRightView() : nullptr;
    }
    template <class View>
    View* Upper() const
    {
        return dynamic_cast<View*>(UpperPane());
    }
    CTreeCtrlEx* Tree() const
    {
        C3WaySplitterFrame* frame = ActiveFrame();
        CTreeViewEx* view = frame ? frame->GetTreeView() : nullptr;
        return view ? &view->GetTreeCtrlEx() : nullptr;
    }
    // The texts of the tree's items, depth first, each indented by two
    // blanks per level.
    std::vector<std::string> TreeTexts() const
    {
        CTreeCtrlEx* tree = Tree();
        return tree ? IndentedTextsOf(tree->GetRootItem()) : std::vector<std::string>{};
    }
    // Selects the tree item with the text (the first found); false when none.
    bool SelectTreeItem(const char* text)
    {
        CTreeCtrlEx* tree = Tree();
        HTREEITEM item = tree ? FindText(*tree, tree->CTreeCtrl::GetRootItem(), text) : nullptr;
        if (!item)
            return false;
        tree->SelectItem(item);
        Process();
        return true;
    }

    // Typing into the control of the upper form: the text, then Tab.
    void TypeInto(int id, const char* text)
    {
        CWnd* form = UpperPane();
        ASSERT_NE(form, nullptr);
        ::TypeInto(*form, id, text);
    }
    // The grid of the upper form.
    CSpreadControl* Grid(int id) const
    {
        CWnd* form = UpperPane();
        return form ? dynamic_cast<CSpreadControl*>(
                          CWnd::FromHandlePermanent(form->GetDlgItem(id) ? form->GetDlgItem(id)->m_hWnd : nullptr))
                    : nullptr;
    }
    // Typing into a grid's cell (columns and rows from 1): click, text,
    // Tab.
    void TypeIntoCell(int gridId, long column, long row, const char* text)
    {
        CSpreadControl* grid = Grid(gridId);
        ASSERT_NE(grid, nullptr) << gridId;
        ::TypeIntoCell(*grid, column, row, text);
    }
    CString CellText(int gridId, long column, long row) const
    {
        CSpreadControl* grid = Grid(gridId);
        return grid ? grid->GetCellText(column, row) : CString();
    }
    COLORREF CellColour(int gridId, long column, long row) const
    {
        CSpreadControl* grid = Grid(gridId);
        if (!grid)
            return CLR_INVALID;
        const long oldColumn = grid->GetCol();
        const long oldRow = grid->GetRow();
        grid->SetCol(column);
        grid->SetRow(row);
        const COLORREF colour = grid->GetBackColour();
        grid->SetCol(oldColumn);
        grid->SetRow(oldRow);
        return colour;
    }

    // A picture of a window in the test output folder.
    static void Picture(CWnd* window, const char* name)
    {
        ASSERT_NE(window, nullptr) << name;
        window->UpdateWindow();
        ProcessTestEvents();
        EXPECT_TRUE(SaveWindowPicture(window->m_hWnd, TestOutputFolder() + "/" + name + ".png")) << name;
    }

private:
    static HTREEITEM FindText(CTreeCtrlEx& tree, HTREEITEM item, const CString& text)
    {
        for (; item; item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemText(item) == text)
                return item;
            if (HTREEITEM found = FindText(tree, tree.GetChildItem(item), text))
                return found;
        }
        return nullptr;
    }
};

// The text a string id names, in UTF-8 for messages of the tests.
inline std::string Text(UINT id)
{
    return LoadStringText(id).c_str();
}
