/*
 * Connects a device context to a QPrinter, which is either a real printer or a PDF writer. Each
 * way of making one configures the QPrinter first and then calls TakeMetrics, which copies its
 * geometry into the context and makes it the drawing device. Later changes to the printer's layout
 * or resolution do not reach the metrics unless TakeMetrics runs again.
 */
#include "platform/gdi/CPrinterDC.h"

#include "platform/base/CFile.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/PrinterData.h"
#include "platform/qt/QtText.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

using namespace vkalo::qt;

IMPLEMENT_DYNAMIC(CPrinterDC, CDC)

CPrinterDC::CPrinterDC() : m_printer(std::make_unique<Printer>()) {}

CPrinterDC::CPrinterDC(LPCTSTR pdfPath, int paperWidthMm, int paperHeightMm, int dotsPerInch)
    : m_printer(std::make_unique<Printer>())
{
    QPrinter& printer = m_printer->printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQString(VkaloNativePath(pdfPath)));
    printer.setResolution(dotsPerInch);
    // ExactMatch keeps the millimetre size as given instead of settling for a standard size close
    // to it.
    const QPageSize size(QSizeF(paperWidthMm, paperHeightMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(false);
    TakeMetrics();
}

CPrinterDC::~CPrinterDC()
{
    // An open document is ended while the QPrinter still exists; m_printer is destroyed only after
    // this body.
    Impl& d = GetImpl();
    if (d.documentOpen)
        EndDoc();
    d.SetDevice(nullptr);
}

std::unique_ptr<CPrinterDC> CPrinterDC::ForPrinter(LPCTSTR printerName)
{
    const QString name = ToQString(printerName ? printerName : "");
    // A null or empty name selects the system's default printer. The result is null if no such
    // printer is found.
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    std::unique_ptr<CPrinterDC> dc(new CPrinterDC());
    dc->m_printer->printer.setPrinterName(info.printerName());
    dc->TakeMetrics();
    return dc;
}

// Falls back to A4 portrait PDF output when the system has no default printer, so the result is
// not null. No output file is chosen here.
std::unique_ptr<CPrinterDC> CPrinterDC::ForDefaultPrinter()
{
    if (auto printer = ForPrinter(""))
        return printer;
    std::unique_ptr<CPrinterDC> dc(new CPrinterDC());
    QPrinter& printer = dc->m_printer->printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPageSize size(QPageSize::A4);
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer.setFullPage(false);
    dc->TakeMetrics();
    return dc;
}

CString CPrinterDC::GetDeviceName() const
{
    const QPrinter& printer = m_printer->printer;
    // For PDF output the name is the path of the output file.
    return FromQString(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName());
}

bool CPrinterDC::IsPdf() const
{
    return m_printer->printer.outputFormat() == QPrinter::PdfFormat;
}

void CPrinterDC::TakeMetrics()
{
    QPrinter& printer = m_printer->printer;
    // The page rectangle is the printable area and the paper rectangle the whole sheet. Their
    // difference gives the physical offsets: a page that starts 50 dots to the right of the
    // paper's edge has physicalOffsetX 50.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRectF pageMm = printer.pageRect(QPrinter::Millimeter);
    Impl& d = GetImpl();
    DeviceMetrics& m = d.metrics;
    m.horzRes = page.width();
    m.vertRes = page.height();
    // Rounded to the nearest millimetre, where a plain cast would turn 209.9 into 209.
    m.horzSize = static_cast<int>(std::lround(pageMm.width()));
    m.vertSize = static_cast<int>(std::lround(pageMm.height()));
    m.logPixelsX = printer.logicalDpiX();
    m.logPixelsY = printer.logicalDpiY();
    m.physicalWidth = paper.width();
    m.physicalHeight = paper.height();
    m.physicalOffsetX = page.left() - paper.left();
    m.physicalOffsetY = page.top() - paper.top();
    m.technology = DT_RASPRINTER;
    d.printing = true;
    d.SetDevice(&printer);
    // The callback holds a reference to the QPrinter owned by m_printer, so it may be called only
    // while that object lives.
    d.newPage = [&printer] { return printer.newPage(); };
}
