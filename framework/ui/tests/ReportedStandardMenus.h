// The menus every framework program shows ("&Fil", "&Rediger", "V&is",
// "&Vindu", "&Hjelp") and the keys of the shared commands, as the report of
// a started program's menus writes them (platform/offscreen/
// ProgramMenuReport.h): each item's id, its text ("\t" before the key) and
// the prompt the status bar shows for it. The programs' tests put their own
// menus between these. The texts are Windows-1252, as the sources are
// compiled; ReportText gives them as the report has them.
#pragma once

#include "framework/ui/StandardMenus.h"
#include "platform/base/Cp1252.h"

#include <string>

// A text of these menus as the report holds it (UTF-8).
inline std::string ReportText(const std::string& text)
{
    return Cp1252ToUtf8(text);
}

inline std::string ReportedFileMenu(MenuBar bar, const std::string& afterSaveAs = "")
{
    return std::string("&Fil\n"
                       "  57600 &Ny\\tCtrl+N | Lag et nytt dokument\n"
                       "  57601 &Åpne...\\tCtrl+O | Åpne et dokument som finnes\n"
                       "  57602 &Lukk | Lukk dokumentet\n"
                       "  57603 La&gre\\tCtrl+S | Lagre dokumentet\n"
                       "  57604 Lagre &som... | Lagre dokumentet under et nytt navn\n") +
           afterSaveAs +
           "  ---\n"
           "  26000 Doku&mentinformasjon... | Vis opplysninger om dokumentet\n" +
           (bar == MenuBar::WithDocument ? "  26005 &Firmaopplysninger... | Firmaets navn og adresse i utskriften\n"
                                         : "  26005 &Firmaopplysninger | Firmaets navn og adresse i utskriften\n") +
           "  ---\n"
           "  57605 U&tskriftsformat... | Sideoppsett for utskrift\n"
           "  26001 &Innhold utskrift... | Velg hva som skal skrives ut\n"
           "  57609 &Forhåndsvisning | Vis sidene slik de blir skrevet ut\n"
           "  57607 Skriv &ut...\\tCtrl+P | Skriv ut dokumentet\n"
           "  57606 &Velg skriver... | Velg skriver\n"
           "  ---\n"
           "  57616 Siste fil\n"
           "  ---\n"
           "  57665 &Avslutt | Avslutt programmet\n";
}

// The cut, copy and paste items of "&Rediger" and of the trees' menus.
inline std::string ReportedClipboardItems()
{
    return "  57635 Klipp &ut\\tCtrl+X | Klipp ut utvalget og legg det på utklippstavlen\n"
           "  57634 &Kopier\\tCtrl+C | Kopier utvalget og legg det på utklippstavlen\n"
           "  57637 &Lim inn\\tCtrl+V | Lim inn fra utklippstavlen\n";
}

// With a document, the program's items (each group closed by a separator)
// come before "&Endre grenser...".
inline std::string ReportedEditMenu(MenuBar bar, const std::string& beforeLimits = "")
{
    const bool document = bar == MenuBar::WithDocument;
    return std::string("&Rediger\n"
                       "  57643 &Angre\\tCtrl+Z | Angre siste handling\n") +
           (document ? "  57644 &Gjenopprett\\tCtrl +Y | Gjør siste angrede handling på nytt\n" : "") +
           "  ---\n" + ReportedClipboardItems() + "  ---\n" +
           (document ? "  26016 Sl&ett linje\\tAlt+Del | Slett markerte linjer eller objekter\n"
                     : "  26016 Sl&ett\\tAlt+Del | Slett markerte linjer eller objekter\n") +
           "  26017 Se&tt inn\\tAlt+Ins | Sett inn en linje\n"
           "  ---\n" +
           (document ? beforeLimits : "") + "  26018 &Endre grenser...\\tCtrl+F1 | Endre grensene for feltet\n";
}

inline std::string ReportedViewMenu()
{
    return "V&is\n"
           "  59392 &Verktøylinje | Vis eller skjul verktøylinjen\n"
           "  59393 &Statuslinje | Vis eller skjul statuslinjen\n"
           "  26020 &Hjelpevindu | Vis eller skjul hjelpevinduet\n"
           "  ---\n"
           "  26073 &Alternativer... | Endre gridmønster, yttergrenser og målestokk\n"
           "  26074 &Farger... | Endre fargene i grafikkbildet\n";
}

inline std::string ReportedWindowMenu(MenuBar bar)
{
    return std::string("&Vindu\n") +
           (bar == MenuBar::WithDocument ? "  57648 &Nytt vindu | Åpne et nytt vindu på dokumentet\n" : "") +
           "  57650 &Overlappet | Ordne vinduene overlappet\n"
           "  57651 &Side ved side | Ordne vinduene side ved side\n"
           "  57649 Ordne &ikoner | Ordne ikonene nederst i vinduet\n";
}

// Ends in the program's About item ("&Om QvStat...").
inline std::string ReportedHelpMenu(const std::string& about)
{
    return "&Hjelp\n"
           "  57666 &Innhold | Innholdet i hjelpen\n"
           "  26048 &Søk etter hjelp om... | Søk etter hjelp om et emne\n"
           "  57668 &Hvordan bruke hjelp | Hvordan hjelpen brukes\n"
           "  ---\n"
           "  26051 &V-KALO | Oversikt over hjelpen til programmene i V-KALO\n"
           "  ---\n"
           "  57664 " +
           about + " | Programmets versjon\n";
}

// The keys of the shared commands, then the program's own ("  F9 26080\n").
inline std::string ReportedKeys(const std::string& own = "")
{
    return "keys\n"
           "  Ctrl+N 57600\n"
           "  Ctrl+O 57601\n"
           "  Ctrl+S 57603\n"
           "  Ctrl+P 57607\n"
           "  Ctrl+Z 57643\n"
           "  Ctrl+Y 57644\n"
           "  Ctrl+X 57635\n"
           "  Ctrl+C 57634\n"
           "  Ctrl+V 57637\n"
           "  Alt+Del 26016\n"
           "  Alt+Ins 26017\n"
           "  Ctrl+F1 26018\n" +
           own;
}

// The question when a document with changes is closed, and its buttons.
inline std::string ReportedClosePrompt(const std::string& document)
{
    return "box: Lagre endringer i " + document + "? [Ja Nei Avbryt]\n";
}
