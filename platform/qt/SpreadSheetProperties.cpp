// The grid's properties and methods: the addressed cells, the operations,
// the counts, the fonts and sizes, and the settings the grid only keeps.
#include "platform/qt/SpreadSheetView.h"

#include "platform/qt/QtText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vkalo::qt {
namespace {

// An empty text gives no items at all, while two tabs in a row give an empty item between them:
// "A\t\tB" cuts at 1 and 2 and returns "A", "" and "B". The text after the last tab is the last
// item.
std::vector<CString> SplitAtTabs(const CString& text)
{
    std::vector<CString> items;
    if (text.IsEmpty())
        return items;
    int start = 0;
    for (;;) {
        const int tab = text.Find('\t', start);
        if (tab < 0) {
            items.push_back(text.Mid(start));
            return items;
        }
        items.push_back(text.Mid(start, tab - start));
        start = tab + 1;
    }
}

// Keeps the low 24 bits, so a colour set through a property cannot equal kSpreadUnset: a value of
// -1 becomes 0xFFFFFF and is stored as a real colour.
COLORREF ColourOf(const SpreadValue& value)
{
    return static_cast<COLORREF>(value.number) & 0xFFFFFF;
}

} // namespace

// Items are cut at single separators, and an item without "=" is passed over, so doubled
// separators do no harm. Spaces around the "=" break a setting: "MaxCols = 4" falls into
// "MaxCols", "=" and "4", and none of them sets the count. Keys must match in case, and atol turns
// a value that is not a number into 0.
void SpreadSheetView::Configure(const CString& settings)
{
    // "MaxCols=4 MaxRows=20": the settings of a grid in a dialog template.
    const std::string text = settings.c_str();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find_first_of(" ,;", at);
        const std::string item = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t equals = item.find('=');
        if (equals != std::string::npos) {
            const std::string key = item.substr(0, equals);
            const long value = std::atol(item.c_str() + equals + 1);
            if (key == "MaxCols")
                m_model->SetColumnCount(value);
            else if (key == "MaxRows")
                m_model->SetRowCount(value);
        }
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
}

// Turns the address kept in m_col, m_row, m_col2 and m_row2 into a range; SetCellProperty and
// GetCellProperty both start from it. -1 as the first column or row means all of them. The second
// corner counts in block mode alone, where -1 means up to the last.
SpreadSheetView::Range SpreadSheetView::Addressed() const
{
    Range range;
    const long columns = m_model->ColumnCount();
    const long rows = m_model->RowCount();
    if (m_col == -1) {
        range.allColumns = true;
        range.col1 = 1;
        range.col2 = columns;
    } else {
        range.col1 = m_col;
        // A second column before the first does not swap the two: with m_col 3 and m_col2 2 the
        // range is column 3 alone. Rows follow the same rule below.
        range.col2 = m_blockMode ? (m_col2 == -1 ? columns : std::max(m_col, m_col2)) : m_col;
    }
    // A block from row 0 or 1 down to -1 counts as all rows, so it changes column settings instead
    // of cells one by one. A block from row 2 to -1 does not: it is walked row by row. Columns
    // have no such case; a block of columns 1 to -1 leaves allColumns unset.
    if (m_row == -1 || (m_blockMode && m_row <= 1 && m_row2 == -1)) {
        range.allRows = true;
        // Keeps row 0 in the range when it was addressed, so that SSP_TEXT reaches the column
        // headers as well.
        range.row1 = m_row == 0 ? 0 : 1;
        range.row2 = rows;
    } else {
        range.row1 = m_row;
        range.row2 = m_blockMode ? (m_row2 == -1 ? rows : std::max(m_row, m_row2)) : m_row;
    }
    return range;
}

// Headers are left out here: both loops start at 1 even when the range starts at 0. The ends are
// cut to the model's counts, so an address past the grid applies to nothing.
template <class Apply>
void SpreadSheetView::ForEachCell(const Range& range, Apply apply)
{
    // Every row of the range that exists; for all rows, those the grid holds.
    const long firstColumn = std::max(1L, range.col1);
    const long lastColumn = std::min(range.col2, m_model->ColumnCount());
    if (range.allRows) {
        // HeldRows returns a list of its own, so apply may touch rows of the model while the loop
        // runs.
        for (long row : m_model->HeldRows()) {
            for (long column = firstColumn; column <= lastColumn; ++column)
                apply(column, row);
        }
        return;
    }
    const long firstRow = std::max(1L, range.row1);
    const long lastRow = std::min(range.row2, m_model->RowCount());
    for (long row = firstRow; row <= lastRow; ++row) {
        for (long column = firstColumn; column <= lastColumn; ++column)
            apply(column, row);
    }
}

// Writes one property to the addressed range. With all rows addressed, type, lock and colours go
// to the columns and the cells' own settings are cleared; otherwise they go to each cell, which
// then overrides its column. The caller sets the address first: SSP_COL 2, SSP_ROW 3, then
// SSP_TEXT writes column 2, row 3.
void SpreadSheetView::SetCellProperty(int property, const SpreadValue& value)
{
    const Range range = Addressed();
    // The model answers column 0 and columns past the count with the sheet's settings. Staying
    // within 1 and the count keeps the loops over Column() below from changing the sheet by
    // mistake.
    const long firstColumn = std::max(1L, range.col1);
    const long lastColumn = std::min(range.col2, m_model->ColumnCount());
    switch (property) {
    case SSP_TEXT: {
        // The headers: row 0 and column 0.
        if (range.row1 == 0 || range.col1 == 0) {
            if (range.row1 == 0) {
                for (long column = range.col1 == 0 ? 0 : firstColumn; column <= lastColumn; ++column)
                    PutCellText(column, 0, value.text);
                if (range.col1 == 0 && lastColumn < 1)
                    PutCellText(0, 0, value.text);
            }
            if (range.col1 == 0 && range.row1 >= 1) {
                for (long row = range.row1; row <= std::min(range.row2, m_model->RowCount()); ++row)
                    PutCellText(0, row, value.text);
            }
            // A single cell in row 0 is finished here. With all rows from row 0 on, the code goes
            // on and gives the held rows the text too.
            if (range.row1 == 0 && !range.allRows)
                return;
        }
        // For all rows this writes to the rows held now; a row the model does not hold gets no
        // text and is not created.
        ForEachCell(range, [&](long column, long row) { PutCellText(column, row, value.text); });
        return;
    }
    case SSP_CELLTYPE:
    case SSP_LOCK: {
        const bool type = property == SSP_CELLTYPE;
        if (range.allRows) {
            for (long column = firstColumn; column <= lastColumn; ++column) {
                SpreadColumn& settings = m_model->Column(column);
                if (type)
                    settings.type = value.number;
                else
                    settings.locked = value.number != 0;
            }
            // The sheet's own setting changes as well, since it answers for column 0 and for
            // columns past the count.
            if (range.allColumns) {
                if (type)
                    m_model->Sheet().type = value.number;
                else
                    m_model->Sheet().locked = value.number != 0;
            }
            // Back to -1, so that the column's new setting shows through. FindCell is used instead
            // of TouchCell so that no cells are made just to be cleared; it comes only in a const
            // form, hence the cast.
            ForEachCell(range, [&](long column, long row) {
                if (SpreadCell* cell = const_cast<SpreadCell*>(m_model->FindCell(column, row)))
                    (type ? cell->type : cell->locked) = -1;
            });
        } else {
            // TouchCell makes the rows that are not held yet, so a block over many rows leaves the
            // model holding each of them. A type of -1 hands the cell back to its column; a lock
            // is stored as 0 or 1, so an unlocked cell stays unlocked in a locked column.
            ForEachCell(range, [&](long column, long row) {
                SpreadCell& cell = m_model->TouchCell(column, row);
                if (type)
                    cell.type = static_cast<signed char>(value.number);
                else
                    cell.locked = value.number != 0 ? 1 : 0;
            });
        }
        // The new type or lock may reach the cell being edited, directly or through its column, so
        // an editor that is no longer allowed is closed.
        if (IsEditing() && !IsEditable(m_editCol, m_editRow))
            CloseEditor(true);
        // No CellChanged was sent for the cells above, so the whole view is repainted.
        viewport()->update();
        return;
    }
    case SSP_BACKCOLOUR:
    case SSP_FORECOLOUR: {
        const bool back = property == SSP_BACKCOLOUR;
        const COLORREF colour = ColourOf(value);
        if (range.allRows) {
            for (long column = firstColumn; column <= lastColumn; ++column)
                (back ? m_model->Column(column).back : m_model->Column(column).fore) = colour;
            if (range.allColumns)
                (back ? m_model->Sheet().back : m_model->Sheet().fore) = colour;
            // A cell's own colour would hide the column's new one, so it is unset in every held
            // cell of the range.
            ForEachCell(range, [&](long column, long row) {
                if (SpreadCell* cell = const_cast<SpreadCell*>(m_model->FindCell(column, row)))
                    (back ? cell->back : cell->fore) = kSpreadUnset;
            });
            viewport()->update();
            return;
        }
        ForEachCell(range, [&](long column, long row) {
            SpreadCell& cell = m_model->TouchCell(column, row);
            (back ? cell.back : cell.fore) = colour;
            m_model->CellChanged(column, row);
        });
        return;
    }
    case SSP_COMBOINDEX:
        ForEachCell(range, [&](long column, long row) {
            const SpreadColumn& settings = m_model->Column(column);
            SpreadCell& cell = m_model->TouchCell(column, row);
            const long index = value.number;
            // The index is stored even when the list has no such item, but the text then stays as
            // it was. With the items "A" and "B", index 1 sets the text "B", while index 2 or -1
            // leaves the old text.
            cell.comboIndex = static_cast<short>(index);
            if (index >= 0 && index < static_cast<long>(settings.comboItems.size()))
                cell.text = settings.comboItems[static_cast<std::size_t>(index)];
            m_model->CellChanged(column, row);
        });
        return;
    case SSP_COMBOLIST:
    case SSP_COMBOEDITABLE:
    case SSP_INTEGERMAX:
    case SSP_INTEGERMIN:
        // These settings exist per column, not per cell, so the addressed rows play no part.
        for (long column = firstColumn; column <= lastColumn; ++column) {
            SpreadColumn& settings = m_model->Column(column);
            if (property == SSP_COMBOLIST)
                settings.comboItems = SplitAtTabs(value.text);
            else if (property == SSP_COMBOEDITABLE)
                settings.comboEditable = value.number != 0;
            else if (property == SSP_INTEGERMAX)
                settings.integerMax = value.number;
            else
                settings.integerMin = value.number;
        }
        return;
    default:
        return;
    }
}

// Answers for the first cell of the addressed range; all columns or all rows are read as column 1
// or row 1. Returns 0 for a property that is not a cell's, which sends GetProperty on to
// m_options.
LRESULT SpreadSheetView::GetCellProperty(int property, SpreadValue& value)
{
    const Range range = Addressed();
    const long column = range.allColumns ? 1 : range.col1;
    const long row = range.allRows && range.row1 != 0 ? 1 : range.row1;
    const SpreadColumn& settings = m_model->Column(column);
    switch (property) {
    case SSP_TEXT:
        value.text = CellText(column, row);
        break;
    case SSP_CELLTYPE:
        // With all rows addressed, the column's setting answers even where row 1 has a type of its
        // own. The lock below does the same.
        value.number = range.allRows ? settings.type : m_model->TypeOf(column, row);
        break;
    case SSP_LOCK:
        value.number = (range.allRows ? settings.locked : m_model->IsLocked(column, row)) ? TRUE : FALSE;
        break;
    case SSP_BACKCOLOUR:
        value.number = static_cast<long>(m_model->BackOf(column, row));
        break;
    case SSP_FORECOLOUR:
        value.number = static_cast<long>(m_model->ForeOf(column, row));
        break;
    case SSP_COMBOINDEX:
        // While this cell is open in a combo box, the box's current choice answers instead of the
        // index stored in the model.
        value.number = IsEditing() && m_combo && column == m_editCol && row == m_editRow
                           ? m_combo->currentIndex()
                           : m_model->ComboIndexOf(column, row);
        break;
    case SSP_COMBOCOUNT:
        value.number = static_cast<long>(settings.comboItems.size());
        break;
    case SSP_COMBOEDITABLE:
        value.number = settings.comboEditable ? TRUE : FALSE;
        break;
    case SSP_COMBOITEMTEXT:
        // SSP_COMBOLISTINDEX picks the item beforehand, counted from 0. With an index outside the
        // list the caller's text stays untouched, though the call still returns 1.
        if (m_comboListIndex >= 0 && m_comboListIndex < static_cast<long>(settings.comboItems.size()))
            value.text = settings.comboItems[static_cast<std::size_t>(m_comboListIndex)];
        break;
    case SSP_INTEGERMAX:
        value.number = settings.integerMax;
        break;
    case SSP_INTEGERMIN:
        value.number = settings.integerMin;
        break;
    default:
        return 0;
    }
    value.real = value.number;
    return 1;
}

// Looks in three places in turn: the grid's own state, then the addressed cell, then the values
// SetProperty kept in m_options. A property found in none of them reads as 0, and the result is 1
// in every case.
LRESULT SpreadSheetView::GetProperty(int property, SpreadValue& value)
{
    switch (property) {
    case SSP_ACTIVECOL:
        value.number = m_activeCol;
        break;
    case SSP_ACTIVEROW:
        value.number = m_activeRow;
        break;
    case SSP_BLOCKMODE:
        value.number = m_blockMode ? TRUE : FALSE;
        break;
    case SSP_COL:
        value.number = m_col;
        break;
    case SSP_ROW:
        value.number = m_row;
        break;
    case SSP_COL2:
        value.number = m_col2;
        break;
    case SSP_ROW2:
        value.number = m_row2;
        break;
    case SSP_EDITMODE:
        value.number = IsEditing() ? TRUE : FALSE;
        break;
    case SSP_DECIMALPOINT:
        // Through unsigned char, so a character above 127 does not come out negative where char is
        // signed.
        value.number = static_cast<unsigned char>(m_decimalPoint);
        break;
    case SSP_HEADERCOLOUR:
        value.number = static_cast<long>(m_model->m_headerColour);
        break;
    case SSP_ISBLOCKSELECTED:
        value.number = m_blocks.empty() ? FALSE : TRUE;
        break;
    case SSP_MAXCOLS:
        value.number = m_model->ColumnCount();
        break;
    case SSP_MAXROWS:
        value.number = m_model->RowCount();
        break;
    case SSP_SELBLOCKCOUNT:
        value.number = m_blockCount;
        break;
    case SSP_SELBLOCKINDEX:
        value.number = m_blockIndex;
        break;
    case SSP_AUTOSIZE:
        value.number = m_autoSize;
        break;
    case SSP_SELSTART:
        // Qt's selectionStart gives -1 without a selection, so the cursor position answers then.
        // Without a line edit the answer is 0.
        value.number = m_lineEdit ? (m_lineEdit->hasSelectedText() ? m_lineEdit->selectionStart()
                                                                   : m_lineEdit->cursorPosition())
                                  : 0;
        break;
    case SSP_SELLENGTH:
        value.number = m_lineEdit ? static_cast<long>(m_lineEdit->selectedText().size()) : 0;
        break;
    case SSP_COMBOLISTINDEX:
        value.number = m_comboListIndex;
        break;
    case SSP_FONTNAME:
        value.text = FromQString(font().family());
        break;
    case SSP_FONTSIZE:
        value.real = m_fontSize;
        value.number = static_cast<long>(m_fontSize);
        // Returns early because the common end copies number into real: a size of 8.25 would come
        // back as 8.
        return 1;
    case SSP_FONTBOLD:
        value.number = m_fontBold;
        break;
    case SSP_FONTITALIC:
        value.number = m_fontItalic;
        break;
    case SSP_FONTSTRIKE:
        value.number = m_fontStrike;
        break;
    case SSP_FONTUNDERLINE:
        value.number = m_fontUnderline;
        break;
    case SSP_ENABLED:
        value.number = isEnabled() ? TRUE : FALSE;
        break;
    default:
        if (GetCellProperty(property, value))
            return 1;
        {
            const auto kept = m_options.find(property);
            value.number = kept == m_options.end() ? 0 : kept->second;
        }
        break;
    }
    value.real = value.number;
    return 1;
}

// Some properties change the grid at once, while SSP_COL, SSP_ROW, SSP_COL2, SSP_ROW2 and
// SSP_BLOCKMODE just move the address that later cell properties and some actions use. The address
// is stored unchecked; its users cut it to the grid.
void SpreadSheetView::SetProperty(int property, const SpreadValue& value)
{
    switch (property) {
    case SSP_ACTION:
        switch (value.number) {
        case SSA_ACTIVATECELL:
            // A header or an "all" address (0 or -1) names no cell to activate, so the action does
            // nothing then.
            if (m_col >= 1 && m_row >= 1)
                SetActive(m_col, m_row);
            return;
        case SSA_SELECTBLOCK:
            SelectAddressedBlock();
            return;
        case SSA_CLEARSELECTION:
            ClearBlocks();
            return;
        case SSA_ENUMBLOCKS:
            EnumerateBlocks();
            return;
        case SSA_CLIPBOARDCOPY:
            CopyToClipboard();
            return;
        case SSA_REFRESHROWS:
            RefreshRows();
            return;
        default:
            return;
        }
    case SSP_ACTIVECOL:
        SetActive(value.number, m_activeRow);
        return;
    case SSP_ACTIVEROW:
        SetActive(m_activeCol, value.number);
        return;
    case SSP_BLOCKMODE:
        m_blockMode = value.number != 0;
        return;
    case SSP_COL:
        m_col = value.number;
        return;
    case SSP_ROW:
        m_row = value.number;
        return;
    case SSP_COL2:
        m_col2 = value.number;
        return;
    case SSP_ROW2:
        m_row2 = value.number;
        return;
    case SSP_EDITMODE:
        if (value.number)
            OpenEditor(nullptr, false);
        else
            CloseEditor(true);
        return;
    case SSP_DECIMALPOINT:
        m_decimalPoint = static_cast<char>(value.number);
        return;
    case SSP_HEADERCOLOUR:
        m_model->m_headerColour = ColourOf(value);
        horizontalHeader()->viewport()->update();
        verticalHeader()->viewport()->update();
        return;
    case SSP_MAXCOLS:
        // The editor goes first, while its column is still in the model. The flag m_changingRows
        // is up just while the model changes its count, for columns as well as for rows.
        if (IsEditing() && m_editCol > value.number)
            CloseEditor(false);
        m_changingRows = true;
        m_model->SetColumnCount(value.number);
        m_changingRows = false;
        return;
    case SSP_MAXROWS:
        if (IsEditing() && m_editRow > value.number)
            CloseEditor(false);
        m_changingRows = true;
        m_model->SetRowCount(value.number);
        m_changingRows = false;
        // Drops the blocks whose row lies past the new last row. The count is read back from the
        // model after the change rather than taken from the value asked for.
        m_blocks.erase(std::remove_if(m_blocks.begin(), m_blocks.end(),
                                      [&](const SpreadBlock& block) { return block.row > m_model->RowCount(); }),
                       m_blocks.end());
        viewport()->update();
        return;
    case SSP_SELBLOCKINDEX:
        AddressBlock(value.number);
        return;
    case SSP_AUTOSIZE:
        m_autoSize = value.number;
        if (parentWidget()) {
            // The filter is taken off first, so that changing from 3 to another value stops
            // following the parent. For 3, FollowParent runs at once because the filter sees later
            // events alone.
            parentWidget()->removeEventFilter(this);
            if (m_autoSize == 3) {
                parentWidget()->installEventFilter(this);
                FollowParent();
            }
        }
        return;
    case SSP_COMBOLISTINDEX:
        m_comboListIndex = value.number;
        return;
    case SSP_FONTNAME:
    case SSP_FONTSIZE:
    case SSP_FONTBOLD:
    case SSP_FONTITALIC:
    case SSP_FONTSTRIKE:
    case SSP_FONTUNDERLINE:
        SetFontProperty(property, value);
        return;
    case SSP_ENABLED:
        setEnabled(value.number != 0);
        return;
    case SSP_TEXT:
    case SSP_CELLTYPE:
    case SSP_LOCK:
    case SSP_BACKCOLOUR:
    case SSP_FORECOLOUR:
    case SSP_COMBOINDEX:
    case SSP_COMBOLIST:
    case SSP_COMBOEDITABLE:
    case SSP_INTEGERMAX:
    case SSP_INTEGERMIN:
        SetCellProperty(property, value);
        return;
    default:
        // Settings the grid keeps for whoever asks for them again.
        m_options[property] = value.number;
        return;
    }
}

// Stores one part of the font, then rebuilds the whole font from all the stored parts.
// SSP_FONTUNDERLINE takes the default branch, so a new font property needs a case of its own here.
void SpreadSheetView::SetFontProperty(int property, const SpreadValue& value)
{
    switch (property) {
    case SSP_FONTNAME:
        m_fontName = ToQString(value.text);
        break;
    case SSP_FONTSIZE:
        // A size of 0 or less is ignored and the old one stays, as Qt's setPointSizeF needs a size
        // above 0.
        if (value.real > 0.0)
            m_fontSize = value.real;
        break;
    case SSP_FONTBOLD:
        m_fontBold = value.number != 0;
        break;
    case SSP_FONTITALIC:
        m_fontItalic = value.number != 0;
        break;
    case SSP_FONTSTRIKE:
        m_fontStrike = value.number != 0;
        break;
    default:
        m_fontUnderline = value.number != 0;
        break;
    }
    ApplyFont();
}

// Starts from the widget's present font, so the family stays when no name was set. Column widths
// are kept in pixels and are not worked out again here, even if they were given in characters of
// the old font.
void SpreadSheetView::ApplyFont()
{
    QFont sheet = font();
    if (!m_fontName.isEmpty())
        sheet.setFamily(m_fontName);
    sheet.setPointSizeF(m_fontSize);
    sheet.setBold(m_fontBold);
    sheet.setItalic(m_fontItalic);
    sheet.setStrikeOut(m_fontStrike);
    sheet.setUnderline(m_fontUnderline);
    setFont(sheet);
    horizontalHeader()->setFont(sheet);
    verticalHeader()->setFont(sheet);
    // Rows follow the font, for example 15 pixels of font height give rows of 19, until
    // SSX_SETROWHEIGHT has set a height for all rows. That call leaves its mark in m_options under
    // the negated method number.
    if (!m_options.count(-SSX_SETROWHEIGHT))
        verticalHeader()->setDefaultSectionSize(QFontMetrics(sheet).height() + 4);
    if (m_editor)
        m_editor->setFont(sheet);
    // Comes last, because it measures with the header's font set above.
    WrapHeadersThatFit();
}

// Wrapping is turned on once the header has room for two lines: at a line spacing of 14 pixels it
// must be at least 28 high. Both the font and the height count, so ApplyFont and SSX_SETROWHEIGHT
// call this after changing either.
void SpreadSheetView::WrapHeadersThatFit()
{
    QHeaderView* header = horizontalHeader();
    const bool twoLines = header->height() >= 2 * QFontMetrics(header->font()).lineSpacing();
    // TextWordWrap is not one of Qt's alignment flags, so the combined value has to go through
    // fromInt.
    header->setDefaultAlignment(twoLines ? Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap) : Qt::AlignCenter);
}

namespace {

// The grid's character: the widths the programs give in characters are
// meant for headings and values as wide as that many characters, and the
// letters of a heading ("Mmin i kant", "Ab (mm2/m)") run wider than the
// font's average letter, which counts the narrow ones too: a character is
// 8/6 of the average letter.
double CharacterUnit(const QFontMetricsF& metrics)
{
    // At least one pixel, so that SSX_MAXTEXTCOLWIDTH can divide by it. An average letter of 6
    // pixels gives a unit of 8.
    return std::max(1.0, metrics.averageCharWidth() * 8.0 / 6.0);
}

// A width of no characters hides the column.
int CharactersToPixels(const QFont& font, double characters)
{
    if (characters <= 0.0)
        return 0;
    const QFontMetricsF metrics(font);
    // Adds 6 pixels to the characters themselves: with a unit of 8, a width of 10 gives 10 * 8 + 6
    // = 86 pixels.
    return static_cast<int>(std::lround(characters * CharacterUnit(metrics) + 6.0));
}

} // namespace

// In call.column, 0 means the header and -1 all columns or rows; other numbers count from 1, while
// Qt's sections count from 0. A number past the grid is ignored by the two methods that set sizes.
void SpreadSheetView::CallMethod(int method, SpreadMethodCall& call)
{
    switch (method) {
    case SSX_SETCOLWIDTH: {
        const int pixels = CharactersToPixels(font(), call.value);
        if (call.column == 0) {
            verticalHeader()->setFixedWidth(pixels);
        } else if (call.column == -1) {
            horizontalHeader()->setDefaultSectionSize(pixels);
            // Sets each column as well as the default, so that columns given a width of their own
            // earlier take the new one too.
            for (long column = 1; column <= m_model->ColumnCount(); ++column)
                setColumnWidth(static_cast<int>(column - 1), pixels);
        } else if (call.column >= 1 && call.column <= m_model->ColumnCount()) {
            setColumnWidth(static_cast<int>(call.column - 1), pixels);
        }
        return;
    }
    case SSX_MAXTEXTCOLWIDTH: {
        const QFontMetricsF metrics(font());
        double widest = metrics.horizontalAdvance(ToQString(m_model->Text(call.column, 0)));
        // Measures the header and the rows held now; rows whose texts were not delivered cannot
        // widen the result.
        for (long row : m_model->HeldRows()) {
            widest = std::max(widest, metrics.horizontalAdvance(ToQString(m_model->Text(call.column, row))));
        }
        // The answer is in characters without the 6 pixels that SSX_SETCOLWIDTH adds. A widest
        // text of 80 pixels at a unit of 8 gives 10, and setting that width makes the column 86
        // wide, enough for the text.
        call.result = widest / CharacterUnit(metrics);
        return;
    }
    case SSX_SETROWHEIGHT: {
        // The height comes in points, 72 to the inch: 15 points at 96 dots per inch are 20 pixels.
        // For this method call.column holds the row.
        const int pixels = static_cast<int>(std::lround(call.value * logicalDpiY() / 72.0));
        if (call.column == 0) {
            horizontalHeader()->setFixedHeight(pixels);
            WrapHeadersThatFit();
        } else if (call.column == -1) {
            // Remembered so that ApplyFont does not replace this height with one taken from the
            // font.
            m_options[-SSX_SETROWHEIGHT] = pixels;
            verticalHeader()->setDefaultSectionSize(pixels);
        } else if (call.column >= 1 && call.column <= m_model->RowCount()) {
            verticalHeader()->resizeSection(static_cast<int>(call.column - 1), pixels);
        }
        return;
    }
    default:
        return;
    }
}

} // namespace vkalo::qt
