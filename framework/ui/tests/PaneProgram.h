// The form program's document in the three-pane frame: a project tree with
// the run record ("Bjelke"), a pass-through heading of the spans with one
// item per span, an empty pass-through heading ("Laster") and a results
// item; the span items rename their records and show them in an item view.
#pragma once

#include "FormProgram.h"

#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CObjectItemView.h"
#include "framework/ui/CTreeViewEx.h"

#include <vector>

constexpr UINT IDD_PANE_FORM = 4200;
constexpr int IDC_PANE_NAME = 4201;

// The run record's form.
class CRunView : public CObjectItemView {
    DECLARE_DYNCREATE(CRunView)
public:
    CRunView() : CObjectItemView(IDD_PANE_FORM) {}
};

// One span at a time, its name in the form.
class CSpanView : public CObjectItemView {
    DECLARE_DYNCREATE(CSpanView)
public:
    CSpanView() : CObjectItemView(IDD_PANE_FORM) {}
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    void UpdateForm() override;

    CQvSpreadInfo m_layout;
};

// A plain view that keeps the framework messages it is sent.
class CProbePaneView : public CView {
    DECLARE_DYNCREATE(CProbePaneView)
public:
    void OnDraw(CDC*) override {}
    static std::vector<std::pair<CWnd*, UINT>>& Received();

protected:
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// A key message as a window received it.
struct KeyMessage {
    UINT message;
    WPARAM key;
    LPARAM data;
    bool operator==(const KeyMessage&) const = default;
};

class CProjectTree : public CTreeViewEx {
    DECLARE_DYNCREATE(CProjectTree)
public:
    void OnInitialUpdate() override;
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    // The key-down and key-up messages the tree received.
    static std::vector<KeyMessage>& Keys();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CPaneFrame : public C3WaySplitterFrame {
    DECLARE_DYNCREATE(CPaneFrame)
public:
    CRuntimeClass* GetUpperPaneClass() override { return RUNTIME_CLASS(CRunView); }
    CRuntimeClass* GetLowerPaneClass() override { return RUNTIME_CLASS(CProbePaneView); }
};

// The form program with its document shown in a three-pane frame.
class PaneProgram {
public:
    // The main frame given (a test's own), else the framework's.
    explicit PaneProgram(CQvMDIFrameWnd* main = nullptr);
    ~PaneProgram();
    PaneProgram(const PaneProgram&) = delete;
    PaneProgram& operator=(const PaneProgram&) = delete;

    // A new three-pane frame of the document.
    CPaneFrame* OpenFrame();
    CTreeViewEx* Tree() { return m_frame->GetTreeView(); }
    CTreeCtrlEx& TreeCtrl() { return Tree()->GetTreeCtrlEx(); }
    CTreeItemRef Item(LPCTSTR text) { return TreeCtrl().FindItemByText(text); }
    CString SelectedText() { return TreeCtrl().GetSelectedItem().GetText(); }
    CQvRecordList& Spans() { return *m_program.Form().m_spansList; }

    FormProgram m_program;
    CPaneFrame* m_frame = nullptr;
};
