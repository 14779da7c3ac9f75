#include "framework/ui/PageSetupResources.h"

#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

constexpr DWORD kLabel = DialogItems::kLabelStyle;
constexpr DWORD kBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kEdit = DialogItems::kTextStyle;
constexpr DWORD kNumber = DialogItems::kEditStyle;
constexpr DWORD kLines = WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kList = WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
constexpr DWORD kPageStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DialogItemTemplate kLayoutItems[] = {
    {"Static", "Te&kst foran sidenr:", IDC_STATIC, kLabel, 7, 9, 80, 8},
    {"Edit", nullptr, IDC_QV_PAGENO_PREFIX, kEdit, 90, 7, 80, 12},
    {"Static", "&Første sidenr:", IDC_STATIC, kLabel, 7, 25, 80, 8},
    {"Edit", nullptr, IDC_QV_PAGENO_START, kNumber, 90, 23, 30, 12},
    {"Button", "Marger (mm)", IDC_STATIC, WS_VISIBLE | BS_GROUPBOX, 7, 40, 120, 74},
    {"Static", "T&opp:", IDC_STATIC, kLabel, 14, 54, 50, 8},
    {"Edit", nullptr, IDC_QV_TOP_MARGIN, kNumber, 70, 52, 40, 12},
    {"Static", "&Bunn:", IDC_STATIC, kLabel, 14, 69, 50, 8},
    {"Edit", nullptr, IDC_QV_BOTTOM_MARGIN, kNumber, 70, 67, 40, 12},
    {"Static", "&Venstre:", IDC_STATIC, kLabel, 14, 84, 50, 8},
    {"Edit", nullptr, IDC_QV_LEFT_MARGIN, kNumber, 70, 82, 40, 12},
    {"Static", "&Høyre:", IDC_STATIC, kLabel, 14, 99, 50, 8},
    {"Edit", nullptr, IDC_QV_RIGHT_MARGIN, kNumber, 70, 97, 40, 12},
    {"Button", "S&kift side ved nytt kapittelnivå 1", IDC_QV_CHAPTER_BREAK, kBox, 135, 40, 130, 10},
    {"Button", "&Gjenta tabellhode på ny side", IDC_QV_REPEAT_HEAD, kBox, 135, 52, 130, 10},
    {"Button", "Tabellforklari&nger", IDC_QV_EXPLANATIONS, kBox, 135, 64, 130, 10},
    {"Button", "&Innholdsfortegnelse", IDC_QV_CONTENTS, kBox, 135, 76, 130, 10},
    {"Button", "T&egn ramme på side", IDC_QV_PAGE_FRAME, kBox, 135, 88, 130, 10},
    {"Button", "Te&gn ramme rundt figur", IDC_QV_FIGURE_FRAME, kBox, 135, 100, 130, 10},
    {"Static", "&Strekbredde (mm):", IDC_STATIC, kLabel, 135, 117, 70, 8},
    {"Edit", nullptr, IDC_QV_PEN_WIDTH, kNumber, 210, 115, 35, 12},
    {"Button", "Hent standard", IDC_QV_READ_STANDARD, kButton, 7, 140, 62, 14},
    {"Button", "Lagre standard", IDC_QV_WRITE_STANDARD, kButton, 73, 140, 62, 14},
    {"Button", "Hent mal...", IDC_QV_READ_TEMPLATE, kButton, 139, 140, 62, 14},
    {"Button", "Lagre mal...", IDC_QV_WRITE_TEMPLATE, kButton, 205, 140, 62, 14},
};

const DialogItemTemplate kFirstPageItems[] = {
    {"Button", "&Firmanavn", IDC_QV_COVER_COMPANY, kBox, 7, 7, 120, 10},
    {"Button", "&Adresse", IDC_QV_COVER_ADDRESS, kBox, 7, 19, 120, 10},
    {"Button", "&Prosjektoverskrift:", IDC_QV_COVER_PROJECT, kBox, 7, 33, 150, 10},
    {"Edit", nullptr, IDC_QV_FIRST_PROJECT_TEXT, kLines, 20, 45, 240, 28},
    {"Button", "D&okumentavhengig overskrift:", IDC_QV_COVER_DOCUMENT, kBox, 7, 77, 150, 10},
    {"Edit", nullptr, IDC_QV_FIRST_DOCUMENT_TEXT, kLines, 20, 89, 240, 28},
    {"Button", "&Dato", IDC_QV_COVER_DATE, kBox, 7, 122, 45, 10},
    {"Button", "&Tid", IDC_QV_COVER_TIME, kBox, 60, 122, 45, 10},
    {"Button", "&Signatur:", IDC_QV_COVER_SIGNATURE, kBox, 110, 122, 50, 10},
    {"Edit", nullptr, IDC_QV_SIGNATURE, kEdit, 165, 120, 60, 12},
    {"Button", "P&rogram-identifikasjon", IDC_QV_COVER_PROGRAM, kBox, 7, 138, 120, 10},
    {"Button", "Do&kument-identifikasjon", IDC_QV_COVER_PATH, kBox, 135, 138, 120, 10},
};

const DialogItemTemplate kLastPageItems[] = {
    {"Button", "&Tekst:", IDC_QV_LAST_TEXT_BOX, kBox, 7, 7, 120, 10},
    {"Edit", nullptr, IDC_QV_LAST_TEXT, kLines, 7, 20, 260, 130},
};

const DialogItemTemplate kHeaderItems[] = {
    {"Button", "&Sidenr", IDC_QV_HEADER_PAGENO, kBox, 7, 7, 120, 10},
    {"Button", "&Dato og tid", IDC_QV_HEADER_DATE, kBox, 7, 19, 120, 10},
    {"Button", "&Firmanavn", IDC_QV_HEADER_COMPANY, kBox, 7, 31, 120, 10},
    {"Button", "&Prosjektoverskrift:", IDC_QV_HEADER_PROJECT, kBox, 7, 45, 150, 10},
    {"Edit", nullptr, IDC_QV_HEADER_PROJECT_TEXT, kEdit, 20, 57, 240, 12},
    {"Button", "&Dokumentavhengig overskrift:", IDC_QV_HEADER_DOCUMENT, kBox, 7, 75, 150, 10},
    {"Edit", nullptr, IDC_QV_HEADER_DOCUMENT_TEXT, kEdit, 20, 87, 240, 12},
    {"Button", "&Modulnavn og versjon", IDC_QV_HEADER_MODULE, kBox, 7, 105, 120, 10},
    {"Button", "&Kapitteloverskrift", IDC_QV_HEADER_CHAPTER, kBox, 7, 117, 120, 10},
    {"Button", "Horisontal &strek før", IDC_QV_HEADER_RULE_ABOVE, kBox, 7, 129, 120, 10},
    {"Button", "Horisontal s&trek etter", IDC_QV_HEADER_RULE_BELOW, kBox, 7, 141, 120, 10},
};

const DialogItemTemplate kFooterItems[] = {
    {"Button", "&Bunntekst", IDC_QV_FOOTER_TEXT_BOX, kBox, 7, 7, 120, 10},
    {"Edit", nullptr, IDC_QV_FOOTER_TEXT, kEdit, 20, 19, 240, 12},
    {"Button", "Horisontal &strek før", IDC_QV_FOOTER_RULE_ABOVE, kBox, 7, 37, 120, 10},
    {"Button", "Horisontal s&trek etter", IDC_QV_FOOTER_RULE_BELOW, kBox, 7, 49, 120, 10},
    {"Button", "Do&kument-identifikasjon", IDC_QV_FOOTER_PATH, kBox, 7, 61, 120, 10},
};

const DialogItemTemplate kFontItems[] = {
    {"Static", "&Teksttype:", IDC_STATIC, kLabel, 7, 7, 150, 8},
    {"ListBox", nullptr, IDC_QV_FONT_LIST, kList, 7, 17, 180, 105},
    {"Button", "&Rediger...", IDC_QV_FONT_EDIT, kButton, 195, 17, 60, 14},
    {"Static", "Eksempel:", IDC_STATIC, kLabel, 7, 126, 80, 8},
    {"AfxWnd", nullptr, IDC_QV_FONT_SAMPLE, WS_VISIBLE | WS_BORDER, 7, 136, 260, 26},
};

const DialogItemTemplate kBlankItems[] = {
    {"Static", "&Element:", IDC_STATIC, kLabel, 7, 7, 150, 8},
    {"ListBox", nullptr, IDC_QV_BLANK_LIST, kList, 7, 17, 200, 95},
    {"Static", "&Antall blanke linjer:", IDC_STATIC, kLabel, 7, 120, 90, 8},
    {"Edit", nullptr, IDC_QV_BLANK_COUNT, kNumber, 100, 118, 30, 12},
};

template <std::size_t N>
DialogTemplate Page(const char* caption, const DialogItemTemplate (&items)[N])
{
    return DialogTemplate{kPageStyle, 0, 0, 350, 170, caption, "MS Sans Serif", 8, items, N};
}

} // namespace

void RegisterPageSetupResources()
{
    static const bool registered = [] {
        RegisterDialogResource(IDD_QV_PAGE_LAYOUT, Page("Sideoppsett", kLayoutItems));
        RegisterDialogResource(IDD_QV_FIRST_PAGE, Page("Første side", kFirstPageItems));
        RegisterDialogResource(IDD_QV_LAST_PAGE, Page("Siste side", kLastPageItems));
        RegisterDialogResource(IDD_QV_HEADER, Page("Topptekst", kHeaderItems));
        RegisterDialogResource(IDD_QV_FOOTER, Page("Bunntekst", kFooterItems));
        RegisterDialogResource(IDD_QV_FONTS, Page("Skrift", kFontItems));
        RegisterDialogResource(IDD_QV_BLANK_LINES, Page("Blanke linjer", kBlankItems));
        return true;
    }();
    (void)registered;
}
