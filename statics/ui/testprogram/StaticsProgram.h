// A statics program started as its main starts it, with what the tests of
// a statics program do with it: a new document, its workspace and tree, a
// beam built as the user types it, commands through the main window and
// their states. Of the program's application, main frame, document and
// tree view classes.
#pragma once

#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/EnlargeWorkspace.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/WinMessages.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CStatBjelk3WaySplitter.h"
#include "statics/ui/StaticsUiResources.h"

#include <initializer_list>
#include <vector>

// The flags of a value typed into a table.
constexpr UINT kTyped = 0x800 | 0x1000 | 0x2000;

template <class App, class MainFrameClass, class Document, class TreeView>
class StaticsProgram : public ProgramTest<App> {
protected:
    explicit StaticsProgram(const char* programName) : ProgramTest<App>(programName) {}
    using ProgramTestBase::Process;

    MainFrameClass* MainFrame() const
    {
        return this->m_app ? DynamicDowncast<MainFrameClass>(this->m_app->m_pMainWnd) : nullptr;
    }
    // File New; the new document, null when none came.
    Document* NewDocument()
    {
        Command(ID_FILE_NEW);
        return ActiveDocument();
    }
    Document* ActiveDocument() const
    {
        return this->m_app ? dynamic_cast<Document*>(this->m_app->GetActiveDocument()) : nullptr;
    }
    CStatBjelk3WaySplitter* Workspace() const
    {
        return MainFrame() ? DynamicDowncast<CStatBjelk3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
    }
    TreeView* Tree() const
    {
        return Workspace() ? DynamicDowncast<TreeView>(Workspace()->GetTreeView()) : nullptr;
    }
    CTreeCtrlEx& Items() const { return Tree()->GetTreeCtrlEx(); }
    CStatBjelkQvRec* Run() const { return ActiveDocument() ? ActiveDocument()->GetStatBjelkRec() : nullptr; }

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id)
    {
        MainFrame()->SendMessage(WM_COMMAND, id, 0);
        Process();
    }
    bool Enabled(UINT id) const { return CQvCommandState(MainFrame(), id).IsEnabled() != FALSE; }
    int Checked(UINT id) const { return CQvCommandState(MainFrame(), id).GetCheck(); }

    // The main window large, the workspace filling it, its tree wide.
    void Enlarge() { EnlargeWorkspace(*MainFrame(), *Workspace(), 1200, 820, 330); }

    // The beam as the user types it.
    CTGeomKBRec* AddSection() { return AddedTo<CTGeomKBRec>(Run()->GetSectionGeometries()); }
    CStavQvElem* AddSpan(float length)
    {
        auto* span = AddedTo<CStavQvElem>(Run()->GetSpans());
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        return span;
    }
    CLastKBRec* AddLoadCase(LPCTSTR name, float q)
    {
        auto* loadCase = AddedTo<CLastKBRec>(Run()->GetLoadCases());
        loadCase->SetString(name, kTyped, nullptr, LCF_NAME);
        CQvRecordList* loads = loadCase->GetLoads();
        for (int i = 0; i < Run()->GetSpans()->GetCount(); ++i) {
            auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
            loads->AddTail(load);
            load->PutRecordPtr(Run()->GetSpans()->GetAt(i), EL_SPAN);
            load->PutFloat(q, EL_Q1);
        }
        return loadCase;
    }
    CKombKBRec* AddCombination(int kind, CLastKBRec* loadCase)
    {
        auto* combination = AddedTo<CKombKBRec>(Run()->GetCombinations());
        combination->SetInt(kind, kTyped, nullptr, KB_KIND);
        auto* entry = AddedTo<CEnkKombQvRec>(combination->GetEntries());
        entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
        entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
        entry->PutFloat(1.5f, EK_MAX_FACTOR);
        entry->PutFloat(0.0f, EK_MIN_FACTOR);
        entry->PutFloat(1.0f, EK_PSI);
        return combination;
    }
    // A beam of two spans under one load case, with a combination of each
    // kind given.
    void BuildBeam(std::initializer_list<int> kinds)
    {
        AddSection();
        AddSpan(6000.0f);
        AddSpan(4500.0f);
        CLastKBRec* q = AddLoadCase("Nyttelast", 10.0f);
        for (int kind : kinds)
            AddCombination(kind, q);
        Process();
    }
    // The calculation command, its dialog closed with OK.
    void Calculate()
    {
        WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
        Command(ID_QV_CALCULATE);
    }

    // The texts of an item's children, and of the item found by its path
    // of texts from the root (a null reference when there is none).
    static std::vector<CString> ChildTexts(const CTreeItemRef& item) { return ChildTextsOf(item); }
    CTreeItemRef Find(std::initializer_list<const char*> path) const
    {
        return Find(std::vector<const char*>(path));
    }
    CTreeItemRef Find(const std::vector<const char*>& path) const
    {
        return FindItemOfPath(Items().GetRootItem(), path);
    }

    // A new record at the end of the list.
    template <class T>
    static T* AddedTo(CQvRecordList* list)
    {
        return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
    }
};
