/*
 * Connects the section's run record with the framework's calculation steps and with the windows
 * that show the results. The constructor installs the record as root, and the later steps fetch it
 * again through GetRunRecord, which can give null. Calculate returns the completed bits, and
 * OnCalculated turns them into either an error message or a command to the active child window,
 * chosen by the form in view.
 */
#include "programs/qvsect/CQvSectDoc.h"

#include "framework/model/CQvUndoList.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/window/CFormView.h"
#include "platform/window/CMDIFrameWnd.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/CBetBerDial.h"
#include "programs/qvsect/SectUiIds.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectCalcErrors.h"
#include "programs/qvsect/model/SectStrings.h"

#include <memory>

IMPLEMENT_DYNCREATE(CQvSectDoc, CVrkDocument)

namespace {

// Raises the undo list's suspension and its lock for the life of the object.
class UndoOff {
public:
    // A null list is accepted and makes the object do nothing.
    explicit UndoOff(CQvUndoList* list) : m_pList(list)
    {
        if (m_pList) {
            m_pList->Suspend();
            m_pList->RaiseNesting();
        }
    }
    ~UndoOff()
    {
        // Undoes the constructor's two calls in reverse order.
        if (m_pList) {
            m_pList->LowerNesting();
            m_pList->Resume();
        }
    }
    // A copy would lower the nesting and resume the list a second time.
    UndoOff(const UndoOff&) = delete;
    UndoOff& operator=(const UndoOff&) = delete;

private:
    CQvUndoList* m_pList;
};

} // namespace

CQvSectDoc::CQvSectDoc()
{
    auto* run = new CZavudaa1QvRec;
    // The record gets its document before it is initialized, and becomes the root only when it is
    // complete.
    run->SetDocument(this);
    run->Initialize();
    SetRootRecord(run);
}

CZavudaa1QvRec* CQvSectDoc::GetRunRecord() const
{
    return dynamic_cast<CZavudaa1QvRec*>(GetRootRecord());
}

// The calculation.

BOOL CQvSectDoc::ChooseCalculation()
{
    const CZavudaa1QvRec* run = GetRunRecord();
    // Declared before the dialog, so it is destroyed after it: undo stays off until the dialog
    // object is gone.
    UndoOff off(GetUndoList());
    std::unique_ptr<CBetBerDial> dialog(CBetBerDial::CreateForKind(run ? run->GetKind() : 0, this));
    return dialog && dialog->DoModal() == IDOK;
}

int CQvSectDoc::Calculate()
{
    CZavudaa1QvRec* run = GetRunRecord();
    // Without a run record the result is 0, which OnCalculated reports as a failure.
    return run ? run->RunCalculation() : 0;
}

void CQvSectDoc::OnCalculated(int bits)
{
    if (bits == 0) {
        // The strings are registered first so that the message text can be loaded.
        RegisterSectStrings();
        AfxMessageBox(LoadStringText(IDS_QS_CALC_FAILED), MB_OK | MB_ICONERROR);
        return;
    }
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    if (CWnd* active = main ? main->MDIGetActive() : nullptr)
        active->SendMessage(WM_COMMAND, ResultCommandOfForm(ActiveFormTemplate()), 0);
}

UINT CQvSectDoc::GetCalcErrorText(int bit, BOOL flag)
{
    return SectCalcErrorText(bit, flag != FALSE);
}

int CQvSectDoc::GetCalcStepText(int bit, int index)
{
    // Any index other than 0 counts as a set flag.
    return static_cast<int>(GetCalcErrorText(bit, index != 0));
}

UINT CQvSectDoc::ResultCommandOfForm(UINT templateId)
{
    switch (templateId) {
    case IDD_QS_TORSION_RESULTS:
        return ID_QS_TORSION_RESULTS;
    case IDD_QS_CRACK_RESULTS:
    case IDD_QS_COLUMN_CRACK_RESULTS:
        return ID_QS_CRACK_RESULTS;
    case IDD_QS_NM_RESULTS:
        return ID_QS_NM_RESULTS;
    case IDD_QS_STIFFNESS_RESULTS:
        return ID_QS_STIFFNESS_RESULTS;
    default:
        return ID_QS_CAPACITY_RESULTS;
    }
}

UINT CQvSectDoc::ActiveFormTemplate()
{
    auto* main = DynamicDowncast<CMDIFrameWnd>(AfxGetMainWnd());
    auto* frame = main ? dynamic_cast<C3WaySplitterFrame*>(main->MDIGetActive()) : nullptr;
    auto* form = frame ? dynamic_cast<CFormView*>(frame->GetFirstRightView()) : nullptr;
    // The 0 for a missing or different window falls to the default in ResultCommandOfForm, the
    // capacity results.
    return form ? form->m_nIDTemplate : 0;
}
