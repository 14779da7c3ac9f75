// The file dialogs on the screen: Qt's file dialog with the filters, the
// default extension and, for Save As, the question before a file is
// replaced.
#include "platform/dialog/CFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

QString FilterText(const FileDialogFilter& filter)
{
    QString name = ToQString(filter.name);
    QString patterns = ToQString(filter.pattern);
    patterns.replace(';', ' ');
    // Qt takes the patterns from the parentheses of the name.
    if (!name.contains('(') || !name.contains(patterns))
        name += QStringLiteral(" (") + patterns + QStringLiteral(")");
    return name;
}

class ScreenFileDialogs : public IFileDialogPresenter {
public:
    CString Show(const FileDialogRequest& request) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return CString();
        QFileDialog dialog(QtWidgetOf(request.owner), ToQString(request.title));
        dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        QStringList filters;
        for (const FileDialogFilter& filter : request.filters)
            filters << FilterText(filter);
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex));
        if (!request.defaultExtension.IsEmpty())
            dialog.setDefaultSuffix(ToQString(request.defaultExtension));
        const QString initial = ToQString(request.initialPath);
        if (!initial.isEmpty() && !initial.contains('*'))
            dialog.selectFile(initial);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Søk i:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Filnavn:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Filtype:"));
        dialog.setLabelText(QFileDialog::Accept, request.open ? QStringLiteral("&Åpne") : QStringLiteral("&Lagre"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Avbryt"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return CString();
        return FromQString(dialog.selectedFiles().first());
    }
};

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

IFileDialogPresenter& ScreenFileDialogPresenter()
{
    static ScreenFileDialogs presenter;
    return presenter;
}

} // namespace vkalo::peer
