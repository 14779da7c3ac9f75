// The printer's page structure: the page header and footer bands, the
// table heads repeated on every page, keep-together blocks tried before
// they are laid out, headings that start pages, and the table of contents
// collected while the pages are laid out and appended to the spool file
// at its end.
#include "framework/graphics/CQvPrinter.h"

#include "framework/model/CQvPrintFile.h"
#include "framework/model/QvHelpers.h"
#include "framework/model/QvMessageHelpers.h"
#include "framework/model/ReportStrings.h"
#include "framework/model/QvSpoolOps.h"
#include "platform/base/CException.h"
#include "platform/base/CFile.h"
#include "platform/base/CFileException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/window/CPrintInfo.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte offset, inside the 20-byte spool header, of the int that is 0 until the table of contents
// has been appended and 1 afterwards. It is copied with memcpy because the header is a plain byte
// array.
constexpr int kContentsFlagOffset = 8;

// An entry of the table of contents: number, text and page, as the
// contents file keeps them (separated by tab characters).
struct ContentsEntry {
    CString number;
    CString text;
    // Stays text as read back from the contents file; empty when the line holds fewer than two tab
    // characters.
    CString page;
};

// "3." is a top-level number; "3.1" and "3" are not.
bool IsTopLevel(const CString& number)
{
    // Find gives the first stop, so only a number whose single stop ends it counts: "3." has its
    // stop at 1 and length 2, while "3.1." has its first stop at 1 but length 4. An empty number
    // gives -1 and is not top-level.
    const int stop = number.Find('.');
    return stop >= 0 && stop == number.GetLength() - 1;
}

} // namespace

// ---- Bands ----

void CQvPrinter::ChooseBands(int page)
{
    // The last matching band in definition order wins, so a later definition replaces an earlier
    // one from its own page on. With bands from pages 1 and 4, page 3 gets index 0 and page 4
    // index 1; -1 means the page has no band.
    auto choose = [page](const std::vector<Band>& bands) {
        int chosen = -1;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (bands[i].firstPage <= page)
                chosen = static_cast<int>(i);
        }
        return chosen;
    };
    m_headerBand = choose(m_headerBands);
    m_footerBand = choose(m_footerBands);
}

// Measures a band by playing its records once in a measuring state, then puts the layout back as
// it was. The stream position is deliberately not put back: the body continues behind the band's
// records.
bool CQvPrinter::DefineBand(bool header)
{
    if (m_pageState != PAGE_NOT_STARTED && m_pageState != PAGE_BODY)
        return true;
    const int savedState = m_pageState;
    const int savedVariant = m_variant;
    const int savedRegion = m_region;
    CQvTextColInfo* savedColumn = m_column;
    const DWORD savedRepeat = m_repeatPosition;
    const int savedRepeatPage = m_repeatPage;
    const DWORD savedRestart = m_restartPosition;
    const CString savedHeading = m_headingText;
    WidthSlot savedSlots[3];
    std::copy(std::begin(m_slots), std::end(m_slots), savedSlots);

    m_pageState = header ? PAGE_MEASURING_HEADER : PAGE_MEASURING_FOOTER;
    // Variant 2 gives the band its own column in each region, so the body's columns keep their
    // positions. m_column points into a variant and must be fetched again after the switch.
    m_variant = 2;
    m_column = ColumnOf(m_region);
    // Taken behind the definition record, at the band's first own record; PlayBand seeks here on
    // every page that uses the band.
    const DWORD position = Position();
    PlayUntilStop();
    const bool measured = m_pageState == PAGE_PASS_DONE;
    // The band is as high as its lowest-reaching column: regions ending at 120 and 300 give 300.
    // Regions the band never used have no variant 2 and don't count.
    int height = 0;
    for (auto& [id, region] : m_regions) {
        if (region->HasVariant(2))
            height = std::max(height, region->Column(2)->m_y);
        region->DropVariant(2);
    }
    // A definition met again in a keep-together trial is laid out once.
    if (measured && !m_trial)
        (header ? m_headerBands : m_footerBands).push_back(Band{m_pageCounter, height, position});

    // The saved column pointer is still good here, since only variant 2 columns were dropped.
    m_pageState = savedState;
    m_variant = savedVariant;
    m_region = savedRegion;
    m_column = savedColumn;
    m_repeatPosition = savedRepeat;
    m_repeatPage = savedRepeatPage;
    m_restartPosition = savedRestart;
    m_headingText = savedHeading;
    std::copy(std::begin(savedSlots), std::end(savedSlots), m_slots);
    return measured;
}

// Plays the chosen band at its stored position and returns to where the body was reading. No band
// for this page counts as success; false means the records stopped before the band's proper end.
bool CQvPrinter::PlayBand(bool header)
{
    const int index = header ? m_headerBand : m_footerBand;
    if (index < 0)
        return true;
    const Band band = (header ? m_headerBands : m_footerBands)[static_cast<std::size_t>(index)];
    const int savedState = m_pageState;
    const int savedVariant = m_variant;
    const int savedRegion = m_region;
    CQvTextColInfo* savedColumn = m_column;
    const DWORD back = Position();

    m_pageState = header ? PAGE_PLAYING_HEADER : PAGE_PLAYING_FOOTER;
    m_variant = 2;
    m_column = ColumnOf(m_region);
    Seek(band.position);
    PlayUntilStop();
    const bool played = m_pageState == (header ? PAGE_HEADER_DONE : PAGE_FOOTER_DONE);
    // Dropped even after a failure, so that the next band starts on fresh columns instead of
    // continuing below this one.
    for (auto& [id, region] : m_regions)
        region->DropVariant(2);

    m_pageState = savedState;
    m_variant = savedVariant;
    m_region = savedRegion;
    m_column = savedColumn;
    Seek(back);
    return played;
}

bool CQvPrinter::OutputBandLines()
{
    for (auto& [id, region] : m_regions) {
        if (!region->HasVariant(2))
            continue;
        CQvTextColInfo* column = region->Column(2);
        if (column->IsLineEmpty())
            continue;
        // OutputLine takes no column argument, so the band's column stands in as the current one
        // for the call. The result is kept until m_column is restored, so a failure leaves the
        // pointer right too.
        CQvTextColInfo* current = m_column;
        m_column = column;
        const bool ok = OutputLine(column->LineLength(), column->LineX());
        column->ClearLine();
        m_column = current;
        if (!ok)
            return false;
    }
    return true;
}

// ---- Repeated blocks ----

bool CQvPrinter::ReplayRepeatBlock()
{
    // Nothing to replay when no block is set (position 0 is the file header, never a block), when
    // reading has not got beyond the block's position, or when the page is not later than
    // m_repeatPage. With m_repeatPage at 2, replays start on page 3.
    if (!m_repeatPosition || Position() <= m_repeatPosition || m_pageCounter <= m_repeatPage)
        return true;
    const DWORD back = Position();
    const int region = m_region;
    // The block may select other regions and fonts. The font is remembered with its slot and set
    // again only after SelectRegion has made the old region's column current.
    const int fontSlot = m_column ? m_column->m_fontSlot : 0;
    CQvFontData* font = m_column ? m_column->m_font : nullptr;
    const int state = m_pageState;

    Seek(m_repeatPosition);
    m_replaying = true;
    PlayUntilStop();
    const bool replayed = m_pageState == PAGE_HEADER_DONE;
    m_replaying = false;

    Seek(back);
    SelectRegion(region);
    if (m_column)
        m_column->SetFont(fontSlot, font);
    m_pageState = state;
    return replayed;
}

// ---- Keep-together blocks ----

bool CQvPrinter::TryKeepTogether(int mode, int count)
{
    if (m_trial || m_pageState == PAGE_NOT_STARTED || mode == 0)
        return true; // at the top of a page the block is not tried
    m_keepMode = mode;
    m_keepCount = std::max(0, count);
    m_keepLines = 0;
    const DWORD behind = Position();

    const int savedState = m_pageState;
    const int savedVariant = m_variant;
    const int savedCounter = m_pageCounter;
    const int savedRegion = m_region;
    const DWORD savedRepeat = m_repeatPosition;
    const int savedRepeatPage = m_repeatPage;
    const DWORD savedRestart = m_restartPosition;
    CQvTextColInfo* savedColumn = m_column;
    const int savedHeader = m_headerBand;
    const int savedFooter = m_footerBand;
    const CString savedHeading = m_headingText;
    WidthSlot savedSlots[3];
    std::copy(std::begin(m_slots), std::end(m_slots), savedSlots);

    // The trial runs on variant 1, and dropping that variant afterwards discards everything it
    // placed. Page counter, bands, repeat block and heading are restored as well, because playing
    // ahead may change them.
    for (auto& [id, region] : m_regions)
        region->SaveColumn();
    m_variant = 1;
    m_column = ColumnOf(m_region);
    m_trial = true;
    PlayUntilStop();
    const bool ended = m_pageState == PAGE_PASS_DONE;
    m_trial = false;
    // Read before the keep fields are zeroed below.
    const int lines = m_keepLines;

    for (auto& [id, region] : m_regions)
        region->DropVariant(1);
    m_pageState = savedState;
    m_variant = savedVariant;
    m_pageCounter = savedCounter;
    m_region = savedRegion;
    m_repeatPosition = savedRepeat;
    m_repeatPage = savedRepeatPage;
    m_restartPosition = savedRestart;
    m_column = savedColumn;
    m_headerBand = savedHeader;
    m_footerBand = savedFooter;
    m_headingText = savedHeading;
    std::copy(std::begin(savedSlots), std::end(savedSlots), m_slots);
    Seek(behind);
    m_keepMode = m_keepCount = m_keepLines = 0;

    if (!ended)
        return false; // the trial failed: so does the page
    // With a count, that many lines must have been placed: 2 lines for a count of 3 moves the
    // block to the next page. Without one, the whole block must fit, which the trial reports as
    // -1.
    const bool fits = count > 0 ? lines >= count : lines == -1;
    if (fits)
        return true;
    return PageBreak(1); // the block starts the next page
}

// ---- Headings ----

bool CQvPrinter::PlayHeading(const CQvSpoolRecord& record, DWORD recordStart)
{
    const CString number = record.Text(0) ? record.Text(0) : "";
    const CString text = record.Text(1) ? record.Text(1) : "";
    const int level = record.Int(2);
    if (number.IsEmpty() && text.IsEmpty()) {
        m_headingText.Empty();
        return true;
    }
    m_headingText = number.IsEmpty() ? text : number + "  " + text;
    // A set m_restartPosition means this heading already caused its break and is now being played
    // again; without that test it would break again on every page. A page still without output
    // needs no break either.
    if (m_headingsBreak && level == 0 && !m_restartPosition && m_pageState == PAGE_BODY) {
        // The chapter starts the next page, which begins with this record.
        m_restartPosition = recordStart;
        if (!PageBreak(1))
            return false;
    }
    m_restartPosition = 0;
    if (!PrintAtTab(m_headingText, record.Int(3), record.Int(4)))
        return false;
    // Each heading must be collected once, although trials, measurements and rewinds play it
    // again. If page 5 is the highest played and the file is replayed up to page 6, only the
    // headings on page 6 are added.
    const bool measuring = m_pageState == PAGE_MEASURING_HEADER || m_pageState == PAGE_MEASURING_FOOTER;
    if (!m_trial && !measuring && m_pageCounter > m_highestPlayed)
        AddContentsLine(number, text);
    return true;
}

// ---- Table of contents ----

bool CQvPrinter::OpenContents(const CQvSpoolRecord& record)
{
    int appended = 0;
    std::memcpy(&appended, m_header + kContentsFlagOffset, 4);
    // A rewind meets this record again: the lines collected so far are kept, and a spool file that
    // already contains its table of contents collects nothing.
    if (appended || m_contentsFile)
        return true;
    m_contentsTitle = record.Text(0) ? record.Text(0) : "";
    m_contentsTitleFont = record.Int(1);
    m_contentsTopFont = record.Int(2);
    m_contentsOtherFont = record.Int(3);
    m_contentsRegion = record.Int(4);
    auto file = std::make_unique<CFile>();
    CFileException error;
    if (!MakeTempFileName(m_contentsPath) ||
        !file->Open(m_contentsPath, CFile::modeCreate | CFile::modeReadWrite, &error)) {
        CString message;
        message.Format(LoadStringText(IDS_QV_CANNOT_OPEN_FILE), static_cast<LPCTSTR>(m_contentsPath));
        if (message.GetLength() > 255)
            message = message.Left(255);
        AfxMessageBox(message, MB_ICONERROR | MB_OK);
        if (!m_contentsPath.IsEmpty()) {
            try {
                CFile::Remove(m_contentsPath);
            } catch (CFileException&) {
            }
        }
        m_contentsPath.Empty();
        return false;
    }
    // Handed over only once the open has succeeded, so a non-null m_contentsFile always means an
    // open file; the other contents methods rely on that.
    m_contentsFile = std::move(file);
    return true;
}

void CQvPrinter::AddContentsLine(const CString& number, const CString& text)
{
    if (!m_contentsFile)
        return;
    // The page is stored as it prints, not as counted: a first page number of 3 on the fourth page
    // gives 6.
    CString line;
    line.Format("%s\t%s\t%d\n", static_cast<LPCTSTR>(number), static_cast<LPCTSTR>(text),
                m_firstPageNumber + m_pageCounter - 1);
    m_contentsFile->SeekToEnd();
    m_contentsFile->Write(static_cast<LPCTSTR>(line), static_cast<UINT>(line.GetLength()));
}

void CQvPrinter::CloseContents()
{
    if (!m_contentsFile)
        return;
    try {
        m_contentsFile->Close();
        CFile::Remove(m_contentsPath);
    } catch (CException&) {
        // A temporary file that does not go away is left behind.
    }
    m_contentsFile.reset();
    m_contentsPath.Empty();
}

// Writes the collected headings into the spool file as ordinary records, starting where the end
// record began, so that they replace it and play as further pages. Needs both m_contentsFile and
// m_printFile, which ContentsPending checks.
bool CQvPrinter::AppendContents(DWORD endPosition)
{
    std::vector<ContentsEntry> entries;
    try {
        const DWORD length = m_contentsFile->GetLength();
        std::string bytes(length, '\0');
        m_contentsFile->SeekToBegin();
        if (length > 0 && m_contentsFile->Read(bytes.data(), length) != length)
            return false;
        std::size_t from = 0;
        while (from < bytes.size()) {
            std::size_t end = bytes.find('\n', from);
            if (end == std::string::npos)
                end = bytes.size();
            const CString line(bytes.substr(from, end - from).c_str());
            from = end + 1;
            ContentsEntry entry;
            // Splitting at the first and last tab lets the heading text contain tabs itself: "3.",
            // "A", "B", "12" joined by tabs gives number "3.", text "A", tab, "B", and page "12".
            const int first = line.Find('\t');
            const int last = line.ReverseFind('\t');
            if (first < 0) {
                entry.text = line;
            } else {
                entry.number = line.Left(first);
                entry.text = last > first ? line.Mid(first + 1, last - first - 1) : line.Mid(first + 1);
                entry.page = last > first ? line.Mid(last + 1) : CString();
            }
            entries.push_back(entry);
        }

        CQvPrintFile& file = *m_printFile;
        Seek(endPosition);
        // The contents start a page of their own; a page a break opened
        // with nothing on it yet is theirs. The break comes before the new
        // numbering, so that the last page's footer keeps its own number.
        const bool started = m_pageState != PAGE_NOT_STARTED;
        if (started)
            file.NewPage();
        // The contents belong to no chapter of the body: their pages' header
        // and footer show no chapter heading. Cleared after the break, so
        // that the body's last page keeps its own.
        file.WriteHeadingRecord(nullptr, -1, -1, 0);
        // If the body ends on page 12, the contents begin on 13 and the first page number becomes
        // 2 - 13 = -11; page 13 then prints as -11 + 13 - 1 = 1.
        const int firstPage = started ? m_pageCounter + 1 : m_pageCounter;
        file.SetPageNumberPrefix(m_pageNumberText + "i-");
        // Kept in the file as well, so that every later pass numbers the
        // contents pages from 1 too.
        file.SetFirstPageNumber(2 - firstPage);
        file.SelectLayout(m_contentsRegion);
        file.SelectFont(m_contentsTitleFont);
        file.WriteText(m_contentsTitle);
        file.NewLines(2);
        file.ResetWidthSlot(0);
        // All numbers are measured before the tab is defined and any entry is written, each in the
        // font it will be printed in.
        for (const ContentsEntry& entry : entries) {
            if (!entry.number.IsEmpty())
                file.MeasureText(0, IsTopLevel(entry.number) ? m_contentsTopFont : m_contentsOtherFont, entry.number,
                                 2, 5);
        }
        const int tab = file.DefineTab(-19, -5, 0, 0);
        bool first = true;
        for (const ContentsEntry& entry : entries) {
            const bool top = IsTopLevel(entry.number);
            // Sets a blank line before each top-level entry except at the head of the list.
            if (top && !first)
                file.NewLines(1);
            first = false;
            file.SelectFont(top ? m_contentsTopFont : m_contentsOtherFont);
            file.SetAlignment(0);
            file.WriteText(entry.number);
            file.WriteCell(entry.text, tab, 0);
            file.SelectFont(m_contentsOtherFont);
            file.SetAlignment(1);
            file.WriteText(entry.page);
            file.NewLines(1);
        }
        file.SetAlignment(0);
        file.WriteOpcode(SPOOL_END);
        CloseContents();
        const int appended = 1;
        std::memcpy(m_header + kContentsFlagOffset, &appended, 4);
        // The flag goes into the file's header too, so a later opening of the file knows the
        // contents are there. The position then returns to the first appended record, where
        // playing continues.
        Seek(0);
        m_file->Write(m_header, sizeof m_header);
        Seek(endPosition);
        return true;
    } catch (CException&) {
        return false;
    }
}

bool CQvPrinter::ContentsPending() const
{
    int appended = 0;
    std::memcpy(&appended, m_header + kContentsFlagOffset, 4);
    return m_contentsFile && m_printFile && !appended;
}

bool CQvPrinter::EndOfStream(DWORD recordStart)
{
    // AppendContents stands last so that it runs only when contents are pending outside trials and
    // bands. If it fails, the report ends here without them.
    if (ContentsPending() && !m_trial && m_pageState <= PAGE_BODY && AppendContents(recordStart))
        return true; // the contents follow as the last pages
    if (m_trial) {
        // Reaching the end during a trial means the block fits, so the line count is set to the
        // value TryKeepTogether accepts.
        m_keepLines = m_keepCount > 0 ? m_keepCount : -1;
        m_pageState = PAGE_PASS_DONE;
        return false;
    }
    if (m_pageState == PAGE_MEASURING_HEADER || m_pageState == PAGE_MEASURING_FOOTER)
        return false;
    if (m_pageState == PAGE_BODY) {
        // Every region may still hold an unfinished line; these go out before the footer is
        // played.
        for (auto& [id, region] : m_regions) {
            CQvTextColInfo* current = m_column;
            m_column = region->Column(m_variant);
            const bool ok = OutputPending();
            m_column = current;
            if (!ok)
                return false;
        }
        if (!PlayBand(false))
            return false;
    }
    // A page that a break opened and nothing printed on is no page: the
    // report ends with the one before.
    const bool empty = m_pageState == PAGE_NOT_STARTED && m_pageCounter > 1;
    m_pageState = PAGE_END_OF_STREAM;
    if (!empty)
        ++m_pagesLaidOut;
    // A break that opened page 8 with nothing printed on it gives a last page of 7. An empty
    // report still counts as one page.
    m_lastPage = empty ? m_pageCounter - 1 : m_pageCounter;
    if (m_info)
        m_info->SetMaxPage(static_cast<UINT>(m_lastPage));
    return false;
}
