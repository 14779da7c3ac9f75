/*
 * Drives the running section program for the tests: finds its main frame, document window, panes,
 * tree and grids, sends commands and typing to them and reads back what they show. Nothing found
 * is stored: each lookup starts again from m_app and goes down through the main frame and the
 * active document window, so it follows whatever window is active at the call. The lookups give
 * null when a link is missing, but sending a command needs a main frame and so a successful start.
 */
#include "SectProgram.h"

#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "framework/ui/CTreeViewEx.h"
#include "platform/base/StringTable.h"
#include "platform/testsupport/FormControls.h"
#include "platform/testsupport/ScreenTestChecks.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/UpdateHandlerState.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinMessages.h"

namespace {

// Searches depth first: an item, then its children, then its next sibling. Of several items with
// the same text the topmost in the tree is found; a null item ends the search.
HTREEITEM FindText(CTreeCtrlEx& tree, HTREEITEM item, const CString& text)
{
    for (; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == text)
            return item;
        if (HTREEITEM found = FindText(tree, tree.GetChildItem(item), text))
            return found;
    }
    return nullptr;
}

} // namespace

void SectProgram::OnStarted()
{
    if (MainFrame())
        MainFrame()->MoveWindow(0, 0, 1400, 900);
}

CQvMDIFrameWnd* SectProgram::MainFrame() const
{
    return m_app ? DynamicDowncast<CQvMDIFrameWnd>(m_app->m_pMainWnd) : nullptr;
}

C3WaySplitterFrame* SectProgram::ActiveFrame() const
{
    CQvMDIFrameWnd* main = MainFrame();
    return main ? DynamicDowncast<C3WaySplitterFrame>(main->MDIGetActive()) : nullptr;
}

CQvSectDoc* SectProgram::ActiveDocument() const
{
    return m_app ? dynamic_cast<CQvSectDoc*>(m_app->GetActiveDocument()) : nullptr;
}

CZavudaa1QvRec* SectProgram::Run() const
{
    CQvSectDoc* document = ActiveDocument();
    return document ? document->GetRunRecord() : nullptr;
}

// Returns whichever document is active afterwards, so if the command makes none, an earlier
// document or null comes back.
CQvSectDoc* SectProgram::NewDocument(int kind)
{
    Command(CQvSectApp::ModelCommandOf(kind));
    return ActiveDocument();
}

void SectProgram::Maximise()
{
    if (C3WaySplitterFrame* frame = ActiveFrame())
        MainFrame()->MDIMaximize(frame);
    Process();
}

// SendMessage returns only when the handler has, so a command that opens a modal dialog needs its
// answer arranged beforehand.
void SectProgram::Command(UINT id)
{
    MainFrame()->SendMessage(WM_COMMAND, id, 0);
    Process();
}

bool SectProgram::IsEnabled(UINT id)
{
    return UpdateHandlerStateOf(MainFrame(), id).enabled;
}

bool SectProgram::IsChecked(UINT id)
{
    return UpdateHandlerStateOf(MainFrame(), id).checked > 0;
}

CWnd* SectProgram::UpperPane() const
{
    C3WaySplitterFrame* frame = ActiveFrame();
    return frame ? frame->GetFirstRightView() : nullptr;
}

CWnd* SectProgram::LowerPane() const
{
    C3WaySplitterFrame* frame = ActiveFrame();
    return frame ? frame->GetSecondRightView() : nullptr;
}

CTreeCtrlEx* SectProgram::Tree() const
{
    C3WaySplitterFrame* frame = ActiveFrame();
    CTreeViewEx* view = frame ? frame->GetTreeView() : nullptr;
    return view ? &view->GetTreeCtrlEx() : nullptr;
}

std::vector<std::string> SectProgram::TreeTexts() const
{
    CTreeCtrlEx* tree = Tree();
    return tree ? IndentedTextsOf(tree->GetRootItem()) : std::vector<std::string>{};
}

bool SectProgram::SelectTreeItem(const char* text)
{
    CTreeCtrlEx* tree = Tree();
    // The base class's GetRootItem is named to get the plain handle that FindText walks.
    HTREEITEM item = tree ? FindText(*tree, tree->CTreeCtrl::GetRootItem(), text) : nullptr;
    if (!item)
        return false;
    tree->SelectItem(item);
    Process();
    return true;
}

// A failed ASSERT here leaves only this helper; the calling test goes on.
void SectProgram::TypeInto(int id, const char* text)
{
    CWnd* form = UpperPane();
    ASSERT_NE(form, nullptr);
    ::TypeInto(*form, id, text);
}

CSpreadControl* SectProgram::Grid(int id) const
{
    CWnd* form = UpperPane();
    // Only a window object already attached to the handle is taken, so the cast sees its real
    // class; an unknown id or another kind of control gives null.
    return form ? dynamic_cast<CSpreadControl*>(CWnd::FromHandlePermanent(form->GetDlgItem(id) ? form->GetDlgItem(id)->m_hWnd : nullptr)) : nullptr;
}

void SectProgram::TypeIntoCell(int gridId, long column, long row, const char* text)
{
    CSpreadControl* grid = Grid(gridId);
    ASSERT_NE(grid, nullptr) << gridId;
    ::TypeIntoCell(*grid, column, row, text);
}

// A missing grid reads as empty text, just like an empty cell.
CString SectProgram::CellText(int gridId, long column, long row) const
{
    CSpreadControl* grid = Grid(gridId);
    return grid ? grid->GetCellText(column, row) : CString();
}

COLORREF SectProgram::CellColour(int gridId, long column, long row) const
{
    CSpreadControl* grid = Grid(gridId);
    if (!grid)
        return CLR_INVALID;
    // The colour is read from the grid's current cell, so that cell is moved and then put back.
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    grid->SetCol(column);
    grid->SetRow(row);
    const COLORREF colour = grid->GetBackColour();
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
    return colour;
}

void SectProgram::Picture(CWnd* window, const char* name)
{
    ASSERT_NE(window, nullptr) << name;
    window->UpdateWindow();
    ProcessTestEvents();
    EXPECT_TRUE(SaveWindowPicture(window->m_hWnd, TestOutputFolder() + "/" + name + ".png")) << name;
}

std::string Text(UINT id)
{
    return LoadStringText(id).c_str();
}
