/*
 * Extends the common section record with its corner points, for the clipboard and the printout.
 * Each method binds a temporary points layout to this record and works through that.
 */
#include "programs/qvbeam/model/CBVBjeTGKBRec.h"

#include "framework/model/CVrkPrintFile.h"
#include "platform/base/CArchive.h"
#include "programs/qvbeam/model/BeamStrings.h"
#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"

IMPLEMENT_SERIAL(CBVBjeTGKBRec, CBVBjeTGQvRec, 510 | VERSIONABLE_SCHEMA)

void CBVBjeTGKBRec::WriteClipboard(CArchive& ar)
{
    BeamSectionRec::WriteClipboard(ar);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    points.CopyRows(ar);
    points.SetSource(nullptr);
}

void CBVBjeTGKBRec::ReadClipboard(CArchive& ar)
{
    // Reads in the order WriteClipboard wrote: section rows first, then corners.
    BeamSectionRec::ReadClipboard(ar);
    CBTGPunkterKBInfo points;
    points.BindSection(this);
    PasteLayoutRows(points, ar);
}

void CBVBjeTGKBRec::PrintCorners(CVrkPrintFile& file)
{
    CBTGPunkterKBInfo corners;
    corners.BindSection(this);
    const int table = file.AddTable(&corners, 0, 0, IDS_QB_CORNER, 0, 0, TABLE_ROW_NUMBERS | TABLE_NO_EXPLANATIONS);
    file.AddTableColumn(table, 0, IDS_QB_CORNER_Z, IDS_QB_CORNER_Z_HEADING, 0, 0, 0, 0, 0);
    file.AddTableColumn(table, 1, IDS_QB_CORNER_Y, IDS_QB_CORNER_Y_HEADING, 0, 0, 0, 0, 0);
    // The table was given a pointer to the local layout, so it is written before the layout is
    // detached and destroyed.
    file.WriteTables();
    corners.SetSource(nullptr);
}
