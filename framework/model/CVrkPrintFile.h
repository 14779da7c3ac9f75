// The print file on which every framework program writes its reports.
// Opening it writes, from the page layout of the document's run record,
// what makes a page of a report: margins, fonts, the page frame, the page
// header and footer, the cover page and the request for a table of
// contents; ending it writes the last-page text. It gives headings their
// fonts and spacing, holds figures placed in the text back until they
// draw, and prints record tables and groups with tab stops that the
// printer measures from the texts in the report's fonts.
//
// It stands in the model so that the engineering models can write their
// tables without windows.
#pragma once

#include "framework/model/CQvPrintFile.h"
#include "framework/model/CQvTableInfo.h"
#include "framework/model/QvPageLayout.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CKjoringRecord;
class CQvDataCell;

class CVrkPrintFile : public CQvPrintFile {
    DECLARE_DYNAMIC(CVrkPrintFile)
public:
    CVrkPrintFile();
    ~CVrkPrintFile() override;

    // The document's run record, whose page layout the file prints with
    // (not owned); set before Open.
    void SetRunRecord(CKjoringRecord* record) { m_pRunRecord = record; }
    CKjoringRecord* GetRunRecord() const { return m_pRunRecord; }

    // ---- The drawing surface ----
    // A figure with flag 0x10 is held back until its first drawing
    // operation (or the end of a table row); every figure gets the frame
    // flag when the layout asks for frames round figures.
    void BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY, float worldWidth,
                     float worldHeight, int flags) override;
    // The held-back figure's offset, (0, 0) without one.
    BOOL GetOrigin(CQvPoint& origin) override;
    // A figure still held back drew nothing: it is dropped, and no end goes
    // out without its beginning.
    void EndFigure() override;

    // ---- Hooks ----
    // Page setup, font table, page header, page footer, cover page and
    // the contents request, in this order.
    void PrintPageDecorations() override;
    void WriteLastPage() override;
    void FlushPendingFigure() override;
    // Before each field of a record group is printed; nothing here.
    virtual void OnPrintGroupField(int groupId, int fieldId, CQvDataCell& cell);
    // Rows the list refuses to edit are not printed in tables.
    virtual BOOL IsRowPrinted(int row, CQvSpreadInfo* layout);

    // ---- Headings ----
    void WriteHeading(const char* text, int level);
    void WriteHeadingId(UINT textId, int level);
    // What follows belongs to no chapter: the page headers name none (a
    // heading without text, which prints nothing).
    void EndChapter();

    // ---- Record tables (one row per record of the layout's list) ----
    int AddTable(CQvSpreadInfo* layout, UINT title, int level, UINT rowLabel, int rowLabelRow, int explanationRow,
                 int flags);
    void AddTableColumn(int tableId, int fieldId, UINT explanation, UINT heading0, UINT heading1, UINT heading2,
                        UINT separator, int decimals, int flags);
    // Writes every registered table, side by side, and forgets them.
    void WriteTables();

    // ---- Record groups (the fields of one record) ----
    int AddGroup(CQvSpreadInfo* layout, UINT title, int level, UINT label, UINT symbol, UINT unit, UINT spacing,
                 int flags);
    void AddGroupField(int groupId, int fieldId, UINT label, UINT symbol, UINT unit, int decimals,
                       void* pointer = nullptr);
    void WriteGroups();

    // The page-layout values as the file took them (after Open).
    bool HasOption(LONG bit) const { return (m_layoutFlags & bit) != 0; }
    // An option switched on or off for what is written next (a report
    // that explains only the last of several tables of one kind).
    void SetOption(LONG bit, bool on) { m_layoutFlags = on ? (m_layoutFlags | bit) : (m_layoutFlags & ~bit); }
    int GetPenWidth() const { return m_penWidth; }
    int GetBodyRegion() const { return m_bodyRegion; }
    int GetBlankLines(int kind) const;

protected:
    void WritePageSetup();
    void WriteFontTable();
    void WritePageHeader();
    void WritePageFooter();
    void WriteCoverPage();
    void WriteContentsRequest();
    // The date and the page number of the header, each once, on the first
    // header line written.
    void WriteStampLines();
    // A rule across the text body in the page pen width.
    void WriteBodyRule();
    // A text of several lines (lines joined by CR LF or LF), the lines
    // ended by new lines but the last.
    void WriteLines(const CString& text);
    // A tab stop one character (of the font) behind the widest of the texts.
    int DefineTabAfterWidest(std::initializer_list<const char*> texts, int fontSlot);
    void WriteLabelAndValue(const char* label, const CString& value, int tab);
    CString CompanyValue(int which) const;
    CString DocumentPath() const;

    // Tables.
    void LayOutTable(CQvTableInfo& table, const CQvTableInfo* previous);
    void LayOutColumn(CQvTableInfo& table, CQvTableColInfo& column, const CQvTableColInfo* previous);
    void WriteTableTitles(const std::vector<CQvTableInfo*>& tables);
    void WriteTableHeadings(const std::vector<CQvTableInfo*>& tables);
    void WriteTableRows(const std::vector<CQvTableInfo*>& tables);
    void WriteExplanations(const CQvTableInfo& table);
    void DeleteTableTabs(const std::vector<CQvTableInfo*>& tables);
    // Titles of tables and groups: a numbered heading or a plain title.
    void WriteTitle(UINT title, int level, bool numbered, int tab, bool first);
    // The cell's text on the highlight colour when its value is above 1.
    void WriteValueCell(CQvDataCell& cell, const CString& text, int tab, int alignment);

    // Groups.
    void LayOutGroup(CQvGroupInfo& group, int startTab, bool anotherFollows, int& nextStart);
    void WriteGroupLines(const std::vector<CQvGroupInfo*>& groups, bool numbersRight);

    // The text of a cell as tables and groups print it.
    static CString CellText(CQvSpreadInfo* layout, int column, int row, int decimals);
    static int FieldTypeOf(CQvSpreadInfo* layout, int column);
    // Decimals of a real field's display format; 0 without any.
    static int FormatDecimals(CQvSpreadInfo* layout, int column);
    static int RowCountOf(const CQvSpreadInfo* layout);

    int m_nextGroupId = 0;
    int m_nextTableId = 0;
    int m_penWidth = -1;
    int m_bodyRegion = 0;
    BOOL m_pageNumberPending = FALSE;
    BOOL m_datePending = FALSE;
    LONG m_layoutFlags = 0; // the six options are its bits 0 to 5
    CWordArray m_blankLines;
    std::vector<std::unique_ptr<CQvGroupInfo>> m_groups;
    std::vector<std::unique_ptr<CQvTableInfo>> m_tables;
    CKjoringRecord* m_pRunRecord = nullptr;

    // A figure held back until it draws.
    struct HeldFigure {
        int width, height, marginX, marginY;
        float offsetX, offsetY, worldWidth, worldHeight;
        int flags;
    };
    std::optional<HeldFigure> m_heldFigure;
    CQvPoint m_heldOffset;
};
