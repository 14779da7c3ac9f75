// The concrete beam design program started in a test, with what its tests
// do with it: File New of a model kind through "Beregningsmodell", the
// document window and its tree, a concrete beam built as the user types it,
// the calculation, commands through the main window and their states. App
// is the application started, Frame its main frame: the program's own in
// the program's tests, small ones in the tests of its document and windows.
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CQvCommandState.h"
#include "framework/ui/CTreeCtrlEx.h"
#include "platform/testsupport/EnlargeWorkspace.h"
#include "platform/testsupport/OpenDialog.h"
#include "platform/testsupport/ProgramTest.h"
#include "platform/testsupport/TreeItemPath.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/CBetBjelk3WaySplitter.h"
#include "programs/qvbeam/ui/CModelDlg.h"
#include "programs/qvbeam/ui/CQvBeamDoc.h"
#include "programs/qvbeam/ui/CQvBetBjelkeTreeCView.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

template <class App, class Frame>
class BeamWorkspaceTest : public ProgramTest<App> {
protected:
    BeamWorkspaceTest() : ProgramTest<App>("qvbeam") {}

    Frame* MainFrame() const { return this->m_app ? DynamicDowncast<Frame>(this->m_app->m_pMainWnd) : nullptr; }
    // File New with the model kind chosen in "Beregningsmodell" and OK; the
    // new document, null when none came.
    CQvBeamDoc* NewDocument(int modelKind)
    {
        WhenModalLoopRuns([modelKind] {
            auto* dialog = OpenDialog<CModelDlg>();
            ASSERT_NE(dialog, nullptr);
            const int id = IDC_QVB_MODEL_STATICS + modelKind;
            CWnd* button = dialog->GetDlgItem(id);
            ASSERT_NE(button, nullptr);
            dialog->CheckRadioButton(IDC_QVB_MODEL_STATICS, IDC_QVB_MODEL_SLAB, id);
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
        Command(ID_FILE_NEW);
        return ActiveDocument();
    }
    CQvBeamDoc* ActiveDocument() const
    {
        return this->m_app ? dynamic_cast<CQvBeamDoc*>(this->m_app->GetActiveDocument()) : nullptr;
    }
    CBetBjelk3WaySplitter* Workspace() const
    {
        return MainFrame() ? DynamicDowncast<CBetBjelk3WaySplitter>(MainFrame()->MDIGetActive()) : nullptr;
    }
    CQvBetBjelkeTreeCView* Tree() const
    {
        return Workspace() ? DynamicDowncast<CQvBetBjelkeTreeCView>(Workspace()->GetTreeView()) : nullptr;
    }
    CTreeCtrlEx& Items() const { return Tree()->GetTreeCtrlEx(); }
    CBetBjelkeQvRec* Run() const { return ActiveDocument() ? ActiveDocument()->GetBeamRec() : nullptr; }

    // A command as the main window's menu gives it; whether it is enabled,
    // and checked, by the routing of the main window.
    void Command(UINT id)
    {
        MainFrame()->SendMessage(WM_COMMAND, id, 0);
        this->Process();
    }
    bool Enabled(UINT id) const { return CQvCommandState(MainFrame(), id).IsEnabled() != FALSE; }
    int Checked(UINT id) const { return CQvCommandState(MainFrame(), id).GetCheck(); }
    // The main window large, the workspace filling it, its tree wide.
    void Enlarge() { EnlargeWorkspace(*MainFrame(), *Workspace(), 1200, 820, 330); }

    // A rectangular beam 300 x 600 (a slab 250 thick) of two spans of 6 m
    // under 30 kN/m in one ultimate and one serviceability combination.
    void BuildTwoSpanBeam()
    {
        CBetBjelkeQvRec* run = Run();
        ASSERT_NE(run, nullptr);
        CTverrGeomKBList* geometries = run->GetSectionGeometries();
        if (run->GetModelKind() == QB_MODEL_SLAB) {
            auto* slab = Append<CBetTGQvRec>(geometries, geometries->CreateRecord(QB_KIND_SLAB, TG_KIND));
            slab->SetFloat(250.0f, kTypedValue, nullptr, DT_THICKNESS);
        } else {
            auto* beam = Append<CBetTGQvRec>(geometries, geometries->CreateRecord(QB_KIND_RECTANGLE, TG_KIND));
            beam->SetFloat(300.0f, kTypedValue, nullptr, RT_WIDTH);
            beam->SetFloat(600.0f, kTypedValue, nullptr, RT_HEIGHT);
        }
        for (int i = 0; i < 2; ++i)
            Append<CStavQvElem>(run->GetSpans())->SetFloat(6000.0f, kTypedValue, nullptr, SB_LENGTH);
        for (int i = 0; i < 2; ++i)
            static_cast<CStavQvElem*>(run->GetSpans()->GetAt(i))->GenerateSections(500.0f);
        auto* loadCase = Append<CLastKBRec>(run->GetLoadCases());
        loadCase->PutString("q", LCF_NAME);
        for (int i = 0; i < 2; ++i) {
            CQvRecordList* loads = loadCase->GetLoads();
            auto* load = static_cast<CEnkLastQvRec*>(loads->CreateRecord(LT_UNIFORM, EL_TYPE));
            loads->AddTail(load);
            load->PutRecordPtr(run->GetSpans()->GetAt(i), EL_SPAN);
            load->PutFloat(30.0f, EL_Q1);
        }
        for (int kind : {KB_KIND_ULS, KB_KIND_SLS}) {
            auto* combination = Append<CKombKBRec>(run->GetCombinations());
            combination->SetInt(kind, kTypedValue, nullptr, KB_KIND);
            auto* entry = Append<CEnkKombQvRec>(combination->GetEntries());
            entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
            entry->PutInt(EK_VARIABLE_TOTAL, EK_CRITERION);
            entry->PutFloat(1.0f, EK_MAX_FACTOR);
            entry->PutFloat(0.0f, EK_MIN_FACTOR);
            entry->PutFloat(1.0f, EK_PSI);
        }
        this->Process();
    }
    // The concrete options: the boxes 0 to 6 as given, the mode (0 design,
    // 1 check).
    void ChooseOptions(std::vector<int> boxes, int mode)
    {
        auto* options = dynamic_cast<CBetBjeBerRec*>(Run()->GetCalcOptionsList()->GetAt(0));
        ASSERT_NE(options, nullptr);
        for (int field = 0; field <= 6; ++field)
            options->PutBool(boxes[static_cast<size_t>(field)], field);
        options->PutInt(mode, BB_MODE);
    }
    // The calculation command, its dialog closed with OK.
    void Calculate()
    {
        WhenModalLoopRuns([] { CWnd::GetFocus()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0); });
        Command(ID_QV_CALCULATE);
    }

    // The texts of an item's children, and the item found by its path of
    // texts from the root (a null reference when there is none).
    static std::vector<CString> ChildTexts(const CTreeItemRef& item) { return ChildTextsOf(item); }
    CTreeItemRef Find(std::initializer_list<const char*> path) const
    {
        return FindItemOfPath(Items().GetRootItem(), path);
    }

private:
    // The flags of a value typed into a table.
    static constexpr UINT kTypedValue = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

    template <class T>
    static T* Append(CQvRecordList* list, CQvRecord* made = nullptr)
    {
        return static_cast<T*>(list->GetRecordAt(list->AddTail(made)));
    }
};
