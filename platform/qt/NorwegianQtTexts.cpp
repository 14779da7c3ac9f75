// The texts of Qt's own file dialog in Norwegian. The dialog is Qt's own in
// tests and on a desktop that offers none of its own; there its column
// heads, buttons and questions would otherwise be English.
#include "platform/qt/QtBackEnd.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace vkalo::qt {
namespace {

struct QtText {
    const char* context;
    const char* english;
    const char16_t* norwegian;
};

const QtText kTexts[] = {
    {"QFileSystemModel", "Name", u"Navn"},
    {"QFileSystemModel", "Size", u"Størrelse"},
    {"QFileSystemModel", "Type", u"Type"},
    {"QFileSystemModel", "Kind", u"Type"},
    {"QFileSystemModel", "Date Modified", u"Endret"},
    {"QFileSystemModel", "Computer", u"Datamaskin"},
    {"QFileSystemModel", "My Computer", u"Datamaskin"},
    {"QFileSystemModel", "Drive", u"Stasjon"},
    {"QFileSystemModel", "File Folder", u"Mappe"},
    {"QFileSystemModel", "Folder", u"Mappe"},
    {"QFileSystemModel", "Unknown", u"Ukjent"},
    {"QFileSystemModel", "%1 File", u"%1-fil"},
    {"QFileDialog", "Look in:", u"Søk i:"},
    {"QFileDialog", "Files of type:", u"Filtype:"},
    {"QFileDialog", "File name:", u"Filnavn:"},
    {"QFileDialog", "Directory:", u"Mappe:"},
    {"QFileDialog", "Back", u"Tilbake"},
    {"QFileDialog", "Forward", u"Fram"},
    {"QFileDialog", "Parent Directory", u"Opp et nivå"},
    {"QFileDialog", "Create New Folder", u"Ny mappe"},
    {"QFileDialog", "List View", u"Liste"},
    {"QFileDialog", "Detail View", u"Detaljer"},
    {"QFileDialog", "&Rename", u"&Gi nytt navn"},
    {"QFileDialog", "&Delete", u"&Slett"},
    {"QFileDialog", "Show &hidden files", u"Vis s&kjulte filer"},
    {"QFileDialog", "&New Folder", u"&Ny mappe"},
    {"QFileDialog", "New Folder", u"Ny mappe"},
    {"QFileDialog", "Recent Places", u"Nylig brukte steder"},
    {"QFileDialog", "Sidebar", u"Sidestolpe"},
    {"QFileDialog", "Directories", u"Mapper"},
    {"QFileDialog", "All Files (*)", u"Alle filer (*)"},
    {"QFileDialog", "Open", u"Åpne"},
    {"QFileDialog", "Save As", u"Lagre som"},
    {"QFileDialog", "&Open", u"&Åpne"},
    {"QFileDialog", "&Save", u"&Lagre"},
    {"QFileDialog", "&Choose", u"&Velg"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", u"Vil du virkelig slette «%1»?"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", u"%1 finnes fra før.\nVil du erstatte den?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     u"%1\nFinner ikke filen.\nKontroller at filnavnet er riktig."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     u"%1\nFinner ikke mappen.\nKontroller at mappenavnet er riktig."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     u"«%1» er skrivebeskyttet.\nVil du slette den likevel?"},
    {"QFileDialog", "Could not delete directory.", u"Kunne ikke slette mappen."},
};

class CNorwegianQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!context || !sourceText)
            return QString();
        for (const QtText& text : kTexts) {
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.english, sourceText) == 0)
                return QString::fromUtf16(text.norwegian);
        }
        return QString();
    }
};

} // namespace

void InstallNorwegianQtTexts()
{
    auto* application = QCoreApplication::instance();
    if (!application || application->findChild<CNorwegianQtTexts*>())
        return;
    QCoreApplication::installTranslator(new CNorwegianQtTexts(application));
}

} // namespace vkalo::qt
