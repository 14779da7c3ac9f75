// The print dialog: which printer of the system (or a PDF file) and which
// pages. Like the file dialogs it goes through one service: in a program
// the system's print dialog, in tests a responder that answers with a PDF
// file or a cancel and records what was asked.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinHandles.h"

#include <deque>
#include <memory>
#include <vector>

class CPrinterDC;
class CWnd;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTTOFILE = 0x00000020;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;

// The dialog's data: the pages it offers and the pages chosen.
struct PRINTDLG {
    DWORD Flags = PD_ALLPAGES;
    WORD nFromPage = 1;
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
    HWND hwndOwner = nullptr;
};

class IPrintDialogPresenter {
public:
    virtual ~IPrintDialogPresenter() = default;
    // Shows the dialog on the data (the pages chosen are written back);
    // answers the context of the printer chosen, null when the user
    // cancelled.
    virtual std::unique_ptr<CPrinterDC> Show(PRINTDLG& data) = 0;
};

// Installs the presenter of every print dialog; answers the one it
// replaces. Null returns to the system's dialog.
IPrintDialogPresenter* SetPrintDialogPresenter(IPrintDialogPresenter* presenter);

// For tests: answers the dialogs in order with a PDF file (and the pages
// given, all when none) or a cancel (an empty path), and keeps every
// request. A dialog without a prepared answer is cancelled and counted.
class CPrintDialogResponder : public IPrintDialogPresenter {
public:
    std::unique_ptr<CPrinterDC> Show(PRINTDLG& data) override;
    void AnswerPdf(LPCTSTR path, int fromPage = 0, int toPage = 0);
    void AnswerCancel() { AnswerPdf(""); }
    void Reset();
    const std::vector<PRINTDLG>& Shown() const { return m_shown; }
    int UnexpectedCount() const { return m_unexpected; }

private:
    struct Answer {
        CString path;
        int fromPage = 0;
        int toPage = 0;
    };
    std::deque<Answer> m_answers;
    std::vector<PRINTDLG> m_shown;
    int m_unexpected = 0;
};

class CPrintDialog {
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    virtual ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK with a printer chosen, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    // The default printer without a dialog (a PDF page of A4 when the
    // system has no printer); TRUE.
    BOOL GetDefaults();

    // The context of the printer chosen; the caller takes it.
    std::unique_ptr<CPrinterDC> TakePrinterDC();
    CPrinterDC* GetPrinterDC() const { return m_printer.get(); }
    CString GetDeviceName() const;

    int GetFromPage() const;
    int GetToPage() const;
    BOOL PrintAll() const { return !(m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetCopies() const { return m_pd.nCopies; }

    PRINTDLG m_pd;

private:
    std::unique_ptr<CPrinterDC> m_printer;
    CWnd* m_pParentWnd = nullptr;
};
