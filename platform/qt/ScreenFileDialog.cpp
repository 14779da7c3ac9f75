// The file dialogs on the screen: the desktop's own file dialog (Qt's own
// on the test screen, or where the desktop offers none) with the filters,
// the default extension and, for Save As, the question before a file is
// replaced. A dialog given no folder opens where the last file was chosen,
// else in the user's documents.
#include "platform/dialog/CFileDialog.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTreeView>

#include <algorithm>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Whether a filter's name shows patterns of its own: "Dokument (*.qv3)",
// "Alle filer (*.*)".
bool ShowsPatterns(const QString& name)
{
    static const QRegularExpression patterns(QStringLiteral("\\([^()]*[*?][^()]*\\)"));
    return name.contains(patterns);
}

// A filter as the dialog takes it: the name as it is shown, then the
// patterns the dialog filters by, whose part the dialog hides. A name that
// shows no patterns shows those it filters by.
QString FilterText(const FileDialogFilter& filter)
{
    QString name = ToQString(filter.name).trimmed();
    QString patterns = ToQString(filter.pattern);
    patterns.replace(';', ' ');
    const QString part = QStringLiteral(" (") + patterns + QStringLiteral(")");
    if (!ShowsPatterns(name))
        name += part;
    return name + part;
}

// The list of files with a file's size and the time it was changed as a
// Norwegian desktop shows them: "2,0 kB", the day first and no month names.
class NorwegianFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == 1 && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file), 1, QLocale::DataSizeTraditionalFormat);
        if (index.column() == 3)
            return files->lastModified(file).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        return QIdentityProxyModel::data(index, role);
    }
};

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

// The user's documents folder, or the home folder where there is none.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Where the dialog starts: the folder of the initial path (a folder, or a
// file in its folder), else the folder used last, else the documents.
void StartAt(QFileDialog& dialog, const FileDialogRequest& request)
{
    const QString initial = ToQString(request.initialPath);
    QString folder;
    QString name;
    if (!initial.isEmpty() && !initial.contains('*')) {
        const QFileInfo info(initial);
        if (initial.endsWith('/') || info.isDir()) {
            folder = initial;
        } else {
            if (initial.contains('/'))
                folder = info.path();
            name = info.fileName();
        }
    }
    if (folder.isEmpty() && !request.initialFolder.IsEmpty() && QFileInfo(ToQString(request.initialFolder)).isDir())
        folder = ToQString(request.initialFolder);
    dialog.setDirectory(folder.isEmpty() ? DocumentsFolder() : folder);
    if (!name.isEmpty())
        dialog.selectFile(name);
}

// The window the dialog belongs to: the owner's top-level window (a main
// window, not the area or view inside it), else the active window. The
// dialog stands above it and keeps it from input while it is shown.
QWidget* DialogParent(HWND owner)
{
    QWidget* widget = QtOuterWidgetOf(owner);
    if (!widget)
        widget = QtWidgetOf(owner);
    if (!widget)
        widget = QApplication::activeWindow();
    return widget ? widget->window() : nullptr;
}

class ScreenFileDialogs : public IFileDialogPresenter {
public:
    CString Show(const FileDialogRequest& request) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return CString();
        QFileDialog dialog(DialogParent(request.owner), ToQString(request.title));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
        // The desktop's own dialog for the user; Qt's own on the test screen.
        dialog.setOption(QFileDialog::DontUseNativeDialog, QGuiApplication::platformName() == QStringLiteral("offscreen"));
        dialog.setProxyModel(new NorwegianFileList(&dialog));
        dialog.setOption(QFileDialog::HideNameFilterDetails, true);
        QStringList filters;
        for (const FileDialogFilter& filter : request.filters)
            filters << FilterText(filter);
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(request.filterIndex));
        if (!request.defaultExtension.IsEmpty())
            dialog.setDefaultSuffix(ToQString(request.defaultExtension));
        StartAt(dialog, request);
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
