// The print dialog on the screen: Qt's print dialog on the system's default
// printer (a PDF file when the system has none), with the pages offered
// and the pages chosen.
#include "platform/dialog/CPrintDialog.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/qt/PrinterData.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Shows Qt's print dialog on a device context made for the default printer and returns that
// context, owned by the caller, ready for the chosen pages. The page range goes from the PRINTDLG
// into the printer before the dialog runs and back afterwards. Without a QApplication or a printer
// context, or on cancel, the result is null and the PRINTDLG is unchanged.
class ScreenPrintDialogs : public IPrintDialogPresenter {
public:
    std::unique_ptr<CPrinterDC> Show(PRINTDLG& data) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return nullptr;
        std::unique_ptr<CPrinterDC> dc = CPrinterDC::ForDefaultPrinter();
        if (!dc)
            return nullptr;
        QPrinter& printer = dc->GetPrinterData().printer;
        // A PDF printer with no file name yet gets one in the home folder; a name already set is
        // kept.
        if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
            printer.setOutputFileName(QDir::home().filePath(QStringLiteral("utskrift.pdf")));
        QPrintDialog dialog(&printer, QtWidgetOf(data.hwndOwner));
        dialog.setWindowTitle(QStringLiteral("Skriv ut"));
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                           QAbstractPrintDialog::PrintShowPageSize;
        if (!(data.Flags & PD_NOPAGENUMS))
            options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setOptions(options);
        dialog.setMinMax(data.nMinPage, data.nMaxPage);
        if (data.Flags & PD_PAGENUMS) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(data.nFromPage, data.nToPage);
        }
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        // A first page of 0 means that Qt has no range set, so it counts as printing everything.
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            data.Flags |= PD_PAGENUMS;
            data.nFromPage = static_cast<WORD>(printer.fromPage());
            // A range without a last page is a single page: from 3 to 0 becomes 3 to 3.
            data.nToPage = static_cast<WORD>(printer.toPage() > 0 ? printer.toPage() : printer.fromPage());
        } else {
            data.Flags &= ~PD_PAGENUMS;
        }
        data.nCopies = static_cast<WORD>(printer.copyCount());
        // This follows the dialog because the user may have changed the printer or paper since the
        // context was made.
        dc->RefreshMetrics();
        return dc;
    }
};

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

IPrintDialogPresenter& ScreenPrintDialogPresenter()
{
    static ScreenPrintDialogs presenter;
    return presenter;
}

} // namespace vkalo::peer
