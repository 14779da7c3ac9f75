// Qt's own dialogs and widgets in Norwegian (bokmål): the file, print, page
// set-up and colour dialogs, the frames of document windows, the menus of
// edit fields and scroll bars.
//
// Qt's own bokmål translation is loaded where the system has it. The texts
// below come on top of it: the programs show the same words whether or not
// the system has it, and on a system without it (Qt 6.4 of Debian 12 has
// none) they are the Norwegian there is. The locale is Norwegian too, so
// that the file types the system names ("mappe", "ukjent") are.
#include "platform/qt/QtBackEnd.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstring>

namespace vkalo::qt {
namespace {

// One row of the table that CNorwegianQtTexts searches. Context and English text together are the
// key and the Norwegian text is the value. The key needs both parts because Qt asks for a text on
// behalf of a class: "Close", for instance, has a row of its own for QPlatformTheme, for
// QMdiSubWindow and for QDockWidget, and a row for one of them does nothing for the others. The
// three pointers refer to string literals, so a row owns nothing and nothing has to be freed.
struct QtText {
    // The translation context Qt passes along with the text, which for Qt's own texts is the name
    // of the class that shows it. It has to be spelled exactly as Qt spells it, since translate()
    // compares it byte by byte. With a misspelled context the row is simply not found, and no
    // error tells of it.
    const char* context;
    // The source text letter for letter as Qt has it, with its ampersand, colon, line breaks and
    // spaces. "File name:" and "File &name:" are therefore two rows, and "Show " keeps its space
    // at the end. If Qt words a text differently, the row no longer matches and the text falls
    // back to Qt's own translation or to English.
    const char* english;
    // The text shown instead, as a UTF-16 literal, so that letters such as å and ø reach
    // QString::fromUtf16 without a conversion from an 8-bit character set. Place markers must be
    // the same as in the English text, because Qt fills them in after the translation: "Cursor at
    // %1, %2" needs both again. The ampersand marks the access key and may stand before another
    // letter, as in "&Rename" and "&Gi nytt navn".
    const char16_t* norwegian;
};

// The rows are searched from the top and the first match wins, so a second row with the same
// context and English text would never be used. Otherwise their order does not matter, and the
// groups are there for the reader. Where Qt has more than one wording for a thing, each has its
// row: "Type" and "Kind" both give "Type". A row for a text that the Qt in use does not have is
// just never asked for. In a text split over several literals each Norwegian piece carries the u
// prefix.
const QtText kTexts[] = {
    // The file dialog and its list of files.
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
    {"QFileSystemModel", "Invalid filename", u"Ugyldig filnavn"},
    {"QFileSystemModel",
     "<b>The name \"%1\" cannot be used.</b><p>Try using another name, with fewer characters or no punctuation marks.",
     u"<b>Navnet «%1» kan ikke brukes.</b><p>Prøv et annet navn, med færre tegn eller uten skilletegn."},
    {"QAbstractFileIconProvider", "Folder", u"Mappe"},
    {"QAbstractFileIconProvider", "File Folder", u"Mappe"},
    {"QAbstractFileIconProvider", "Drive", u"Stasjon"},
    {"QAbstractFileIconProvider", "File", u"Fil"},
    {"QAbstractFileIconProvider", "Unknown", u"Ukjent"},
    {"QAbstractFileIconProvider", "%1 File", u"%1-fil"},
    {"QAbstractFileIconProvider", "Shortcut", u"Snarvei"},
    {"QFileDialog", "Look in:", u"Søk i:"},
    {"QFileDialog", "Files of type:", u"Filtype:"},
    {"QFileDialog", "File name:", u"Filnavn:"},
    {"QFileDialog", "File &name:", u"Fil&navn:"},
    {"QFileDialog", "Directory:", u"Mappe:"},
    {"QFileDialog", "Files", u"Filer"},
    {"QFileDialog", "Back", u"Tilbake"},
    {"QFileDialog", "Go back", u"Gå tilbake"},
    {"QFileDialog", "Forward", u"Fram"},
    {"QFileDialog", "Go forward", u"Gå fram"},
    {"QFileDialog", "Parent Directory", u"Opp et nivå"},
    {"QFileDialog", "Go to the parent directory", u"Gå til mappen over"},
    {"QFileDialog", "Create New Folder", u"Ny mappe"},
    {"QFileDialog", "Create a New Folder", u"Lag en ny mappe"},
    {"QFileDialog", "List View", u"Liste"},
    {"QFileDialog", "Change to list view mode", u"Vis som liste"},
    {"QFileDialog", "Detail View", u"Detaljer"},
    {"QFileDialog", "Change to detail view mode", u"Vis med detaljer"},
    {"QFileDialog", "&Rename", u"&Gi nytt navn"},
    {"QFileDialog", "&Delete", u"&Slett"},
    {"QFileDialog", "Delete", u"Slett"},
    {"QFileDialog", "Show &hidden files", u"Vis s&kjulte filer"},
    {"QFileDialog", "Show ", u"Vis "},
    {"QFileDialog", "&New Folder", u"&Ny mappe"},
    {"QFileDialog", "New Folder", u"Ny mappe"},
    {"QFileDialog", "Recent Places", u"Nylig brukte steder"},
    {"QFileDialog", "Sidebar", u"Sidestolpe"},
    {"QFileDialog", "List of places and bookmarks", u"Steder og bokmerker"},
    {"QFileDialog", "Remove", u"Fjern"},
    {"QFileDialog", "Directories", u"Mapper"},
    {"QFileDialog", "Find Directory", u"Finn mappe"},
    {"QFileDialog", "All Files (*)", u"Alle filer (*)"},
    {"QFileDialog", "All files (*)", u"Alle filer (*)"},
    {"QFileDialog", "Open", u"Åpne"},
    {"QFileDialog", "Save As", u"Lagre som"},
    {"QFileDialog", "&Open", u"&Åpne"},
    {"QFileDialog", "&Save", u"&Lagre"},
    {"QFileDialog", "&Choose", u"&Velg"},
    {"QFileDialog", "Folder", u"Mappe"},
    {"QFileDialog", "File Folder", u"Mappe"},
    {"QFileDialog", "File", u"Fil"},
    {"QFileDialog", "Unknown", u"Ukjent"},
    {"QFileDialog", "Drive", u"Stasjon"},
    {"QFileDialog", "My Computer", u"Datamaskin"},
    {"QFileDialog", "%1 File", u"%1-fil"},
    {"QFileDialog", "Shortcut", u"Snarvei"},
    {"QFileDialog", "Are you sure you want to delete '%1'?", u"Vil du virkelig slette «%1»?"},
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?", u"%1 finnes fra før.\nVil du erstatte den?"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
     u"%1\nFinner ikke filen.\nKontroller at filnavnet er riktig."},
    {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     u"%1\nFinner ikke mappen.\nKontroller at mappenavnet er riktig."},
    {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
     u"«%1» er skrivebeskyttet.\nVil du slette den likevel?"},
    {"QFileDialog", "Could not delete directory.", u"Kunne ikke slette mappen."},

    // The buttons Qt names itself.
    {"QPlatformTheme", "OK", u"OK"},
    {"QPlatformTheme", "Save", u"Lagre"},
    {"QPlatformTheme", "Save All", u"Lagre alle"},
    {"QPlatformTheme", "Open", u"Åpne"},
    {"QPlatformTheme", "&Yes", u"&Ja"},
    {"QPlatformTheme", "Yes to &All", u"Ja til &alle"},
    {"QPlatformTheme", "&No", u"&Nei"},
    {"QPlatformTheme", "N&o to All", u"Nei til a&lle"},
    {"QPlatformTheme", "Abort", u"Avbryt"},
    {"QPlatformTheme", "Retry", u"Prøv igjen"},
    {"QPlatformTheme", "Ignore", u"Ignorer"},
    {"QPlatformTheme", "Close", u"Lukk"},
    {"QPlatformTheme", "Cancel", u"Avbryt"},
    {"QPlatformTheme", "Discard", u"Forkast"},
    {"QPlatformTheme", "Help", u"Hjelp"},
    {"QPlatformTheme", "Apply", u"Bruk"},
    {"QPlatformTheme", "Reset", u"Tilbakestill"},
    {"QPlatformTheme", "Restore Defaults", u"Gjenopprett standardverdier"},
    {"QMessageBox", "Show Details...", u"Vis detaljer..."},
    {"QMessageBox", "Hide Details...", u"Skjul detaljer..."},

    // The print dialog.
    {"QPrintDialog", "Print", u"Skriv ut"},
    {"QPrintDialog", "&Print", u"&Skriv ut"},
    {"QPrintDialog", "&Options >>", u"&Flere valg >>"},
    {"QPrintDialog", "&Options <<", u"&Færre valg <<"},
    {"QPrintDialog", "Print to File (PDF)", u"Skriv ut til fil (PDF)"},
    {"QPrintDialog", "Print To File ...", u"Skriv ut til fil ..."},
    {"QPrintDialog", "Local file", u"Lokal fil"},
    {"QPrintDialog", "Write PDF file", u"Skriv en PDF-fil"},
    {"QPrintDialog", "All Pages", u"Alle sider"},
    {"QPrintDialog", "Odd Pages", u"Oddetallssider"},
    {"QPrintDialog", "Even Pages", u"Partallssider"},
    {"QPrintDialog", "Left to Right, Top to Bottom", u"Fra venstre mot høyre, ovenfra og ned"},
    {"QPrintDialog", "Left to Right, Bottom to Top", u"Fra venstre mot høyre, nedenfra og opp"},
    {"QPrintDialog", "Right to Left, Bottom to Top", u"Fra høyre mot venstre, nedenfra og opp"},
    {"QPrintDialog", "Right to Left, Top to Bottom", u"Fra høyre mot venstre, ovenfra og ned"},
    {"QPrintDialog", "Bottom to Top, Left to Right", u"Nedenfra og opp, fra venstre mot høyre"},
    {"QPrintDialog", "Bottom to Top, Right to Left", u"Nedenfra og opp, fra høyre mot venstre"},
    {"QPrintDialog", "Top to Bottom, Left to Right", u"Ovenfra og ned, fra venstre mot høyre"},
    {"QPrintDialog", "Top to Bottom, Right to Left", u"Ovenfra og ned, fra høyre mot venstre"},
    {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?", u"%1 finnes fra før.\nVil du skrive over den?"},
    {"QPrintDialog", "%1 is a directory.\nPlease choose a different file name.",
     u"%1 er en mappe.\nVelg et annet filnavn."},
    {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
     u"Kan ikke skrive til filen %1.\nVelg et annet filnavn."},
    {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.",
     u"Første side kan ikke komme etter siste side."},
    {"QPrintDialog", "Invalid Pages Definition", u"Ugyldige sider"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make "
     "sure ranges do not intersect with each other.",
     u"%1 er ikke skrevet riktig. Skill sider og sideområder med «,», angi et område med «-», og la ikke områdene "
     u"overlappe hverandre."},
    {"QPrintDialog", "Duplex Settings Conflicts", u"Motstridende valg for tosidig utskrift"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     u"Valgene for tosidig utskrift er motstridende. Vil du rette dem?"},
    {"QPrintDialog", "Options 'Pages Per Sheet' and 'Page Set' cannot be used together.\nPlease turn one of those options off.",
     u"Valgene «Sider per ark» og «Sidesett» kan ikke brukes sammen.\nSlå av ett av dem."},
    {"QPrintWidget", "Printer", u"Skriver"},
    {"QPrintWidget", "&Name:", u"&Navn:"},
    {"QPrintWidget", "P&roperties", u"&Egenskaper"},
    {"QPrintWidget", "Location:", u"Plassering:"},
    {"QPrintWidget", "Preview", u"Forhåndsvisning"},
    {"QPrintWidget", "Type:", u"Type:"},
    {"QPrintWidget", "Output &file:", u"Utskrifts&fil:"},
    {"QPrintSettingsOutput", "Print range", u"Utskriftsområde"},
    {"QPrintSettingsOutput", "Print all", u"Skriv ut alt"},
    {"QPrintSettingsOutput", "Pages from", u"Sider fra"},
    {"QPrintSettingsOutput", "to", u"til"},
    {"QPrintSettingsOutput", "Pages", u"Sider"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: "
     "3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     u"Skriv sider eller sideområder skilt med komma. Et område er to tall skilt med bindestrek. "
     u"Eksempel: 3,5-7,9 skriver ut side 3, 5, 6, 7 og 9."},
    {"QPrintSettingsOutput", "Current Page", u"Gjeldende side"},
    {"QPrintSettingsOutput", "Selection", u"Utvalg"},
    {"QPrintSettingsOutput", "Page Set:", u"Sidesett:"},
    {"QPrintSettingsOutput", "Output Settings", u"Utskrift"},
    {"QPrintSettingsOutput", "Copies:", u"Eksemplarer:"},
    {"QPrintSettingsOutput", "Copies", u"Eksemplarer"},
    {"QPrintSettingsOutput", "Collate", u"Sorter"},
    {"QPrintSettingsOutput", "Reverse", u"Omvendt rekkefølge"},
    {"QPrintSettingsOutput", "Color Mode", u"Farger"},
    {"QPrintSettingsOutput", "Color", u"Farge"},
    {"QPrintSettingsOutput", "Grayscale", u"Gråtoner"},
    {"QPrintSettingsOutput", "Double Sided Printing", u"Tosidig utskrift"},
    {"QPrintSettingsOutput", "Off", u"Av"},
    {"QPrintSettingsOutput", "Long side binding", u"Innbinding på langsiden"},
    {"QPrintSettingsOutput", "Short side binding", u"Innbinding på kortsiden"},
    {"QPrintSettingsOutput", "Options", u"Valg"},
    {"QPrintPropertiesDialog", "Printer Properties", u"Egenskaper for skriveren"},
    {"QPrintPropertiesDialog", "Job Options", u"Valg for utskriften"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", u"Motstridende sideoppsett"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     u"Valgene for sideoppsettet er motstridende. Vil du rette dem?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", u"Motstridende avanserte valg"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     u"Noen avanserte valg er motstridende. Vil du rette dem?"},
    {"QPrintPropertiesWidget", "Page", u"Side"},
    {"QPrintPropertiesWidget", "Advanced", u"Avansert"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     u"Noen valg er motstridende. Rett dem."},
    {"QCupsJobWidget", "Job", u"Utskrift"},
    {"QCupsJobWidget", "Job Control", u"Styring av utskriften"},
    {"QCupsJobWidget", "Scheduled printing:", u"Tidspunkt for utskrift:"},
    {"QCupsJobWidget", "Billing information:", u"Faktureringsinformasjon:"},
    {"QCupsJobWidget", "Job priority:", u"Prioritet:"},
    {"QCupsJobWidget", "Banner Pages", u"Forsider"},
    {"QCupsJobWidget", "Start:", u"Først:"},
    {"QCupsJobWidget", "End:", u"Sist:"},
    {"QCupsJobWidget", "Print Immediately", u"Skriv ut straks"},
    {"QCupsJobWidget", "Hold Indefinitely", u"Hold tilbake"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", u"Dag (06:00 til 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", u"Natt (18:00 til 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", u"Andre skift (16:00 til 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", u"Tredje skift (00:00 til 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", u"Helg (lørdag og søndag)"},
    {"QCupsJobWidget", "Specific Time", u"Bestemt tidspunkt"},
    {"QCupsJobWidget", "None", u"Ingen"},
    {"QCupsJobWidget", "Standard", u"Standard"},
    {"QCupsJobWidget", "Unclassified", u"Ugradert"},
    {"QCupsJobWidget", "Confidential", u"Konfidensielt"},
    {"QCupsJobWidget", "Classified", u"Begrenset"},
    {"QCupsJobWidget", "Secret", u"Hemmelig"},
    {"QCupsJobWidget", "Top Secret", u"Strengt hemmelig"},
    {"QPageSetupWidget", "Paper", u"Papir"},
    {"QPageSetupWidget", "Page size:", u"Papirstørrelse:"},
    {"QPageSetupWidget", "Width:", u"Bredde:"},
    {"QPageSetupWidget", "Height:", u"Høyde:"},
    {"QPageSetupWidget", "Paper source:", u"Papirkilde:"},
    {"QPageSetupWidget", "Orientation", u"Retning"},
    {"QPageSetupWidget", "Portrait", u"Stående"},
    {"QPageSetupWidget", "Landscape", u"Liggende"},
    {"QPageSetupWidget", "Reverse landscape", u"Liggende, opp ned"},
    {"QPageSetupWidget", "Reverse portrait", u"Stående, opp ned"},
    {"QPageSetupWidget", "Margins", u"Marger"},
    {"QPageSetupWidget", "top margin", u"toppmarg"},
    {"QPageSetupWidget", "left margin", u"venstremarg"},
    {"QPageSetupWidget", "right margin", u"høyremarg"},
    {"QPageSetupWidget", "bottom margin", u"bunnmarg"},
    {"QPageSetupWidget", "Page Layout", u"Sideoppsett"},
    {"QPageSetupWidget", "Page order:", u"Siderekkefølge:"},
    {"QPageSetupWidget", "Pages per sheet:", u"Sider per ark:"},
    {"QPageSetupWidget", "Millimeters (mm)", u"Millimeter (mm)"},
    {"QPageSetupWidget", "Inches (in)", u"Tommer (in)"},
    {"QPageSetupWidget", "Points (pt)", u"Punkter (pt)"},
    {"QPageSetupWidget", "Custom", u"Egendefinert"},
    {"QPrintPreviewDialog", "Page Setup", u"Sideoppsett"},

    // The colour dialog.
    {"QColorDialog", "Select Color", u"Velg farge"},
    {"QColorDialog", "Hu&e:", u"&Fargetone:"},
    {"QColorDialog", "&Sat:", u"&Metning:"},
    {"QColorDialog", "&Val:", u"&Lysstyrke:"},
    {"QColorDialog", "&Red:", u"&Rød:"},
    {"QColorDialog", "&Green:", u"&Grønn:"},
    {"QColorDialog", "Bl&ue:", u"&Blå:"},
    {"QColorDialog", "A&lpha channel:", u"&Alfakanal:"},
    {"QColorDialog", "&HTML:", u"&HTML:"},
    {"QColorDialog", "&Basic colors", u"&Grunnfarger"},
    {"QColorDialog", "&Custom colors", u"&Egne farger"},
    {"QColorDialog", "&Add to Custom Colors", u"&Legg til egne farger"},
    {"QColorDialog", "&Pick Screen Color", u"&Hent farge fra skjermen"},
    {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", u"Markøren ved %1, %2\nTrykk Esc for å avbryte"},

    // The frame of a document window and its menu.
    {"QMdiSubWindow", "&Restore", u"&Gjenopprett"},
    {"QMdiSubWindow", "&Move", u"&Flytt"},
    {"QMdiSubWindow", "&Size", u"&Størrelse"},
    {"QMdiSubWindow", "Mi&nimize", u"Mi&nimer"},
    {"QMdiSubWindow", "Ma&ximize", u"Ma&ksimer"},
    {"QMdiSubWindow", "Stay on &Top", u"Alltid ø&verst"},
    {"QMdiSubWindow", "&Close", u"&Lukk"},
    {"QMdiSubWindow", "Minimize", u"Minimer"},
    {"QMdiSubWindow", "Maximize", u"Maksimer"},
    {"QMdiSubWindow", "Restore Down", u"Gjenopprett"},
    {"QMdiSubWindow", "Restore", u"Gjenopprett"},
    {"QMdiSubWindow", "Close", u"Lukk"},
    {"QMdiSubWindow", "Help", u"Hjelp"},
    {"QMdiSubWindow", "Menu", u"Meny"},
    {"QMdiSubWindow", "Shade", u"Rull opp"},
    {"QMdiSubWindow", "Unshade", u"Rull ned"},
    {"QDockWidget", "Close", u"Lukk"},
    {"QDockWidget", "Float", u"Løsne"},

    // The menus of edit fields and scroll bars.
    {"QLineEdit", "&Undo", u"&Angre"},
    {"QLineEdit", "&Redo", u"&Gjør om"},
    {"QLineEdit", "Cu&t", u"Klipp &ut"},
    {"QLineEdit", "&Copy", u"&Kopier"},
    {"QLineEdit", "&Paste", u"&Lim inn"},
    {"QLineEdit", "Delete", u"Slett"},
    {"QLineEdit", "Select All", u"Merk alt"},
    {"QWidgetTextControl", "&Undo", u"&Angre"},
    {"QWidgetTextControl", "&Redo", u"&Gjør om"},
    {"QWidgetTextControl", "Cu&t", u"Klipp &ut"},
    {"QWidgetTextControl", "&Copy", u"&Kopier"},
    {"QWidgetTextControl", "Copy &Link Location", u"Kopier &lenkeadresse"},
    {"QWidgetTextControl", "&Paste", u"&Lim inn"},
    {"QWidgetTextControl", "Delete", u"Slett"},
    {"QWidgetTextControl", "Select All", u"Merk alt"},
    {"QAbstractSpinBox", "&Select All", u"&Merk alt"},
    {"QAbstractSpinBox", "&Step up", u"Et steg &opp"},
    {"QAbstractSpinBox", "Step &down", u"Et steg &ned"},
    {"QScrollBar", "Scroll here", u"Rull hit"},
    {"QScrollBar", "Left edge", u"Venstre kant"},
    {"QScrollBar", "Top", u"Øverst"},
    {"QScrollBar", "Right edge", u"Høyre kant"},
    {"QScrollBar", "Bottom", u"Nederst"},
    {"QScrollBar", "Page left", u"En side til venstre"},
    {"QScrollBar", "Page up", u"En side opp"},
    {"QScrollBar", "Page right", u"En side til høyre"},
    {"QScrollBar", "Page down", u"En side ned"},
    {"QScrollBar", "Scroll left", u"Rull til venstre"},
    {"QScrollBar", "Scroll up", u"Rull opp"},
    {"QScrollBar", "Scroll right", u"Rull til høyre"},
    {"QScrollBar", "Scroll down", u"Rull ned"},
};

// A translator without a translation file: it inherits from QTranslator so that Qt can ask it like
// any other, but answers from kTexts. It keeps no state of its own, so there is nothing to load
// before it is installed and a lookup changes nothing. The inherited constructors take the parent
// that will own it.
class CNorwegianQtTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The base class calls itself empty as long as no file has been loaded, which is always the
    // case here. QCoreApplication::installTranslator sends no LanguageChange event for an empty
    // translator, so without this override widgets that already exist would not hear that their
    // texts have changed.
    bool isEmpty() const override { return false; }
    // Qt calls this for each text it wants translated, with the context and the English text. The
    // two unnamed parameters, the disambiguation and the number for plural forms, are ignored: a
    // row gives the same Norwegian whatever they are, so a text that needs different plural forms
    // cannot be put in the table. For example, "QScrollBar" with "Top" passes over the rows of
    // other contexts and returns "Øverst", while "QScrollBar" with "top" matches no row and
    // returns a null string.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // strcmp must not be given a null pointer, so a call without context or text is answered
        // as not found before the search starts.
        if (!context || !sourceText)
            return QString();
        // A plain search through the table for each call. A text that is not here costs a pass
        // over all rows, which is little for the labels of dialogs and menus. The table is
        // constant, so the search needs no lock.
        for (const QtText& text : kTexts) {
            // Both comparisons are exact, in upper and lower case too, which is why "All Files
            // (*)" and "All files (*)" each have a row. The context is compared first, so the
            // English text is looked at only in rows of the right class.
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.english, sourceText) == 0)
                return QString::fromUtf16(text.norwegian);
        }
        // The null string tells Qt that this translator does not know the text; Qt then asks the
        // translator installed before it, and at last shows the English source text. An empty
        // string that is not null would count as a translation and leave the button or label
        // blank.
        return QString();
    }
};

// Qt's own translation of its texts into bokmål, where the system has it.
void InstallQtsOwnTexts(QCoreApplication* application)
{
    // The Qt library in use is asked where its translations are, so that the folder follows the
    // installation, or a qt.conf beside the program, and not a path written here.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The names are tried in this order and the first file that loads ends the search, so at most
    // one of them is installed. If the folder has only qtbase_no.qm, the first round stops at the
    // file check and the second loads it. If it has neither, the function returns without
    // installing anything and the table above stands alone.
    for (const char* name : {"qtbase_nb", "qtbase_no"}) {
        const QString file = folder + QStringLiteral("/") + QString::fromLatin1(name) + QStringLiteral(".qm");
        // QTranslator::load does not give up on a missing file: it goes on to shorter names, cut
        // at the underscore and the dot, and could so pick up a file of another language. The
        // check keeps the search to the two exact names, and also avoids making a translator that
        // has nothing to load.
        if (!QFileInfo(file).isFile())
            continue;
        // The application becomes the parent because installTranslator keeps only the pointer and
        // does not take ownership. The translator has to live as long as Qt may ask it, and is
        // destroyed together with the application.
        auto* translator = new QTranslator(application);
        // A file can be there and still not load, for instance when it is damaged or no Qt
        // translation at all. Then nothing is installed from it and the next name gets its turn.
        if (translator->load(file)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
        // Reached only when loading failed. Without this the useless translator would stay a child
        // of the application until the program ends; deleting it also takes it out of the parent's
        // list of children.
        delete translator;
    }
}

} // namespace

// Sets the Norwegian locale and puts two layers of texts over Qt's English ones. A lookup goes to
// kTexts first, then to Qt's own bokmål file if one was loaded, and then falls back to the English
// text. "Shade" in QMdiSubWindow thus becomes "Rull opp" whatever Qt's file says, while a text
// without a row gets Qt's translation. It is best called before the first dialog or window is
// built, since widgets commonly fetch their texts when they are made.
void InstallNorwegianQtTexts()
{
    // This is null until the program has constructed its application object. A call before that
    // returns at the next check without setting the locale or installing anything, and nothing
    // repeats it later, so the call has to come after the construction.
    auto* application = QCoreApplication::instance();
    if (!application || application->findChild<CNorwegianQtTexts*>())
        return;
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    // The last installed is asked first: these texts before Qt's own.
    InstallQtsOwnTexts(application);
    // If this call came before the one above, Qt's own wording would win wherever both have a
    // text. The application is the parent here too and destroys the translator at its end.
    QCoreApplication::installTranslator(new CNorwegianQtTexts(application));
}

} // namespace vkalo::qt
