// The screen's print dialog speaks Norwegian: every label, button, group and
// choice the user reads.
#include "platform/dialog/CPrintDialog.h"
#include "platform/qt/QtText.h"
#include "platform/testsupport/WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTimer>

namespace {

// What the user reads in a dialog: its title, labels, buttons, groups,
// tabs and the choices of its lists, ampersands left out.
QStringList TextsOf(QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    // findChildren goes through all levels and takes hidden widgets too, so texts on closed tabs
    // and in folded parts are collected as well.
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* group : dialog.findChildren<QGroupBox*>())
        texts << group->title();
    for (auto* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    for (auto* list : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    // Takes the mnemonic marks out, so that "&Navn:" is found as "Navn:".
    texts.replaceInStrings(QStringLiteral("&"), QString());
    texts.removeAll(QString());
    return texts;
}

} // namespace

TEST(ScreenPrintDialog, EveryTextTheUserReadsIsNorwegian)
{
    // With no presenter set, DoModal is expected to bring up a QPrintDialog, which the timer below
    // looks for. The old presenter is kept to be put back.
    IPrintDialogPresenter* previous = SetPrintDialogPresenter(nullptr);
    QStringList texts;
    QTimer poll;
    // DoModal does not return until the dialog closes, so the reading is done by a timer that
    // fires inside its event loop. The captured locals outlive that loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<QPrintDialog*>(widget);
            if (!shown || !shown->isVisible())
                continue;
            // Stopped first, so that no later tick reads the dialog again.
            poll.stop();
            texts = TextsOf(*shown);
            shown->grab().save(vkalo::qt::ToQString(TestOutputFolder() + "/print-dialog.png"), "PNG");
            // Ends the modal loop; DoModal then answers IDCANCEL.
            shown->reject();
        }
    });
    poll.start(10);
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
    dialog.m_pd.nMinPage = 1;
    dialog.m_pd.nMaxPage = 2;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Put back before the first ASSERT, which would leave the test and pass the missing presenter
    // on to the tests after it.
    SetPrintDialogPresenter(previous);

    // An empty list would let every check for English text below pass without having read
    // anything.
    ASSERT_FALSE(texts.isEmpty());
    for (const char8_t* norwegian : {u8"Skriv ut", u8"Skriver", u8"Navn:", u8"Utskriftsområde", u8"Skriv ut alt",
                                     u8"Sider fra", u8"Eksemplarer:", u8"Avbryt", u8"Flere valg >>"}) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(norwegian));
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    }
    // The list is searched for whole entries, so "Print" does not match "Print all" and each
    // wording needs its own entry.
    for (const char* english : {"Print", "Printer", "Name:", "Print range", "Print all", "Pages from", "Copies:",
                                "Cancel", "Options >>", "Options", "Collate", "Reverse", "Color Mode", "Paper",
                                "Orientation", "Portrait", "Landscape", "Margins", "Page size:", "Local file",
                                "Print to File (PDF)"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
}
