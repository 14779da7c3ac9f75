// The printer: it replays a print spool file page by page on a printer's
// or a print preview's device context. The spool file holds no page
// breaks of its own, only text, regions, tab stops, fonts, header and
// footer definitions, keep-together and repeated blocks, headings, figures
// and drawing records; the printer flows the text into the regions, breaks
// lines and pages, plays the header, the footer and the repeated table
// heads on every page, numbers the pages, draws each figure's records on a
// drawing surface placed in the text, and at the end of the stream appends
// the table of contents it collected to the spool file itself.
//
// Pages may be asked for in any order: a page behind the last one played
// continues where that one stopped; a page at or before it is reached by
// playing the file again from its start without drawing.
#pragma once

#include "framework/graphics/CQvColPointers.h"
#include "framework/graphics/CQvFontData.h"
#include "framework/graphics/CQvTabData.h"
#include "framework/model/CQvSpoolReader.h"
#include "platform/base/CString.h"

#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class CDC;
class CFile;
class CPrintInfo;
class CQvPrintFile;
class CWaitCursor;

// Page states of the printer.
enum QvPrinterPageState : int {
    PAGE_NOT_STARTED = 0,
    PAGE_BODY = 1,
    PAGE_PLAYING_HEADER = 2,
    PAGE_PLAYING_FOOTER = 3,
    PAGE_MEASURING_HEADER = 4,
    PAGE_MEASURING_FOOTER = 5,
    PAGE_HEADER_DONE = 6,  // header played, or repeated block replayed
    PAGE_FOOTER_DONE = 7,
    PAGE_PASS_DONE = 8,    // a trial or a measurement finished
    PAGE_COMPLETE = 9,
    PAGE_END_OF_STREAM = 10
};

class CQvPrinter : public CObject {
    DECLARE_DYNAMIC(CQvPrinter)
public:
    CQvPrinter();
    ~CQvPrinter() override;
    CQvPrinter(const CQvPrinter&) = delete;
    CQvPrinter& operator=(const CQvPrinter&) = delete;

    // Opens a spool file by its path and checks its header; FALSE (and no
    // file) when either fails.
    BOOL Open(const char* path);
    // Reads the print file's own store (not owned) and remembers the print
    // file, through which the contents are appended; FALSE when the print
    // file has no store or its header is wrong.
    BOOL AttachPrintFile(CQvPrintFile* printFile);

    // The device's metrics and the default line height.
    void BeginPrinting(CDC* dc, CPrintInfo* info);
    // Lays out and draws the page whose number the print information
    // holds; FALSE when the page failed (the run ends) or lies beyond the
    // end of the report.
    BOOL PrintPage(CDC* dc, CPrintInfo* info);
    void EndPrinting(CDC* dc, CPrintInfo* info);

    // 1 while printing may go on; 0 after a failed page.
    BOOL GetContinue() const { return m_continue; }
    // The last page of the report; INT_MAX until the end was played.
    int GetLastPage() const { return m_lastPage; }
    int GetLastPagePlayed() const { return m_lastPlayed; }
    int GetHighestPagePlayed() const { return m_highestPlayed; }
    // How many pages were laid out in all (silently or drawn): what a
    // page asked for costs.
    long GetPagesLaidOut() const { return m_pagesLaidOut; }
    int GetRewindCount() const { return m_rewinds; }

protected:
    struct Band {
        int firstPage = 0;
        int height = 0;
        DWORD position = 0;
    };
    struct WidthSlot {
        int maximum = 0;
        int running = 0;
    };

    // ---- Pages (CQvPrinter.cpp) ----
    bool CheckHeader();
    void SeekToPage(int page);
    void Rewind(int page);
    void ClearLayout();
    // Plays records until one stops; the page state then tells how.
    void PlayUntilStop();
    bool PlayToPageEnd();
    // True when nothing behind the position would print on another page:
    // the records up to the end of the stream only set up the layout (the
    // page definitions included) and no table of contents is still to come.
    bool NothingFollows();
    static bool IsLayoutRecord(int op);
    bool ReadRecord(CQvSpoolRecord& record);
    DWORD Position() const;
    void Seek(DWORD position);
    BOOL PlayRecord(const CQvSpoolRecord& record);

    // ---- Geometry ----
    int ToDeviceX(int tenths) const;
    int ToDeviceY(int tenths) const;
    int PenToDeviceX(int hundredths) const;
    int PenToDeviceY(int hundredths) const;
    int BodyTop() const;
    int BodyBottom() const;
    bool LineFits(const CQvTextColInfo& column) const;
    bool HeightFits(const CQvTextColInfo& column, int height) const;
    bool IsDrawing() const; // output on, no trial, no band measured

    // ---- Regions, fonts and tab stops ----
    void DefineRegion(int id, int left, int width, int base);
    void SelectRegion(int id);
    CQvTextColInfo* ColumnOf(int region);
    CQvFontData* FontOf(int index) const;
    void SelectFont(int index);
    void DefineFont(int index, const LOGFONT& logFont, int size, COLORREF color);
    void DefineTab(int id, int position, int base, int fontIndex, int count, int decimals, bool decimal);
    int TabPosition(int id) const;
    void SetMargin(int side, int value);
    void SetPageFrame(int penWidth, int gapX, int gapY);

    // ---- Text (CQvPrinterText.cpp) ----
    // Starts the page on its first character or drawing.
    bool StartPage();
    bool BeginPageBody();
    bool PlayText(const CString& text, bool fromRun, std::size_t first = 0);
    bool PlayChar(unsigned char ch, bool fromRun);
    bool AddPrintable(unsigned char ch, bool fromRun);
    bool WrapLine();
    bool NewLine(bool withOutput);
    bool OutputLine(int count, int x);
    bool OutputPending();
    void DrawRuns(const CQvTextColInfo& column, int count, int x, int baseline);
    bool PrintAtTab(const char* text, int tab, int alignment);
    // The text as it fits between the anchor and the column's right edge:
    // a left-aligned text cut and ending in an ellipsis; a right-aligned or
    // centred one (a number) whole, where its stop puts it.
    CString FitTextToColumn(const CString& text, int anchor, int alignment) const;
    bool PageBreak(int flag);
    int WidthOf(const char* text, int fontIndex) const;
    void MeasureText(int slot, int fontIndex, const char* text, int value, int flags);
    void MeasureTabSpan(int slot, int fontIndex, int tabA, int tabB, int value, int flags);
    int ConvertMeasure(int value, int flags, int fontIndex) const;
    bool PrintPageNumber();
    bool DrawRule(int leftEnd, int rightEnd, int penWidth);
    void DrawFrame(int left, int top, int right, int bottom, int penWidth);

    // ---- Page structure (CQvPrinterBands.cpp) ----
    void ChooseBands(int page);
    bool DefineBand(bool header);
    bool PlayBand(bool header);
    // The pending lines of every band column, at the end of a band.
    bool OutputBandLines();
    bool ReplayRepeatBlock();
    bool TryKeepTogether(int mode, int count);
    bool PlayHeading(const CQvSpoolRecord& record, DWORD recordStart);
    bool OpenContents(const CQvSpoolRecord& record);
    void AddContentsLine(const CString& number, const CString& text);
    bool AppendContents(DWORD endPosition);
    void CloseContents();
    // A table of contents is collected and not yet in the spool file.
    bool ContentsPending() const;
    bool EndOfStream(DWORD recordStart);

    // ---- Figures (CQvPrinterFigures.cpp) ----
    bool BeginFigure(const CQvSpoolRecord& record);
    bool EndFigure();
    bool PlayDrawing(const CQvSpoolRecord& record);
    void MoveFigureClearOfText(CQvTextColInfo& column);

    // The file.
    CFile* m_file = nullptr;
    std::unique_ptr<CFile> m_ownFile;
    CQvPrintFile* m_printFile = nullptr;
    std::unique_ptr<CQvSpoolReader> m_reader;
    BYTE m_header[20] = {};
    char m_decimalChar = '.';
    DWORD m_recordStart = 0; // where the record being played begins
    // Records to play first on the next page: what a page break cut off.
    std::deque<CQvSpoolRecord> m_carried;

    // The device.
    CDC* m_dc = nullptr;
    CPrintInfo* m_info = nullptr;
    int m_paperWidthMm = 210;
    int m_paperHeightMm = 297;
    int m_printWidth = 0;
    int m_printHeight = 0;
    int m_dpiX = 300;
    int m_dpiY = 300;
    int m_borderLeft = 0;
    int m_borderTop = 0;
    int m_borderRight = 0;
    int m_borderBottom = 0;
    int m_defaultLineHeight = 0;

    // The layout.
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginTop = 0;
    int m_marginBottom = 0;
    bool m_frameOn = false;
    int m_framePen = 10;
    int m_frameGapX = 0;
    int m_frameGapY = 0;
    int m_pageState = PAGE_NOT_STARTED;
    int m_variant = 0;
    int m_pageCounter = 1;
    int m_highestPlayed = 0;
    int m_lastPage = INT_MAX;
    int m_lastPlayed = 0;
    int m_targetPage = 0;
    int m_firstPageNumber = 1;
    bool m_output = true;
    BOOL m_continue = TRUE;
    int m_region = -1;
    CQvTextColInfo* m_column = nullptr;
    CString m_pageNumberText;
    COLORREF m_textBackground = RGB(255, 255, 255);
    WidthSlot m_slots[3];
    std::map<int, std::unique_ptr<CQvFontData>> m_fonts;
    std::map<int, std::unique_ptr<CQvColPointers>> m_regions;
    std::map<int, std::unique_ptr<CQvTabData>> m_tabs;
    std::unique_ptr<CWaitCursor> m_waitCursor;

    // Page structure.
    std::vector<Band> m_headerBands;
    std::vector<Band> m_footerBands;
    int m_headerBand = -1; // index of the band of the page laid out
    int m_footerBand = -1;
    DWORD m_repeatPosition = 0;
    int m_repeatPage = 0;
    bool m_replaying = false;
    int m_keepMode = 0;
    int m_keepCount = 0;
    int m_keepLines = 0;
    bool m_trial = false;
    bool m_headingsBreak = false;
    DWORD m_restartPosition = 0;
    CString m_headingText;
    CString m_contentsTitle;
    int m_contentsTitleFont = 0;
    int m_contentsTopFont = 0;
    int m_contentsOtherFont = 0;
    int m_contentsRegion = 0;
    std::unique_ptr<CFile> m_contentsFile;
    CString m_contentsPath;

    // Figures whose surfaces are deleted at the next page start, when a
    // figure's end comes on another page.
    long m_pagesLaidOut = 0;
    int m_rewinds = 0;
};
