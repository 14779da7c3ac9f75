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

// Runs the screen's dialog of the request; once it shows, act does what the
// user would (and answers false to cancel).
CString RunScreenDialog(CFileDialog& dialog, const std::function<void(QFileDialog&)>& act)
{
    IFileDialogPresenter* previous = SetFileDialogPresenter(nullptr);
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &act] {
        QFileDialog* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<QFileDialog*>(widget); candidate && candidate->isVisible())
                shown = candidate;
        }
        if (!shown)
            return;
        poll->stop();
        poll->deleteLater();
        act(*shown);
    });
    poll->start(10);
    const int answer = dialog.DoModal();
    SetFileDialogPresenter(previous);
    return answer == IDOK ? dialog.GetPathName() : CString();
}

// Lets the dialog read its folder.
void Settle(QFileDialog& dialog)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    (void)dialog;
}

// Types the name into the dialog's name field and accepts the dialog, as
// its Open or Save button does.
// Then, once the dialog has gone, after runs.
void Choose(QFileDialog& dialog, const QString& name, const std::function<void()>& after = {})
{
    auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    QTimer::singleShot(0, &dialog, [&dialog, after] {
        static_cast<QDialog&>(dialog).accept();
        if (after)
            after();
    });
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
    const CString chosen = RunScreenDialog(dialog, [&](QFileDialog& shown) {
        Settle(shown);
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
        shown.grab().save(ToQString(TestOutputFolder() + "/file-dialog-open.png"), "PNG");
        Choose(shown, QString::fromUtf8(Utf8(u8"bjelke æøå.qvz").c_str()));
    });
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
    bool chosen = false; // a name is on its way into the dialog
    IFileDialogPresenter* previous = SetFileDialogPresenter(nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* visible = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<QFileDialog*>(widget); candidate && candidate->isVisible())
                visible = candidate;
        }
        if (!visible || chosen)
            return;
        // The first time the name the programs cannot hold, then one they
        // can; each time once, until the dialog has taken it.
        chosen = true;
        ++shown;
        Choose(*visible, shown == 1 ? QString::fromUtf8("bjelke \xC5\x82.qvz") : QStringLiteral("bjelke.qvz"),
               [&chosen] { chosen = false; });
    });
    poll.start(10);
    const int answer = dialog.DoModal();
    poll.stop();
    SetFileDialogPresenter(previous);
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.GetPathName(), path);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Navnet " + folder +
                                   "/bjelke ?.qvz har tegn som programmet ikke kan bruke i filnavn. Gi filen eller mappen "
                                   "et navn uten slike tegn."});
}
