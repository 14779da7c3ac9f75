// The screen's file dialogs: what the user chooses comes back as the same
// file, in Norwegian, with every column readable.
#include "platform/base/CFile.h"
#include "platform/dialog/CFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

// The file dialog on the screen, or null.
QFileDialog* ShownFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Lets the dialog read its folder.
void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the screen's dialog. Each time it shows, act does what the user
// would: it answers the name to type into the name field and accept, or an
// empty name to cancel. A dialog still up after 30 seconds (one that asks
// what the test did not foresee) is closed and the test fails.
int RunScreenDialog(CFileDialog& dialog, const std::function<QString(QFileDialog&)>& act)
{
    IFileDialogPresenter* previous = SetFileDialogPresenter(nullptr);
    QFileDialog* handled = nullptr; // the showing being answered
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* shown = ShownFileDialog();
        if (!shown || shown == handled)
            return;
        handled = shown;
        Settle();
        const QString name = act(*shown);
        auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
        if (name.isEmpty() || !edit) {
            shown->reject();
            return;
        }
        edit->setFocus();
        edit->setText(name);
        QTimer::singleShot(0, shown, [shown, &handled] {
            static_cast<QDialog*>(shown)->accept();
            handled = nullptr; // a dialog shown again is a new showing
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a dialog was left waiting";
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* waiting = qobject_cast<QDialog*>(widget); waiting && waiting->isVisible())
                waiting->reject();
        }
    });
    poll.start(10);
    watchdog.start(30000);
    const int answer = dialog.DoModal();
    SetFileDialogPresenter(previous);
    return answer;
}

std::string Utf8(const char8_t* text)
{
    return std::string(reinterpret_cast<const char*>(text));
}

} // namespace

TEST(ScreenFileDialog, AChosenNameWithNorwegianLettersIsThatFile)
{
    const CString folder = MakeTestFolder() + "/Bjørvika";
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder).c_str(), 0755), 0);
    const CString path = folder + "/bjelke æøå.qvz";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("qvz", 3);
    }
    CFileDialog dialog(TRUE, "qvz", folder + "/", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "QvDemo-dokument (*.qvz)|*.qvz||");
    QStringList heads;
    const int answer = RunScreenDialog(dialog, [&](QFileDialog& shown) {
        if (auto* tree = shown.findChild<QTreeView*>()) {
            for (int column = 0; column < tree->header()->count(); ++column) {
                heads << tree->model()->headerData(column, Qt::Horizontal).toString();
                // Every column shows its whole text.
                if (!tree->isColumnHidden(column)) {
                    const QAbstractItemView* view = tree;
                    EXPECT_GE(tree->header()->sectionSize(column), view->sizeHintForColumn(column)) << column;
                }
            }
        }
        shown.grab().save(vkalo::qt::ToQString(TestOutputFolder() + "/file-dialog-open.png"), "PNG");
        return QString::fromUtf8(Utf8(u8"bjelke æøå.qvz").c_str());
    });
    ASSERT_EQ(answer, IDOK);
    const CString chosen = dialog.GetPathName();
    EXPECT_EQ(chosen, path);
    CFile opened;
    EXPECT_TRUE(opened.Open(chosen, CFile::modeRead));
    EXPECT_EQ(heads, QStringList({QString::fromUtf8("Navn"), QString::fromUtf8(Utf8(u8"Størrelse").c_str()),
                                  QString::fromUtf8("Type"), QString::fromUtf8("Endret")}));
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(ScreenFileDialog, ANameTheProgramsCannotHoldIsRefusedAndAskedAgain)
{
    const CString folder = MakeTestFolder();
    const std::string foreign = VkaloSystemPath(folder) + "/bjelke \xC5\x82.qvz";
    {
        std::ofstream out(foreign);
        out << "qvz";
    }
    const CString path = folder + "/bjelke.qvz";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
    }
    CFileDialog dialog(TRUE, "qvz", folder + "/", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "QvDemo-dokument (*.qvz)|*.qvz||");
    int shown = 0;
    // The first time the name the programs cannot hold, then one they can.
    const int answer = RunScreenDialog(dialog, [&](QFileDialog&) {
        ++shown;
        return shown == 1 ? QString::fromUtf8("bjelke \xC5\x82.qvz") : QStringLiteral("bjelke.qvz");
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.GetPathName(), path);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Navnet " + folder +
                                   "/bjelke ?.qvz har tegn som programmet ikke kan bruke i filnavn. Gi filen eller mappen "
                                   "et navn uten slike tegn."});
}
