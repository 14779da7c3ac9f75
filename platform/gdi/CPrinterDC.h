// A device context over a printer page: a PDF file, or a printer of the
// system's print service. Its metrics are the page's: the printable area in
// pixels and millimetres, the resolution, the paper size and the printing
// offset. Pages are drawn between StartDoc and EndDoc, each between
// StartPage and EndPage.
#pragma once

#include "platform/gdi/CDC.h"

#include <memory>

class CPrinterDC : public CDC {
    DECLARE_DYNAMIC(CPrinterDC)
public:
    // A PDF file of pages of the paper size in millimetres (A4 upright
    // without) at the resolution.
    explicit CPrinterDC(LPCTSTR pdfPath, int paperWidthMm = 210, int paperHeightMm = 297, int dotsPerInch = 1200);
    ~CPrinterDC() override;

    // A context on a printer of the system by name (the default printer
    // for an empty name); null when there is no such printer.
    static std::unique_ptr<CPrinterDC> ForPrinter(LPCTSTR printerName);
    // The default printer of the system; without one an A4 page of a PDF
    // file not yet named (for its metrics: a preview, a font list).
    static std::unique_ptr<CPrinterDC> ForDefaultPrinter();

    // The printer's name, or the PDF file's path.
    CString GetDeviceName() const;
    bool IsPdf() const;

    // Platform sources: the printer behind the context, and its metrics
    // taken again after its settings changed (in the print dialog).
    struct Printer;
    Printer& GetPrinterData() const { return *m_printer; }
    void RefreshMetrics() { TakeMetrics(); }

private:
    CPrinterDC();
    void TakeMetrics();
    std::unique_ptr<Printer> m_printer;
};
