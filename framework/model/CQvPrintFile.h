// The print spool file: a drawing surface that records every call, with
// the text, layout, heading and page-setup instructions of a report, as a
// stream of opcode records that the printer replays page by page.
//
// The stream: a 20-byte header (file mark 19940930, format word 500, the
// contents flag, the time of writing, the writer's decimal separator), then
// records of an int32 opcode and its fields, little-endian, without length
// or padding. A text run (op 1) is raw characters ended by one 0 byte.
#pragma once

#include <initializer_list>

#include "framework/model/CQvDrawing.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CArray.h"
#include "platform/base/CString.h"

class CFile;

// Mode flags of Open.
constexpr int SPOOL_IN_MEMORY = 0x01;
constexpr int SPOOL_DELETE_WHEN_DONE = 0x02;

class CQvPrintFile : public CQvDrawing {
    DECLARE_DYNAMIC(CQvPrintFile)
public:
    // Reads the storage mode of the spool store from the user settings.
    CQvPrintFile();
    // Ends the stream when still open; deletes the spool file when asked.
    ~CQvPrintFile() override;

    // ---- The drawing surface, recorded ----
    void BeginFigure(int width, int height, int marginX, int marginY, float offsetX, float offsetY, float worldWidth,
                     float worldHeight, int flags) override;
    void EndFigure() override;
    // Estimated from the figure's placement and the printer's label font.
    float TextModelLength(const char* text) override;
    float TextModelHeight() override;
    QV_DRAWING_PRIMITIVES(, override)
    void SetTickSize(int size) override;
    void SetArrowSize(int size) override;

    // ---- Hooks of the report writers ----
    virtual void PrintPageDecorations();
    virtual void WriteLastPage();
    virtual void FlushPendingFigure();
    // Creates the spool store (a disk file at the path or a temporary one,
    // or memory, by the storage mode and the mode flags), writes the header
    // and the page decorations. FALSE when the disk file can not be made.
    virtual BOOL Open(const char* path, int flags);

    // ---- Writers of the report instructions ----
    int DefineRegion(int left, int width, int base);
    int DefineTab(int position, int base, int fontSlot, int count);
    int DefineDecimalTab(int position, int base, int fontSlot, int count, int decimals);
    void DeleteTab(int tab);
    int DefineFont(const LOGFONT* font, int size, COLORREF color);
    void WriteContents(const char* title, int titleFont, int topLevelFont, int otherFont, int layout);
    // From here on headings are numbered.
    void SetChapterPageBreak(int flag);
    void SetMargin(int side, int width);
    void SetFirstPageNumber(int number);
    void SetPageNumberPrefix(const char* text);
    void SelectLayout(int region);
    void SetAlignment(int alignment);
    void SelectFont(int fontSlot);
    void WriteMark();
    void WriteEndOfRepeat();
    void ClearMark();
    void BeginPageHeader();
    void EndPageHeader();
    void BeginPageFooter();
    void EndPageFooter();
    void BeginKeepTogether(int mode, int lineCount);
    void EndKeepTogether();
    void NewLines(int count);
    void NewPage();
    void WriteComment(const char* text);
    void WritePageNumber();
    void WriteHeadingRecord(const char* text, int level, int tab, int alignment);
    void WriteHeadingRecordId(UINT textId, int level, int tab, int alignment);
    void WriteHeadingAtTab(int tab, int alignment);
    void WriteText(const char* text);
    void WriteChar(char ch);
    void WriteTextId(UINT textId);
    void WriteCell(const char* text, int tab, int alignment);
    void WriteCellId(UINT textId, int tab, int alignment);
    void WriteCellInt(int value, const char* format, int tab, int alignment);
    void ResetWidthSlot(int slot);
    void MeasureText(int slot, int fontSlot, const char* text, int value, int flags);
    void MeasureTextId(int slot, int fontSlot, UINT textId, int value, int flags);
    void MeasureTabSpan(int slot, int fontSlot, int tabA, int tabB, int value, int flags);
    int WriteRule(int leftEnd, int rightEnd, int penWidth, int zero);
    void SetPageFrame(int penWidth, int horizontalGap, int verticalGap);
    // Ends the stream (op 0) and positions the store at its start.
    void WriteEnd();

    // ---- Record building ----
    void WriteOpcode(QvSpoolOp op);
    void WriteString(const char* text);
    void WritePoints(const CQvPoint* points, int count);
    void WriteHeader();
    void DeleteSpoolFile();

    int GetNextTabId() const { return m_nextTabId; }
    void SetNextTabId(int id) { m_nextTabId = id; }
    CFile* GetFile() const { return m_store; }
    const CString& GetPath() const { return m_path; }
    BOOL IsClosed() const { return m_closed; }
    int GetModeFlags() const { return m_modeFlags; }
    int GetStorageMode() const { return m_storageMode; }
    int GetBlockSize() const { return m_blockSize; }

    // The maker of the growable memory store (a shared memory file when
    // none is set).
    using LargeStoreMaker = CFile* (*)(UINT growBytes);
    static void SetLargeStoreMaker(LargeStoreMaker maker);

protected:
    void WriteInt(int value);
    void WriteFloat(float value);
    // A drawing record of coordinates: the opcode after the pending figure,
    // then the values as floats.
    void WriteShape(QvSpoolOp op, std::initializer_list<float> values);
    void WriteByte(BYTE value);
    void WriteBytes(const void* data, UINT count);
    CString HeadingNumber(int level);

    int m_modeFlags = 0;
    int m_nextRegionId = 0;
    int m_nextTabId = 0;
    int m_nextFontIndex = 0;
    int m_nextRuleId = 0;
    QvSpoolOp m_lastOpcode = SPOOL_END;
    BOOL m_closed = FALSE;
    BOOL m_headingNumbering = FALSE;
    CFile* m_store = nullptr;
    CString m_path;
    CWordArray m_headingCounters;

private:
    // Model units per tenth of a millimetre of the figure begun; 0 outside
    // a figure or when the figure's width is the text column's.
    float m_figureScale = 0.0f;
    // Model units per tenth of a millimetre up the figure begun; 0 none.
    float m_figureScaleY = 0.0f;
    int m_storageMode = 0;
    int m_blockSize = 1024;
};
