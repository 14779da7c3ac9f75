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
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file dialog on the screen, or null.
QFileDialog* ShownFileDialog()
{
    // Qt also lists hidden top-level widgets, so the visibility test is what tells a dialog now up
    // from one that exists but is closed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Lets the dialog read its folder.
void Settle()
{
    // Qt fills the file list through queued events, so the loop has to keep running while time
    // passes; a plain sleep would leave the view empty. The wait is a fixed half second, not a
    // check that the listing is complete.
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
    // With no presenter set, DoModal puts up the Qt dialog that the poll looks for. The old
    // presenter is kept and put back after DoModal returns, so that later tests get the one they
    // expect.
    IFileDialogPresenter* previous = SetFileDialogPresenter(nullptr);
    QFileDialog* handled = nullptr; // the showing being answered
    QTimer poll;
    // DoModal blocks until the dialog closes, so the user's part has to run from a timer inside
    // its event loop. The lambdas capture locals by reference; this holds because the timers die
    // with this function.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog* shown = ShownFileDialog();
        if (!shown || shown == handled)
            return;
        // Marks this showing before act runs, so later ticks pass it over until its accept has
        // been carried out. Without this, act could be called twice for one showing.
        handled = shown;
        Settle();
        const QString name = act(*shown);
        auto* edit = shown->findChild<QLineEdit*>("fileNameEdit");
        // A missing name field also cancels, so the caller gets an answer other than IDOK instead
        // of waiting for the watchdog.
        if (name.isEmpty() || !edit) {
            shown->reject();
            return;
        }
        edit->setFocus();
        edit->setText(name);
        // The accept runs on a later turn of the event loop, after this callback has returned, and
        // is dropped if the dialog is destroyed first. The cast is needed because accept is
        // protected in QFileDialog but public in QDialog; being virtual, it still runs the file
        // dialog's version.
        QTimer::singleShot(0, shown, [shown, &handled] {
            static_cast<QDialog*>(shown)->accept();
            handled = nullptr; // a dialog shown again is a new showing
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a dialog was left waiting";
        // Looks for QDialog, not just QFileDialog, so that a message box on top of the file dialog
        // is closed too. Rejecting them lets the nested event loops end and DoModal return.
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

// In C++20 a u8 literal has type char8_t, which does not convert to char by itself. The bytes are
// copied unchanged.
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
    // The trailing slash makes the initial name a folder with no file in it. The filter string is
    // pairs of label and pattern split by bars, closed by a double bar.
    CFileDialog dialog(TRUE, "qvz", folder + "/", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "QvDemo-dokument (*.qvz)|*.qvz||");
    QStringList heads;
    const int answer = RunScreenDialog(dialog, [&](QFileDialog& shown) {
        // Headers and widths are read here because act runs while the dialog is up and its folder
        // has been listed. If no tree is found, heads stays empty and the comparison after the
        // dialog fails.
        if (auto* tree = shown.findChild<QTreeView*>()) {
            for (int column = 0; column < tree->header()->count(); ++column) {
                heads << tree->model()->headerData(column, Qt::Horizontal).toString();
                // Every column shows its whole text.
                if (!tree->isColumnHidden(column)) {
                    // QTreeView makes sizeHintForColumn protected, while the base class has it
                    // public, hence the base pointer.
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
    // The name must be taken without a message to the user.
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(ScreenFileDialog, ANameTheProgramsCannotHoldIsRefusedAndAskedAgain)
{
    const CString folder = MakeTestFolder();
    // The bytes C5 82 are UTF-8 for one letter, U+0142. The path is built as a std::string and
    // written with ofstream, because a CString could not carry that letter.
    const std::string foreign = VkaloSystemPath(folder) + "/bjelke \xC5\x82.qvz";
    {
        std::ofstream out(foreign);
        out << "qvz";
    }
    const CString path = folder + "/bjelke.qvz";
    {
        // An empty file is enough: OFN_FILEMUSTEXIST asks that the second name exists, not that it
        // has content.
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
    // Two showings mean one refusal and one acceptance. RunScreenDialog clears its mark after each
    // accept, which is what lets act be called again.
    EXPECT_EQ(shown, 2);
    // Exactly one message is expected, and the two-byte letter appears in it as a single question
    // mark.
    EXPECT_EQ(TestResponder().Texts(),
              std::vector<CString>{"Navnet " + folder +
                                   "/bjelke ?.qvz har tegn som programmet ikke kan bruke i filnavn. Gi filen eller mappen "
                                   "et navn uten slike tegn."});
}

TEST(ScreenFileDialog, FilesAndFoldersAreDescribedInNorwegian)
{
    const CString folder = MakeTestFolder();
    ASSERT_EQ(::mkdir(VkaloSystemPath(folder + "/Prosjekter").c_str(), 0755), 0);
    {
        CFile file(folder + "/data.ukjentformat", CFile::modeCreate | CFile::modeWrite);
        file.Write("\x01\x02\x03\x04", 4);
    }
    CFileDialog dialog(TRUE, nullptr, folder + "/", OFN_HIDEREADONLY, "Alle filer (*.*)|*.*||");
    QMap<QString, QStringList> rows;
    RunScreenDialog(dialog, [&](QFileDialog& shown) {
        auto* tree = shown.findChild<QTreeView*>();
        if (!tree)
            return QString();
        const QModelIndex root = tree->rootIndex();
        for (int row = 0; row < tree->model()->rowCount(root); ++row) {
            QStringList columns;
            // Column 0 is the name and becomes the key, so columns 1 to 3 land at positions 0 to 2
            // of the list: size, type, time changed. Keying by name keeps the checks free of row
            // order.
            for (int column = 1; column < 4; ++column)
                columns << tree->model()->index(row, column, root).data().toString();
            rows.insert(tree->model()->index(row, 0, root).data().toString(), columns);
        }
        shown.grab().save(vkalo::qt::ToQString(TestOutputFolder() + "/file-dialog-norwegian.png"), "PNG");
        // An empty name cancels the dialog; this test needs just what was displayed.
        return QString();
    });
    // These stop the test if a row is missing, since the lookups below would otherwise insert an
    // empty entry and compare against that.
    ASSERT_TRUE(rows.contains("Prosjekter"));
    ASSERT_TRUE(rows.contains("data.ukjentformat"));
    EXPECT_EQ(rows["Prosjekter"].value(1), QStringLiteral("Mappe"));
    EXPECT_EQ(rows["data.ukjentformat"].value(0), QStringLiteral("4 byte"));
    EXPECT_EQ(rows["data.ukjentformat"].value(1), QStringLiteral("ukjent"));
    // The time changed: day, month and year in numbers.
    const QDateTime changed = QFileInfo(vkalo::qt::ToQString(folder + "/data.ukjentformat")).lastModified();
    // The expected text comes from the file's own time, not the clock, so the test cannot fail on
    // a passing minute. A file changed on 5 March 2024 at 14:07 gives 05.03.2024 14:07.
    EXPECT_EQ(rows["data.ukjentformat"].value(2), changed.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

TEST(ScreenFileDialog, AFilterShowsItsPatternOnceAndFiltersByIt)
{
    const CString folder = MakeTestFolder();
    // notatvrz ends in vrz but has no dot: it matches the *vrz shown in the first label, but not
    // the real pattern *.vrz. Its absence from the list proves that the pattern does the
    // filtering, not the label.
    for (const char* name : {"ramme.vrz", "notatvrz", "bjelke.qv3"}) {
        CFile file(folder + "/" + name, CFile::modeCreate | CFile::modeWrite);
    }
    // A name that shows a pattern of its own keeps it alone; a name that
    // shows none shows the patterns the filter has.
    CFileDialog dialog(TRUE, "vrz", folder + "/", OFN_HIDEREADONLY,
                       "V-KALO Design filer (*vrz)|*.vrz|Dokument|*.qv3|Alle filer (*.*)|*.*||");
    QStringList shownFilters;
    QStringList listed;
    RunScreenDialog(dialog, [&](QFileDialog& shown) {
        if (auto* types = shown.findChild<QComboBox*>("fileTypeCombo")) {
            for (int i = 0; i < types->count(); ++i)
                shownFilters << types->itemText(i);
        }
        if (auto* tree = shown.findChild<QTreeView*>()) {
            const QModelIndex root = tree->rootIndex();
            for (int row = 0; row < tree->model()->rowCount(root); ++row)
                listed << tree->model()->index(row, 0, root).data().toString();
        }
        return QString();
    });
    // The first and third labels already show a pattern and stay as given; Dokument shows none, so
    // (*.qv3) is added.
    EXPECT_EQ(shownFilters,
              (QStringList{"V-KALO Design filer (*vrz)", "Dokument (*.qv3)", "Alle filer (*.*)"}));
    EXPECT_EQ(listed, QStringList{"ramme.vrz"});
}

TEST(ScreenFileDialog, OpensWhereTheLastFileWasChosenElseInTheDocumentsNotWhereTheProgramStarted)
{
    // The program was started in a folder of its own.
    const CString started = MakeTestFolder();
    // The working folder belongs to the whole process, so it is saved here and restored once both
    // dialogs have run.
    char previous[4096] = {};
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(VkaloSystemPath(started).c_str()), 0);
    const CString chosenFolder = MakeTestFolder() + "/Bjørvika";
    ASSERT_EQ(::mkdir(VkaloSystemPath(chosenFolder).c_str(), 0755), 0);
    {
        CFile file(chosenFolder + "/bjelke.qvz", CFile::modeCreate | CFile::modeWrite);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A machine may have no documents folder, in which case the home folder is expected.
    const QString expectedFirst = QFileInfo(documents).isDir() ? documents : QDir::homePath();

    // The first dialog, given no folder, opens in the documents; the file
    // chosen there is in another folder.
    QString firstFolder;
    CFileDialog first(TRUE, "qvz", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "QvDemo-dokument (*.qvz)|*.qvz||");
    // A full path is typed, so the file chosen lies outside the folder the dialog opened in. It
    // must be accepted, as the second dialog depends on this choice being remembered.
    EXPECT_EQ(RunScreenDialog(first,
                              [&](QFileDialog& shown) {
                                  firstFolder = shown.directory().absolutePath();
                                  return vkalo::qt::ToQString(chosenFolder + "/bjelke.qvz");
                              }),
              IDOK);
    // The next, given a name and no folder, opens where that file was.
    QString secondFolder;
    // FALSE makes this a save dialog, so qvdok1.qvz need not exist. It is cancelled, as its
    // starting folder is all that matters.
    CFileDialog second(FALSE, "qvz", "qvdok1.qvz", OFN_HIDEREADONLY, "QvDemo-dokument (*.qvz)|*.qvz||");
    RunScreenDialog(second, [&](QFileDialog& shown) {
        secondFolder = shown.directory().absolutePath();
        return QString();
    });
    ASSERT_EQ(::chdir(previous), 0);
    // Both sides go through absolutePath, so the same folder is compared in the same spelling.
    EXPECT_EQ(firstFolder, QDir(expectedFirst).absolutePath());
    EXPECT_NE(firstFolder, vkalo::qt::ToQString(started));
    EXPECT_EQ(secondFolder, vkalo::qt::ToQString(chosenFolder));
}
