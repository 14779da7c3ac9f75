// The hidden view through which the main frame prints and previews a
// document: for each run it has the program build the document's report
// into a print file, hands that to a printer, and lets the printer lay out
// the page the print loop or the preview asks for. Printer and print file
// live from the preparation of a run to its end.
#pragma once

#include "platform/window/CView.h"

#include <memory>

class CQvPrintFile;
class CQvPrinter;

class CQvPrintView : public CView {
    DECLARE_DYNCREATE(CQvPrintView)
public:
    CQvPrintView();
    ~CQvPrintView() override;

    void SetPrintDocument(CDocument* document) { m_pPrintDocument = document; }
    CDocument* GetPrintDocument() const { return m_pPrintDocument; }
    // A print file built already (the view owns it from now on); without
    // one the next run has the main frame build it.
    void SetPrintFile(CQvPrintFile* file);
    CQvPrintFile* GetPrintFile() const { return m_printFile.get(); }
    CQvPrinter* GetPrinter() const { return m_printer.get(); }

    // The report's options, the print dialog (for a preview the default
    // printer), the report built into a print file and a printer on it;
    // FALSE (and neither kept) when any of them fails.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Printing goes on while the printer has not failed and the page asked
    // for is not beyond the report's last page.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // Deletes the printer and the print file.
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnDraw(CDC* pDC) override;

protected:
    void DropRun();
    void OnPrintCommand();
    void OnPreviewCommand();

    std::unique_ptr<CQvPrintFile> m_printFile;
    std::unique_ptr<CQvPrinter> m_printer;
    CDocument* m_pPrintDocument = nullptr; // not owned

    DECLARE_MESSAGE_MAP()
};
