// The file dialogs on the screen: the desktop's own file dialog (Qt's own
// on the test screen, or where the desktop offers none) with the filters,
// the default extension and, for Save As, the question before a file is
// replaced.
#include "platform/dialog/CFileDialog.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>

#include <algorithm>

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

// Qt's own dialog, where it is used: columns as wide as what they show, the
// name taking the rest.
void FitColumns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>();
    if (!tree)
        return;
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 460));
}

// Where the dialog starts: a folder, or a file in its folder.
void StartAt(QFileDialog& dialog, const CString& initialPath)
{
    const QString initial = ToQString(initialPath);
    if (initial.isEmpty() || initial.contains('*'))
        return;
    const QFileInfo info(initial);
    if (initial.endsWith('/') || info.isDir()) {
        dialog.setDirectory(initial);
        return;
    }
    if (!info.path().isEmpty() && info.path() != QStringLiteral("."))
        dialog.setDirectory(info.path());
    dialog.selectFile(info.fileName());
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
        // The desktop's own dialog for the user; Qt's own on the test screen.
        dialog.setOption(QFileDialog::DontUseNativeDialog, QGuiApplication::platformName() == QStringLiteral("offscreen"));
        QStringList filters;
        for (const FileDialogFilter& filter : request.filters)
            filters << FilterText(filter);
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex));
        if (!request.defaultExtension.IsEmpty())
            dialog.setDefaultSuffix(ToQString(request.defaultExtension));
        StartAt(dialog, request.initialPath);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Søk i:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Filnavn:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Filtype:"));
        dialog.setLabelText(QFileDialog::Accept, request.open ? QStringLiteral("&Åpne") : QStringLiteral("&Lagre"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Avbryt"));
        FitColumns(dialog);
        // A name the programs cannot hold is refused, and the user chooses
        // again.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return CString();
            const QString chosen = dialog.selectedFiles().first();
            CString path;
            if (FromQStringExact(chosen, path))
                return path;
            CString text;
            AfxFormatString1(text, VKALO_IDP_NAME_NOT_HELD, FromQString(chosen));
            AfxMessageBox(text, MB_ICONEXCLAMATION);
        }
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
