/*
 * Runs the print dialog through a replaceable presenter and keeps the printer context it answers.
 * DoModal passes m_pd to the installed presenter, or to the screen's when none is set, and the
 * returned context is both the choice and the sign of success. The page getters read the same
 * m_pd, so they follow what the presenter wrote there. The responder takes the presenter's place
 * with a queue of answers used in the order they were added.
 */
#include "platform/dialog/CPrintDialog.h"

#include "platform/base/CFile.h"
#include "platform/dialog/DialogPeer.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/window/CWnd.h"

#include <cstdio>

namespace {

// Not owned: an installed presenter must stay alive until another, or null, takes its place.
IPrintDialogPresenter* g_presenter = nullptr;

} // namespace

IPrintDialogPresenter* SetPrintDialogPresenter(IPrintDialogPresenter* presenter)
{
    IPrintDialogPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

std::unique_ptr<CPrinterDC> CPrintDialogResponder::Show(PRINTDLG& data)
{
    // Copied before the answer changes data, so Shown() keeps what was asked.
    m_shown.push_back(data);
    if (m_answers.empty()) {
        ++m_unexpected;
        return nullptr;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (answer.path.IsEmpty())
        return nullptr;
    // A first page of 3 without a last page gives 3 to 3; a first page of 0 clears the range flag.
    if (answer.fromPage > 0) {
        data.Flags |= PD_PAGENUMS;
        data.nFromPage = static_cast<WORD>(answer.fromPage);
        data.nToPage = static_cast<WORD>(answer.toPage > 0 ? answer.toPage : answer.fromPage);
    } else {
        data.Flags &= ~PD_PAGENUMS;
    }
    return std::make_unique<CPrinterDC>(answer.path);
}

void CPrintDialogResponder::AnswerPdf(LPCTSTR path, int fromPage, int toPage)
{
    // A file left at the path by an earlier run would pass for the one
    // this answer is to make.
    if (path && *path)
        std::remove(VkaloSystemPath(path).c_str());
    m_answers.push_back(Answer{CString(path ? path : ""), fromPage, toPage});
}

void CPrintDialogResponder::Reset()
{
    m_answers.clear();
    m_shown.clear();
    m_unexpected = 0;
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    IPrintDialogPresenter& presenter = g_presenter ? *g_presenter : vkalo::peer::ScreenPrintDialogPresenter();
    // The assignment also drops an untaken context from an earlier run, even when this dialog is
    // cancelled.
    m_printer = presenter.Show(m_pd);
    return m_printer ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    m_printer = CPrinterDC::ForDefaultPrinter();
    return m_printer ? TRUE : FALSE;
}

std::unique_ptr<CPrinterDC> CPrintDialog::TakePrinterDC()
{
    // Leaves m_printer null, so GetDeviceName is empty afterwards.
    return std::move(m_printer);
}

CString CPrintDialog::GetDeviceName() const
{
    return m_printer ? m_printer->GetDeviceName() : CString();
}

int CPrintDialog::GetFromPage() const
{
    return PrintRange() ? m_pd.nFromPage : m_pd.nMinPage;
}

int CPrintDialog::GetToPage() const
{
    return PrintRange() ? m_pd.nToPage : m_pd.nMaxPage;
}
