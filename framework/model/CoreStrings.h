// The texts of the framework core, by string-table id.
#pragma once

#include "platform/base/StringIdRange.h"
#include "platform/base/WinTypes.h"

#include <span>

// Registers the core's string table: a program does it once at start-up,
// before it loads any text of the framework.
void RegisterCoreStrings();

constexpr UINT IDS_QV_PAGENO_PREFIX = 27019; // "Side:  ", the default page-number prefix
constexpr UINT IDS_QV_ANSWER_YES = 27067;
constexpr UINT IDS_QV_ANSWER_NO = 27068;
constexpr UINT IDS_QV_LANGUAGE = 27012;      // "<code>\n<name>"
constexpr UINT IDS_QV_NORM = 27013;          // "<abbreviation>\n<full name>"
constexpr UINT IDS_QV_DOC_PREFIX = 27017;    // the name new documents are titled with
constexpr UINT IDS_QV_DOC_TYPE_NAME = 27018;
constexpr UINT IDS_QV_MODULE_NAME = 27020;   // + module id
constexpr UINT IDS_QV_NO_START_DIRECTORY = 27104;
constexpr UINT IDS_QV_NO_MODULE_DIRECTORY = 27105;
constexpr UINT IDS_QV_PARSE_STATUS = 27072; // + parse status 0..10
constexpr UINT IDS_QV_FILE_ERROR = 27168;   // + file exception cause
constexpr UINT IDS_QV_FILE_ERROR_UNKNOWN = 27169;
constexpr UINT IDS_QV_PROJECT_EXTENSION = 27200; // of project settings files
constexpr UINT IDS_QV_PROJECT_FILTER = 27201;    // file-dialog filter of project settings files
constexpr UINT IDS_QV_NO_MEMORY = 27344;
constexpr UINT IDS_QV_NOT_SUPPORTED = 27345;
constexpr UINT IDS_QV_ARCHIVE_FAILED = 27346;
constexpr UINT IDS_QV_FILE_FAILED = 27347;
constexpr UINT IDS_QV_RESOURCE_FAILED = 27349;
constexpr UINT IDS_QV_NOT_A_DOCUMENT = 27368;
constexpr UINT IDS_QV_OTHER_MODULE = 27369; // %s: the module name
constexpr UINT IDS_QV_OTHER_NORM = 27370;   // %s: the design code
constexpr UINT IDS_QV_NEWER_VERSION = 27372;
constexpr UINT IDS_QV_LIMITS_ARE = 27152;          // %s and %s: the lower and the upper limit
constexpr UINT IDS_QV_ARCHIVE_ERROR = 27360; // + archive exception cause
constexpr UINT IDS_QV_ARCHIVE_ERROR_UNKNOWN = 27361;
constexpr UINT IDS_QV_WEEKDAY_SUNDAY = 27402; // to 27408 Saturday
constexpr UINT IDS_QV_MONTH_JANUARY = 27409;  // to 27420 December
constexpr UINT IDS_QV_ACTION_GRAPHIC_EDIT = 27426;
constexpr UINT IDS_QV_ACTION_INSERT = 27440;
constexpr UINT IDS_QV_ACTION_DELETE = 27441;
constexpr UINT IDS_QV_ACTION_DELETE_SELECTED = 27442;
constexpr UINT IDS_QV_ACTION_PROPERTIES = 27443;
constexpr UINT IDS_QV_ACTION_WRITE_DATA = 27446;
constexpr UINT IDS_QV_UNDO = 27449;
constexpr UINT IDS_QV_REDO = 27450;
constexpr UINT IDS_QV_UNDO_KEY = 27451;
constexpr UINT IDS_QV_REDO_KEY = 27452;
constexpr UINT IDS_QV_CANNOT = 27453;
constexpr UINT IDS_QV_ACTION_PASTE = 27455;
constexpr UINT IDS_QV_CALCULATING = 27456;
constexpr UINT IDS_QV_CALCULATED = 27457;
constexpr UINT IDS_QV_ACTION_CUT = 27458;
constexpr UINT IDS_QV_NAME_IN_USE = 27459;
constexpr UINT IDS_QV_CANCEL_CALCULATION = 27460;

// The framework's own texts (model, windows and graphics), numbered in its
// block of ids.
constexpr StringIdRange kFrameworkOwnIds = OwnStringIds::kFramework;
constexpr UINT IDS_QV_INPUT_NOT_ALLOWED = 40000;   // %s: the value a calculation's input field holds
constexpr UINT IDS_QV_RESULTS_NOT_NUMBERS = 40001; // results of a step that are not finite numbers
constexpr UINT IDS_QV_CALC_FAILED = 40002;         // "Kunne ikke utføre beregning": a run that reached no step
// The numbers of a file set to their defaults on opening: the heading, a
// line per number (%s record, %d field, %s value found) and the count of
// those not named.
constexpr UINT IDS_QV_NUMBERS_REPAIRED = 40010;
constexpr UINT IDS_QV_NUMBER_REPAIRED = 40011;
constexpr UINT IDS_QV_NUMBERS_REPAIRED_MORE = 40012;
std::span<const StringTableEntry> CoreOwnStrings();
