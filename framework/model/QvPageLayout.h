// The page layout of reports as the run record keeps it: the switches of
// its flag word, the text kinds of the print fonts and the position kinds
// of the blank lines. The page setup edits them; the report print file
// gives them their effect on paper.
#pragma once

#include "platform/base/WinTypes.h"

// Switches of the page-layout flag word.
constexpr LONG PL_CHAPTER_PAGE_BREAK = 0x1;   // each chapter of level 1 starts a page
constexpr LONG PL_REPEAT_TABLE_HEAD = 0x2;    // table heads are repeated on a new page
constexpr LONG PL_TABLE_EXPLANATIONS = 0x4;   // tables explain their columns
constexpr LONG PL_CONTENTS = 0x8;             // a table of contents
constexpr LONG PL_PAGE_FRAME = 0x10;          // a frame round the page
constexpr LONG PL_FIGURE_FRAME = 0x20;        // a frame round every figure
constexpr LONG PL_COVER_COMPANY = 0x40;       // first page: company name
constexpr LONG PL_COVER_ADDRESS = 0x80;       // address, phone and fax
constexpr LONG PL_COVER_PROJECT = 0x100;      // project heading
constexpr LONG PL_COVER_DOCUMENT = 0x200;     // document heading
constexpr LONG PL_COVER_DATE = 0x400;
constexpr LONG PL_COVER_TIME = 0x800;
constexpr LONG PL_COVER_SIGNATURE = 0x1000;
constexpr LONG PL_COVER_PROGRAM = 0x2000;     // program identification
constexpr LONG PL_COVER_PATH = 0x4000;        // document identification (its path)
constexpr LONG PL_LAST_PAGE_TEXT = 0x8000;
constexpr LONG PL_HEADER_PAGE_NUMBER = 0x10000;
constexpr LONG PL_HEADER_DATE = 0x20000;      // date and time
constexpr LONG PL_HEADER_COMPANY = 0x40000;
constexpr LONG PL_HEADER_PROJECT = 0x80000;
constexpr LONG PL_HEADER_DOCUMENT = 0x100000;
constexpr LONG PL_HEADER_MODULE = 0x200000;   // module name and version
constexpr LONG PL_HEADER_CHAPTER = 0x400000;  // the current chapter heading
constexpr LONG PL_HEADER_RULE_ABOVE = 0x800000;
constexpr LONG PL_HEADER_RULE_BELOW = 0x1000000;
constexpr LONG PL_FOOTER_TEXT = 0x2000000;
constexpr LONG PL_FOOTER_RULE_ABOVE = 0x4000000;
constexpr LONG PL_FOOTER_RULE_BELOW = 0x8000000;
constexpr LONG PL_FOOTER_PATH = 0x10000000;

// Text kinds of the print fonts, in the order of the run record's font list.
enum QvPrintFont : int {
    PF_COMPANY = 0,        // "Firmanavn"
    PF_ADDRESS = 1,        // "Adresse"
    PF_PROJECT_TITLE = 2,  // "Prosjekt- og dokumentavhengig overskrift"
    PF_HEADER = 3,         // "Topptekst"
    PF_FOOTER = 4,         // "Bunntekst"
    PF_CHAPTER_1 = 5,      // "Kapitteloverskrift nivå 1"
    PF_CHAPTER_2 = 6,      // "Kapitteloverskrift nivå 2 og lavere"
    PF_TABLE_HEADING = 7,  // "Tabelloverskrifter"
    PF_OTHER_HEADING = 8,  // "Andre overskrifter"
    PF_FIXED_TEXT = 9,     // "Faste tekster"
    PF_DATA = 10,          // "Data"
    PF_EXPLANATION = 11,   // "Forklaringer"
    PF_COUNT = 12
};

// Position kinds of the blank lines, in the order of the run record's list.
enum QvBlankKind : int {
    BK_AFTER_HEADER = 0,        // "Etter topptekst"
    BK_BEFORE_FOOTER = 1,       // "Før bunntekst"
    BK_BEFORE_CHAPTER_1 = 2,    // "Før kapitteloverskrift nivå 1"
    BK_BEFORE_CHAPTER_2 = 3,    // "Før kapitteloverskrift nivå 2 og lavere"
    BK_BEFORE_HEADING = 4,      // "Før andre overskrifter og tabeller"
    BK_BEFORE_PARAGRAPH = 5,    // "Før nytt avsnitt"
    BK_BEFORE_TABLE_BODY = 6,   // "Før tabellkropp"
    BK_COUNT = 7
};

// The string ids of the names of the text kinds and of the position kinds.
constexpr UINT IDS_QV_FONT_KIND_FIRST = 27312;  // to 27323
constexpr UINT IDS_QV_BLANK_KIND_FIRST = 27328; // to 27334
