// A report for the tests of printing: a cover page, chapters of text, a
// record group, tables of sections (values above 1 among them) long
// enough to run over pages, a figure, and the contents.
#pragma once

class CKjoringRecord;
class CQvPrintFile;

// Writes the report with the run record's page layout; the caller owns the
// print file, which is ended and ready for the printer. Every extra span
// adds a chapter with a table of 40 rows.
CQvPrintFile* WriteSampleReport(CKjoringRecord* run, int extraSpans);
