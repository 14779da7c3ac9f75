/*
 * Lays out the seven pages of the page setup as tables of dialog items and registers them as
 * dialog templates under their IDD_ ids. Each table goes through Page, which gives every page the
 * same size, and RegisterPageSetupResources does the whole set on its first call. It has to run
 * before a page is opened by its id. Positions and sizes are in dialog units, and the order of a
 * table is also the tab order of its controls.
 */
#include "framework/ui/PageSetupResources.h"

#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogItems.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinStyles.h"

#include <iterator>

namespace {

using namespace DialogItems;

// A label stands directly before its field because its & letter moves the focus to the next
// control that can take it; an item put between them would take the key instead. The right column
// starts at 135, clear of the margin group, which ends at 7 + 120 = 127. The four buttons are 62
// wide with gaps of 4, hence 7, 73, 139 and 205, the last ending at 267.
const DialogItemTemplate kLayoutItems[] = {
    Label(IDC_STATIC, "Te&kst foran sidenr:", 7, 7, 80),
    EditBox(IDC_QV_PAGENO_PREFIX, 90, 7, 80, 12, kTextStyle),
    Label(IDC_STATIC, "&Første sidenr:", 7, 23, 80),
    Edit(IDC_QV_PAGENO_START, 90, 23, 30),
    Group("Marger (mm)", 7, 40, 120, 74),
    Label(IDC_STATIC, "T&opp:", 14, 52, 50),
    Edit(IDC_QV_TOP_MARGIN, 70, 52, 40),
    Label(IDC_STATIC, "&Bunn:", 14, 67, 50),
    Edit(IDC_QV_BOTTOM_MARGIN, 70, 67, 40),
    Label(IDC_STATIC, "&Venstre:", 14, 82, 50),
    Edit(IDC_QV_LEFT_MARGIN, 70, 82, 40),
    Label(IDC_STATIC, "&Høyre:", 14, 97, 50),
    Edit(IDC_QV_RIGHT_MARGIN, 70, 97, 40),
    Check(IDC_QV_CHAPTER_BREAK, "S&kift side ved nytt kapittelnivå 1", 135, 39, 130),
    Check(IDC_QV_REPEAT_HEAD, "&Gjenta tabellhode på ny side", 135, 51, 130),
    Check(IDC_QV_EXPLANATIONS, "Tabellforklari&nger", 135, 63, 130),
    Check(IDC_QV_CONTENTS, "&Innholdsfortegnelse", 135, 75, 130),
    Check(IDC_QV_PAGE_FRAME, "T&egn ramme på side", 135, 87, 130),
    Check(IDC_QV_FIGURE_FRAME, "Te&gn ramme rundt figur", 135, 99, 130),
    Label(IDC_STATIC, "&Strekbredde (mm):", 135, 115, 70),
    Edit(IDC_QV_PEN_WIDTH, 210, 115, 35),
    PushButton(IDC_QV_READ_STANDARD, "Hent standard", 7, 140, 62, 14),
    PushButton(IDC_QV_WRITE_STANDARD, "Lagre standard", 73, 140, 62, 14),
    PushButton(IDC_QV_READ_TEMPLATE, "Hent mal...", 139, 140, 62, 14),
    PushButton(IDC_QV_WRITE_TEMPLATE, "Lagre mal...", 205, 140, 62, 14),
};

// The two headings may run over several lines: ES_WANTRETURN makes Enter start a new line instead
// of pressing the sheet's default button. The signature is a single line and uses the common text
// style. Date, time and signature share one row, so widening one box means moving those to its
// right.
const DialogItemTemplate kFirstPageItems[] = {
    Check(IDC_QV_COVER_COMPANY, "&Firmanavn", 7, 6, 120),
    Check(IDC_QV_COVER_ADDRESS, "&Adresse", 7, 18, 120),
    Check(IDC_QV_COVER_PROJECT, "&Prosjektoverskrift:", 7, 32, 150),
    EditBox(IDC_QV_FIRST_PROJECT_TEXT, 20, 45, 240, 28,
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
    Check(IDC_QV_COVER_DOCUMENT, "D&okumentavhengig overskrift:", 7, 76, 150),
    EditBox(IDC_QV_FIRST_DOCUMENT_TEXT, 20, 89, 240, 28,
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
    Check(IDC_QV_COVER_DATE, "&Dato", 7, 121, 45),
    Check(IDC_QV_COVER_TIME, "&Tid", 60, 121, 45),
    Check(IDC_QV_COVER_SIGNATURE, "&Signatur:", 110, 121, 50),
    EditBox(IDC_QV_SIGNATURE, 165, 120, 60, 12, kTextStyle),
    Check(IDC_QV_COVER_PROGRAM, "P&rogram-identifikasjon", 7, 137, 120),
    Check(IDC_QV_COVER_PATH, "Do&kument-identifikasjon", 135, 137, 120),
};

// The text field ends at 20 + 130 = 150, within the page height of 170.
const DialogItemTemplate kLastPageItems[] = {
    Check(IDC_QV_LAST_TEXT_BOX, "&Tekst:", 7, 6, 120),
    EditBox(IDC_QV_LAST_TEXT, 7, 20, 260, 130,
            WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
};

// Both headings are single-line fields here, unlike their counterparts on the first page. Each is
// indented to 20 under the check box it belongs to.
const DialogItemTemplate kHeaderItems[] = {
    Check(IDC_QV_HEADER_PAGENO, "&Sidenr", 7, 6, 120),
    Check(IDC_QV_HEADER_DATE, "&Dato og tid", 7, 18, 120),
    Check(IDC_QV_HEADER_COMPANY, "&Firmanavn", 7, 30, 120),
    Check(IDC_QV_HEADER_PROJECT, "&Prosjektoverskrift:", 7, 44, 150),
    EditBox(IDC_QV_HEADER_PROJECT_TEXT, 20, 57, 240, 12, kTextStyle),
    Check(IDC_QV_HEADER_DOCUMENT, "&Dokumentavhengig overskrift:", 7, 74, 150),
    EditBox(IDC_QV_HEADER_DOCUMENT_TEXT, 20, 87, 240, 12, kTextStyle),
    Check(IDC_QV_HEADER_MODULE, "&Modulnavn og versjon", 7, 104, 120),
    Check(IDC_QV_HEADER_CHAPTER, "&Kapitteloverskrift", 7, 116, 120),
    Check(IDC_QV_HEADER_RULE_ABOVE, "Horisontal &strek før", 7, 128, 120),
    Check(IDC_QV_HEADER_RULE_BELOW, "Horisontal s&trek etter", 7, 140, 120),
};

// Rows without a text field follow each other 12 units apart; the first gap is wider to make room
// for the text.
const DialogItemTemplate kFooterItems[] = {
    Check(IDC_QV_FOOTER_TEXT_BOX, "&Bunntekst", 7, 6, 120),
    EditBox(IDC_QV_FOOTER_TEXT, 20, 19, 240, 12, kTextStyle),
    Check(IDC_QV_FOOTER_RULE_ABOVE, "Horisontal &strek før", 7, 36, 120),
    Check(IDC_QV_FOOTER_RULE_BELOW, "Horisontal s&trek etter", 7, 48, 120),
    Check(IDC_QV_FOOTER_PATH, "Do&kument-identifikasjon", 7, 60, 120),
};

// The sample is a bare AfxWnd window rather than a standard control, so its content must be
// painted by the code of the page.
const DialogItemTemplate kFontItems[] = {
    Label(IDC_STATIC, "&Teksttype:", 7, 5, 150),
    ListBox(IDC_QV_FONT_LIST, 7, 17, 180, 105),
    PushButton(IDC_QV_FONT_EDIT, "&Rediger...", 195, 17, 60, 14),
    Label(IDC_STATIC, "Eksempel:", 7, 124, 80),
    Control("AfxWnd", nullptr, IDC_QV_FONT_SAMPLE, WS_VISIBLE | WS_BORDER, 7, 136, 260, 26),
};

// The count field follows its label, so the label's & letter leads to it.
const DialogItemTemplate kBlankItems[] = {
    Label(IDC_STATIC, "&Element:", 7, 5, 150),
    ListBox(IDC_QV_BLANK_LIST, 7, 17, 200, 95),
    Label(IDC_STATIC, "&Antall blanke linjer:", 7, 118, 90),
    Edit(IDC_QV_BLANK_COUNT, 100, 118, 30),
};

// N is taken from the array itself, so items can be added to a table without keeping a count; a
// mere pointer would not compile.
template <std::size_t N>
DialogTemplate Page(const char* caption, const DialogItemTemplate (&items)[N])
{
    // Anything placed on a page has to fit within 350 by 170.
    return Dialog(350, 170, caption, items);
}

} // namespace

void RegisterPageSetupResources()
{
    // The static makes the lambda run once, even if several threads arrive together. Should it
    // throw, the static stays uninitialised and the next call starts again from the first page.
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
