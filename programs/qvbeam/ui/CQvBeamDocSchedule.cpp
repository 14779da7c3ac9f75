// The bending-schedule export of the beam design document.
#include "programs/qvbeam/ui/CQvBeamDoc.h"

#include "platform/app/CCmdUI.h"
#include "platform/app/CWinApp.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CFileException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/SafeSaveFile.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/window/CWnd.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamDocumentResources.h"
#include "programs/qvbeam/ui/CBoyeListeKonvDial.h"

#include <algorithm>

namespace {

constexpr LPCTSTR kExtension = ".vrl";
// Pairs of a description and a pattern separated by bars, closed by two bars, as the file dialog
// expects.
constexpr LPCTSTR kFilter = "Bøyeliste (*.vrl)|*.vrl||";
constexpr LPCTSTR kIncomplete = "Noen armeringsposisjoner mangler data og er ikke skrevet til bøyelisten.";

// The path with ".vrl" behind it unless it ends so already (in any case):
// the schedule never takes the place of a document of another kind.
CString WithScheduleExtension(const CString& path)
{
    // The comparison ignores case: "plan.VRL" is kept as it is, while "plan.doc" becomes
    // "plan.doc.vrl".
    const int length = path.GetLength();
    if (length >= 4 && path.Right(4).CompareNoCase(kExtension) == 0)
        return path;
    return path + kExtension;
}

} // namespace

CString CQvBeamDoc::GetBendingScheduleName() const
{
    CString name = GetPathName();
    if (name.IsEmpty())
        name = GetTitle();
    const int slash = std::max(name.ReverseFind('/'), name.ReverseFind('\\'));
    const int dot = name.ReverseFind('.');
    // A dot counts as an extension only after the last separator. In "C:\a.b\plan" the dot is at 4
    // and the separator at 6, so nothing is cut. With neither present both are -1 and the name
    // stays whole.
    if (dot > slash)
        name = name.Left(dot);
    return name.IsEmpty() ? CString() : name + kExtension;
}

bool CQvBeamDoc::WriteBendingScheduleFile(LPCTSTR path)
{
    CBetBjelkeQvRec* run = GetBeamRec();
    if (!run)
        return false;
    const CString target = WithScheduleExtension(path);
    CSafeSaveFile file;
    CFileException error;
    if (!file.Open(target, CFile::modeCreate | CFile::modeWrite, &error)) {
        ReportSaveLoadException(target, &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }
    // Tells a schedule with positions left out from a failed write: the former is still committed
    // and followed by a message, the latter is discarded.
    bool complete = false;
    try {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = this;
        complete = run->WriteBendingSchedule(ar);
        // Closing flushes the archive's buffer into the file, so it must come before the commit.
        ar.Close();
        file.Commit();
    } catch (CException& e) {
        file.Discard();
        ReportSaveLoadException(target, &e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }
    if (!complete)
        AfxMessageBox(kIncomplete, MB_OK | MB_ICONEXCLAMATION);
    return complete;
}

void CQvBeamDoc::OnBendingSchedule()
{
    if (!GetBeamRec())
        return;
    CBoyeListeKonvDial options(this);
    options.SetShowSlabWidth(GetModelKind() == QB_MODEL_SLAB);
    if (options.DoModal() != IDOK)
        return;
    // The default extension is passed without its dot, hence the + 1.
    CFileDialog dialog(FALSE, kExtension + 1, GetBendingScheduleName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       kFilter, AfxGetMainWnd());
    if (dialog.DoModal() != IDOK)
        return;
    // The answer is not needed here, because the method reports failures and incomplete schedules
    // itself.
    WriteBendingScheduleFile(dialog.GetPathName());
}

void CQvBeamDoc::OnUpdateBendingSchedule(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
