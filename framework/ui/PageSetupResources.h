// The resources of the page setup: the templates of its seven pages, the
// ids of their controls and the sheet's caption.
#pragma once

#include "platform/base/WinTypes.h"

// Registers them (once; later calls do nothing).
void RegisterPageSetupResources();

constexpr UINT IDS_QV_PAGE_SETUP_CAPTION = 23148; // "Utskriftsformat"

// The pages, in the order of the sheet.
constexpr UINT IDD_QV_PAGE_LAYOUT = 901;  // "Sideoppsett"
constexpr UINT IDD_QV_FIRST_PAGE = 902;   // "Første side"
constexpr UINT IDD_QV_LAST_PAGE = 903;    // "Siste side"
constexpr UINT IDD_QV_HEADER = 904;       // "Topptekst"
constexpr UINT IDD_QV_FOOTER = 905;       // "Bunntekst"
constexpr UINT IDD_QV_FONTS = 906;        // "Skrift"
constexpr UINT IDD_QV_BLANK_LINES = 907;  // "Blanke linjer"

// "Sideoppsett".
constexpr int IDC_QV_PAGENO_PREFIX = 23008;
constexpr int IDC_QV_PAGENO_START = 23009;
constexpr int IDC_QV_CHAPTER_BREAK = 23010;
constexpr int IDC_QV_REPEAT_HEAD = 23011;
constexpr int IDC_QV_EXPLANATIONS = 23012;
constexpr int IDC_QV_CONTENTS = 23013;
constexpr int IDC_QV_TOP_MARGIN = 23014;
constexpr int IDC_QV_BOTTOM_MARGIN = 23015;
constexpr int IDC_QV_LEFT_MARGIN = 23016;
constexpr int IDC_QV_RIGHT_MARGIN = 23017;
constexpr int IDC_QV_READ_STANDARD = 23019;
constexpr int IDC_QV_WRITE_STANDARD = 23020;
constexpr int IDC_QV_READ_TEMPLATE = 23021;
constexpr int IDC_QV_WRITE_TEMPLATE = 23022;
constexpr int IDC_QV_PAGE_FRAME = 23025;
constexpr int IDC_QV_FIGURE_FRAME = 23026;
constexpr int IDC_QV_PEN_WIDTH = 23027;

// "Første side".
constexpr int IDC_QV_COVER_DATE = 23040;
constexpr int IDC_QV_COVER_SIGNATURE = 23042;
constexpr int IDC_QV_SIGNATURE = 23043;
constexpr int IDC_QV_COVER_COMPANY = 23044;
constexpr int IDC_QV_COVER_PROJECT = 23045;
constexpr int IDC_QV_FIRST_PROJECT_TEXT = 23046;
constexpr int IDC_QV_COVER_DOCUMENT = 23047;
constexpr int IDC_QV_COVER_TIME = 23048;
constexpr int IDC_QV_FIRST_DOCUMENT_TEXT = 23049;
constexpr int IDC_QV_COVER_ADDRESS = 23050;
constexpr int IDC_QV_COVER_PROGRAM = 23051;
constexpr int IDC_QV_COVER_PATH = 23052;

// "Topptekst".
constexpr int IDC_QV_HEADER_DOCUMENT = 23056;
constexpr int IDC_QV_HEADER_DOCUMENT_TEXT = 23057;
constexpr int IDC_QV_HEADER_COMPANY = 23058;
constexpr int IDC_QV_HEADER_PROJECT = 23059;
constexpr int IDC_QV_HEADER_PROJECT_TEXT = 23060;
constexpr int IDC_QV_HEADER_MODULE = 23061;
constexpr int IDC_QV_HEADER_CHAPTER = 23062;
constexpr int IDC_QV_HEADER_RULE_ABOVE = 23063;
constexpr int IDC_QV_HEADER_RULE_BELOW = 23064;
constexpr int IDC_QV_HEADER_PAGENO = 23065;
constexpr int IDC_QV_HEADER_DATE = 23066;

// "Bunntekst".
constexpr int IDC_QV_FOOTER_TEXT_BOX = 23072;
constexpr int IDC_QV_FOOTER_TEXT = 23073;
constexpr int IDC_QV_FOOTER_RULE_ABOVE = 23074;
constexpr int IDC_QV_FOOTER_RULE_BELOW = 23075;
constexpr int IDC_QV_FOOTER_PATH = 23076;

// "Skrift".
constexpr int IDC_QV_FONT_LIST = 23088;
constexpr int IDC_QV_FONT_SAMPLE = 23089;
constexpr int IDC_QV_FONT_EDIT = 23090;

// "Blanke linjer".
constexpr int IDC_QV_BLANK_LIST = 23104;
constexpr int IDC_QV_BLANK_COUNT = 23105;

// "Siste side".
constexpr int IDC_QV_LAST_TEXT = 23136;
constexpr int IDC_QV_LAST_TEXT_BOX = 23137;
