// The section program as its main starts it, for the tests of its shell
// and its windows: the application started (and ended), new documents of
// a kind, the panes of the active document window, and typing into the
// forms and grids as the user does.
#pragma once

#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "platform/testsupport/ProgramTest.h"
#include "programs/qvsect/ui/CQvSectDoc.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/shell/CQvSectApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CSpreadControl;
class CTreeCtrlEx;

class SectProgram : public ProgramTest<CQvSectApp> {
protected:
    SectProgram() : ProgramTest("qvsect") {}
    // The main window of a user's screen, in which the document windows
    // open at their first size.
    void OnStarted() override;

    CQvMDIFrameWnd* MainFrame() const;
    // The active document window and its document.
    C3WaySplitterFrame* ActiveFrame() const;
    CQvSectDoc* ActiveDocument() const;
    CZavudaa1QvRec* Run() const;
    // A new document of the kind through its Modell command.
    CQvSectDoc* NewDocument(int kind);
    // The active document window maximised in the main window (1400 x
    // 900 from the start): the size a user works in.
    void Maximise();
    // The command through the main window, as a menu or a button gives it.
    void Command(UINT id);
    // Whether the command is enabled (and checked) for the active window.
    bool IsEnabled(UINT id);
    bool IsChecked(UINT id);

    // The panes of the active document window.
    CWnd* UpperPane() const;
    CWnd* LowerPane() const;
    template <class View>
    View* Upper() const
    {
        return dynamic_cast<View*>(UpperPane());
    }
    CTreeCtrlEx* Tree() const;
    // The texts of the tree's items, depth first, each indented by two
    // blanks per level.
    std::vector<std::string> TreeTexts() const;
    // Selects the tree item with the text (the first found); false when none.
    bool SelectTreeItem(const char* text);

    // Typing into the control of the upper form: the text, then Tab.
    void TypeInto(int id, const char* text);
    // The grid of the upper form.
    CSpreadControl* Grid(int id) const;
    // Typing into a grid's cell (columns and rows from 1): click, text,
    // Tab.
    void TypeIntoCell(int gridId, long column, long row, const char* text);
    CString CellText(int gridId, long column, long row) const;
    COLORREF CellColour(int gridId, long column, long row) const;

    // A picture of a window in the test output folder.
    static void Picture(CWnd* window, const char* name);
};

// The text a string id names, in UTF-8 for messages of the tests.
std::string Text(UINT id);
