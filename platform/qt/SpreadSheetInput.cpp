// The grid's keys, mouse and cell editor. Every key goes first to the
// key-down event, every typed character to the key-press event, either of
// which may swallow it; a move of the active cell asks the cell-leave
// event, which may keep the cell.
#include "platform/qt/SpreadSheetView.h"

#include "platform/base/StandardIds.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <climits>
#include <cstdlib>
#include <utility>

namespace vkalo::qt {
namespace {

// The shift state of the key-down event: 1 Shift, 2 Control, 4 Alt.
long ShiftState(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift and Control together give 3, all three keys give 7.
    long state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

// The typed character as a Windows-1252 byte; 0 for none.
unsigned TypedCharacter(const QKeyEvent* event)
{
    // Only the first character counts. Control codes below 0x20 and the delete code 0x7F are
    // turned away, so Return, Tab, Escape and Backspace raise no key-press event.
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return 0;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    // The cast through unsigned char keeps bytes from 0x80 up positive: byte 0xE9 comes back as
    // 233 and not as a negative number widened to a huge one.
    const CString bytes = FromQString(text.left(1));
    return bytes.IsEmpty() ? 0 : static_cast<unsigned char>(bytes.GetAt(0));
}

// An integer cell takes digits, and a minus sign first.
bool IntegerCharacter(unsigned ch, int caret)
{
    return (ch >= '0' && ch <= '9') || (ch == '-' && caret == 0);
}

bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

// The grid's own clipboard command of a key; 0 for none.
UINT ClipboardCommand(const QKeyEvent* event)
{
    // Other modifier bits, such as the keypad's, are masked off first, because the cases below
    // compare for an exact match. Control+Shift+C is therefore no copy command.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_C:
        return modifiers == Qt::ControlModifier ? ID_EDIT_COPY : 0;
    case Qt::Key_X:
        return modifiers == Qt::ControlModifier ? ID_EDIT_CUT : 0;
    case Qt::Key_V:
        return modifiers == Qt::ControlModifier ? ID_EDIT_PASTE : 0;
    case Qt::Key_Insert:
        return modifiers == Qt::ControlModifier ? ID_EDIT_COPY : modifiers == Qt::ShiftModifier ? ID_EDIT_PASTE : 0;
    case Qt::Key_Delete:
        return modifiers == Qt::ShiftModifier ? ID_EDIT_CUT : 0;
    default:
        return 0;
    }
}

} // namespace

// Works out where a key leads from the active cell without moving anything. True with advance set
// means the key leaves the grid; true without it means column and row name a different cell; false
// means there is nowhere to go or the key is no navigation key.
bool SpreadSheetView::KeyTarget(int key, Qt::KeyboardModifiers modifiers, long& column, long& row,
                                bool& advance) const
{
    const long columns = m_model->ColumnCount();
    const long rows = m_model->RowCount();
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    column = m_activeCol;
    row = m_activeRow;
    advance = false;
    long first = 0;
    long last = 0;
    VisibleRows(first, last);
    // A page is one less than the number of visible rows, so one row stays as a landmark: with
    // rows 11 to 20 in view the step is 9. It is at least 1, so that the page keys still move in a
    // very low grid.
    const long page = std::max(1L, last - first);
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Home:
        column = 1;
        if (control)
            row = 1;
        break;
    case Qt::Key_End:
        column = columns;
        if (control)
            row = rows;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return walks down a column and Shift+Return walks up it. At the last or first row there
        // is no cell left, and the key becomes an advance out of the grid.
        if (shift ? row <= 1 : row >= rows) {
            advance = true;
            return true;
        }
        row += shift ? -1 : 1;
        break;
    case Qt::Key_Tab:
        // Tab runs through a row and then on to the next: in a grid of 3 columns and 5 rows,
        // column 3 of row 2 leads to column 1 of row 3, and column 3 of row 5 leads out. Backtab
        // below is the mirror image.
        if (column < columns) {
            ++column;
        } else if (row < rows) {
            column = 1;
            ++row;
        } else {
            advance = true;
            return true;
        }
        break;
    case Qt::Key_Backtab:
        if (column > 1) {
            --column;
        } else if (row > 1) {
            column = columns;
            --row;
        } else {
            advance = true;
            return true;
        }
        break;
    default:
        return false;
    }
    // The inner max keeps the upper bound from falling below the lower one in a grid with no
    // columns or rows, which std::clamp does not allow.
    column = std::clamp(column, 1L, std::max(1L, columns));
    row = std::clamp(row, 1L, std::max(1L, rows));
    // A step against the edge is clamped back to where it began and reports no move: Up in row 1
    // gives row 0, then 1 again, and so false.
    return column != m_activeCol || row != m_activeRow;
}

// Keys on the grid without a cell editor.

void SpreadSheetView::keyPressEvent(QKeyEvent* event)
{
    if (!m_editor) {
        HandleKey(event);
        return;
    }
    // A key that reaches the grid while its editor is open is the editor's.
    if (EditorKey(event) || !m_lineEdit)
        return;
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && !(event->modifiers() & Qt::ControlModifier)) {
        m_lineEdit->insert(text);
        OnEditorText();
    }
}

void SpreadSheetView::HandleKey(QKeyEvent* event)
{
    // The key-down event comes before any use of the key. A receiver swallows the key by setting
    // the first argument to 0, and after a false return from Fire no member is touched.
    const UINT virtualKey = QtKeyToVirtualKey(event->key(), event->modifiers());
    if (virtualKey) {
        SpreadEvent down;
        down.id = SSE_KEYDOWN;
        down.args[0] = static_cast<long>(virtualKey);
        down.args[1] = ShiftState(event->modifiers());
        if (!Fire(down) || down.args[0] == 0)
            return;
    }
    // The command travels through the window as WM_COMMAND instead of straight to the view, so the
    // window's own object can take it before SpreadSheetProc does.
    if (const UINT command = ClipboardCommand(event)) {
        ::SendMessage(m_hWnd, WM_COMMAND, command, 0);
        return;
    }
    const int key = event->key();
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    if (key == Qt::Key_F2) {
        OpenEditor(nullptr, false);
        return;
    }
    // This test has to stand before the navigation keys, or Alt+Down would move the active cell
    // down. On a cell that is no combo box the key is used up without effect.
    if (key == Qt::Key_F4 || (alt && key == Qt::Key_Down)) {
        if (m_model->TypeOf(m_activeCol, m_activeRow) == SS_CELL_COMBOBOX)
            OpenEditor(nullptr, true);
        return;
    }
    if (IsNavigationKey(key)) {
        // With Tab and Return, Shift turns the direction round, so those keys are left to
        // KeyTarget and do not extend a block.
        const bool extend = (event->modifiers() & Qt::ShiftModifier) && key != Qt::Key_Backtab &&
                            key != Qt::Key_Tab && key != Qt::Key_Return && key != Qt::Key_Enter;
        if (extend) {
            // Shift and a move: the block grows from the active cell.
            if (m_blocks.empty()) {
                m_extentCol = m_activeCol;
                m_extentRow = m_activeRow;
            }
            // The extent is the corner that moves, while the active cell stays put. With column 2,
            // row 3 active and no block yet, Shift+Down begins a block at row 3 and extends it to
            // row 4.
            long column = m_extentCol;
            long row = m_extentRow;
            if (key == Qt::Key_Up || key == Qt::Key_PageUp)
                --row;
            else if (key == Qt::Key_Down || key == Qt::Key_PageDown)
                ++row;
            else if (key == Qt::Key_Left || key == Qt::Key_Home)
                --column;
            else if (key == Qt::Key_Right || key == Qt::Key_End)
                ++column;
            column = std::clamp(column, 1L, m_model->ColumnCount());
            row = std::clamp(row, 1L, m_model->RowCount());
            if (m_blocks.empty())
                BeginBlock(m_activeCol, m_activeRow, false, false, false);
            ExtendBlock(column, row);
            EndBlock();
            return;
        }
        long column = 0;
        long row = 0;
        bool advance = false;
        if (!KeyTarget(key, event->modifiers(), column, row, advance))
            return;
        if (advance) {
            // The argument is the direction of leaving: TRUE for forward, FALSE for back by
            // Backtab or by Shift with Return.
            Fire(SSE_ADVANCE, key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) ? FALSE : TRUE);
            return;
        }
        // The blocks go only after the move has succeeded, so a refused move leaves the selection
        // as it was. The move raises events, hence the check that the view is still alive before
        // it is touched.
        if (MoveByUser(column, row) && IsAlive())
            ClearBlocks();
        return;
    }
    if (TypeCharacter(event))
        return;
    // Ignoring the event lets Qt offer a key the grid has no use for to the parent widget.
    event->ignore();
}

// False means that the key carries no character, and HandleKey then passes it on. A character that
// was swallowed, refused or used gives true.
bool SpreadSheetView::TypeCharacter(QKeyEvent* event)
{
    unsigned ch = TypedCharacter(event);
    if (!ch)
        return false;
    SpreadEvent press;
    press.id = SSE_KEYPRESS;
    press.args[0] = static_cast<long>(ch);
    if (!Fire(press))
        return true;
    // The receiver may have put another character in the event, so the argument is read back and
    // cut to one byte; 0 means swallowed. The tests below apply to the character passed on, not to
    // the key pressed.
    ch = static_cast<unsigned>(press.args[0]) & 0xFF;
    if (!ch || !IsEditable(m_activeCol, m_activeRow))
        return true;
    const long type = m_model->TypeOf(m_activeCol, m_activeRow);
    // The caret counts as 0 because the character replaces the whole text, so a minus sign is
    // welcome here.
    if (type == SS_CELL_INTEGER && !IntegerCharacter(ch, 0))
        return true;
    const char typed[2] = {static_cast<char>(ch), '\0'};
    if (type == SS_CELL_COMBOBOX && !m_model->Column(m_activeCol).comboEditable) {
        // A list without typing: the first item that begins with the letter.
        if (!OpenEditor(nullptr, false) || !m_combo)
            return true;
        const int found = m_combo->findText(ToQString(typed), Qt::MatchStartsWith);
        // The search takes the first match from the top without regard to case, so typing the same
        // letter again finds the same item and raises no second change event. setCurrentIndex does
        // not emit activated, so the flag and the event are seen to here.
        if (found >= 0 && found != m_combo->currentIndex()) {
            m_combo->setCurrentIndex(found);
            m_editChanged = true;
            Fire(SSE_CHANGE, m_editCol, m_editRow);
        }
        return true;
    }
    const QString replacement = ToQString(typed);
    OpenEditor(&replacement, false);
    return true;
}

// The cell editor.

bool SpreadSheetView::OpenEditor(const QString* replacement, bool showList)
{
    const long column = m_activeCol;
    const long row = m_activeRow;
    if (!IsEditable(column, row))
        return false;
    if (IsEditing()) {
        // An editor left on another cell is closed with its text kept before a new one opens. On
        // the same cell the open editor is used again, so what has been typed is not lost.
        if (column != m_editCol || row != m_editRow) {
            CloseEditor(true);
            if (!IsAlive())
                return false;
        } else {
            if (replacement && m_lineEdit) {
                m_lineEdit->setText(*replacement);
                m_editChanged = true;
                Fire(SSE_CHANGE, column, row);
            }
            if (showList)
                OpenComboList();
            return true;
        }
    }
    // Scrolling comes before PlaceEditor, which takes the cell's rectangle from the present scroll
    // position. Cells count from 1 and model indexes from 0.
    scrollTo(m_model->index(static_cast<int>(row - 1), static_cast<int>(column - 1)));
    // CloseEditor compares the final text with this copy to tell whether the cell was changed.
    m_editOriginal = m_model->Text(column, row);
    m_editCol = column;
    m_editRow = row;
    m_editChanged = false;
    const long type = m_model->TypeOf(column, row);
    if (type == SS_CELL_COMBOBOX) {
        const SpreadColumn& settings = m_model->Column(column);
        auto* combo = new QComboBox(viewport());
        combo->setEditable(settings.comboEditable);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(font());
        for (const CString& item : settings.comboItems)
            combo->addItem(ToQString(item));
        int index = m_model->ComboIndexOf(column, row);
        // A stored index that fits no item gives way to a search by text. When that finds nothing
        // the index is -1, and the combo box starts without a choice.
        if (index < 0 || index >= combo->count())
            index = combo->findText(ToQString(m_editOriginal), Qt::MatchFixedString);
        combo->setCurrentIndex(index);
        // This follows setCurrentIndex, which would overwrite the edit text with the item's, so
        // that text found in no item still shows.
        if (settings.comboEditable)
            combo->setEditText(ToQString(m_editOriginal));
        // A choice is a change; the cell keeps its editor until it is left.
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
            if (!m_combo)
                return;
            m_editChanged = true;
            Fire(SSE_CHANGE, m_editCol, m_editRow);
        });
        m_combo = combo;
        // This is null for a list without typing, and the key handling relies on m_combo without
        // m_lineEdit to recognise one.
        m_lineEdit = combo->lineEdit();
        m_editor = combo;
    } else {
        auto* edit = new QLineEdit(viewport());
        edit->setFrame(false);
        edit->setFont(font());
        edit->setText(ToQString(m_editOriginal));
        if (type == SS_CELL_INTEGER)
            edit->setAlignment(Qt::AlignRight);
        m_lineEdit = edit;
        m_combo = nullptr;
        m_editor = edit;
    }
    m_editor->installEventFilter(this);
    // An editable combo box takes its keys in the inner line edit, so the filter is needed there
    // as well as on the combo box itself.
    if (m_lineEdit) {
        m_lineEdit->installEventFilter(this);
        QObject::connect(m_lineEdit, &QLineEdit::textEdited, this, [this]() { OnEditorText(); });
        if (replacement) {
            // setText does not emit textEdited, so the change is marked here and its event is
            // raised further down, after the edit-mode event.
            m_lineEdit->setText(*replacement);
            m_editChanged = true;
        }
        m_lineEdit->setCursorPosition(static_cast<int>(m_lineEdit->text().size()));
    }
    PlaceEditor();
    m_editor->show();
    // The focus is read before the proxy is set, because hasFocus follows the proxy and would then
    // answer for the editor.
    const bool focused = hasFocus();
    setFocusProxy(m_editor);
    if (focused || ::GetFocus() == m_hWnd)
        m_editor->setFocus(Qt::OtherFocusReason);
    viewport()->update();
    // The order is fixed: edit mode begins, then the replacement counts as a change, then the list
    // drops down. Each event can end the sequence, so nothing after a false return touches the
    // view.
    if (!Fire(SSE_EDITMODE, column, row, 1, 0))
        return false;
    if (replacement && !Fire(SSE_CHANGE, column, row))
        return false;
    if (showList)
        OpenComboList();
    return true;
}

// Takes the editor down and stores or drops its text. All that is needed from the editor is read
// first and the members are cleared next, so a nested call finds no editor and returns at once.
void SpreadSheetView::CloseEditor(bool keepText)
{
    if (!m_editor)
        return;
    QWidget* editor = m_editor;
    const CString text = EditorText();
    const short chosen = m_combo ? static_cast<short>(m_combo->currentIndex()) : static_cast<short>(-1);
    const bool wasCombo = m_combo != nullptr;
    const long column = m_editCol;
    const long row = m_editRow;
    // Dropped text never counts as changed. Kept text does if the user edited it, even back to its
    // first wording, or if it differs from the original.
    const bool changed = keepText && (m_editChanged || text != m_editOriginal);
    const bool hadFocus = editor->hasFocus() || (m_lineEdit && m_lineEdit->hasFocus());
    m_editor = nullptr;
    m_lineEdit = nullptr;
    m_combo = nullptr;
    setFocusProxy(nullptr);
    editor->removeEventFilter(this);
    editor->hide();
    // deleteLater leaves the destruction to the event loop, so an editor still in the middle of an
    // event or signal is not destroyed under it.
    editor->deleteLater();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    // A handler may have shrunk the grid during the edit. Without this test TouchCell would create
    // a cell outside it.
    if (keepText && row <= m_model->RowCount() && column <= m_model->ColumnCount()) {
        CString kept = text;
        // An empty text and a lone minus sign are stored as they are. Anything else becomes a
        // number within the limits: with limits 0 and 100, 250 is stored as 100 and 007 as 7.
        if (m_model->TypeOf(column, row) == SS_CELL_INTEGER && !kept.IsEmpty() && kept != "-") {
            // An integer cell keeps its value within its limits.
            const SpreadColumn& settings = m_model->Column(column);
            const long long value = std::atoll(kept);
            const long limited = static_cast<long>(
                std::clamp<long long>(value, settings.integerMin, settings.integerMax));
            kept.Format("%ld", limited);
        }
        // The cell is written in full before CellChanged, because the view reads the new contents
        // from the model when told of the change.
        SpreadCell& cell = m_model->TouchCell(column, row);
        cell.text = kept;
        if (wasCombo)
            cell.comboIndex = chosen;
        m_model->CellChanged(column, row);
    }
    viewport()->update();
    // The event comes last, when the cell is stored and the editor members are clear, so a
    // receiver sees the finished state and may open another editor.
    Fire(SSE_EDITMODE, column, row, 0, changed ? TRUE : FALSE);
}

CString SpreadSheetView::EditorText() const
{
    // The line edit is asked first because an editable combo box may hold typed text that matches
    // no item.
    if (m_lineEdit)
        return FromQString(m_lineEdit->text());
    if (m_combo)
        return FromQString(m_combo->currentText());
    return CString();
}

void SpreadSheetView::OnEditorText()
{
    m_editChanged = true;
    Fire(SSE_CHANGE, m_editCol, m_editRow);
}

void SpreadSheetView::PlaceEditor()
{
    if (!m_editor)
        return;
    if (m_editRow > m_model->RowCount() || m_editCol > m_model->ColumnCount())
        return;
    QRect cell = visualRect(m_model->index(static_cast<int>(m_editRow - 1), static_cast<int>(m_editCol - 1)));
    // A combo box needs more height than a low row offers, so it may reach over the row below; a
    // plain line edit keeps to the cell.
    if (m_combo)
        cell.setHeight(std::max(cell.height(), m_combo->sizeHint().height()));
    m_editor->setGeometry(cell);
}

void SpreadSheetView::OpenComboList()
{
    if (!m_combo)
        return;
    m_combo->showPopup();
    // The list opens below the cell, as a drop-down list does, so that the
    // cell stays in view.
    QWidget* list = m_combo->view() ? m_combo->view()->window() : nullptr;
    if (list && list != window() && list->isVisible()) {
        const QRect cell = visualRect(m_model->index(static_cast<int>(m_editRow - 1), static_cast<int>(m_editCol - 1)));
        list->move(viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
    }
}

// True means the key is used up, false leaves it to the editor widget. The key passes the key-down
// event, then Escape and the list keys, then navigation, and last the key-press event.
bool SpreadSheetView::EditorKey(QKeyEvent* event)
{
    const UINT virtualKey = QtKeyToVirtualKey(event->key(), event->modifiers());
    if (virtualKey) {
        SpreadEvent down;
        down.id = SSE_KEYDOWN;
        down.args[0] = static_cast<long>(virtualKey);
        down.args[1] = ShiftState(event->modifiers());
        if (!Fire(down) || down.args[0] == 0)
            return true;
        // The receiver may have closed the editor, and the key must not then act on an editor that
        // is gone.
        if (!m_editor)
            return true;
    }
    if (const UINT command = ClipboardCommand(event)) {
        // The editor's own text goes to and from the clipboard.
        (void)command;
        return false;
    }
    const int key = event->key();
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    if (key == Qt::Key_Escape) {
        // Escape puts nothing in the cell, which keeps the text it had before the edit.
        CloseEditor(false);
        return true;
    }
    if (m_combo && (key == Qt::Key_F4 || (alt && key == Qt::Key_Down))) {
        OpenComboList();
        return true;
    }
    // A list without typing moves its choice with the arrows.
    const bool listKeys = m_combo && !m_lineEdit && (key == Qt::Key_Up || key == Qt::Key_Down);
    // Left, Right, Home and End belong to the caret while there is text to edit. Up, Down, the
    // page keys, Tab and Return still leave the cell, except that a list without typing keeps Up
    // and Down.
    const bool caretKeys = m_lineEdit && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                                          key == Qt::Key_End);
    if (IsNavigationKey(key) && !listKeys && !caretKeys) {
        long column = 0;
        long row = 0;
        bool advance = false;
        const bool moves = KeyTarget(key, event->modifiers(), column, row, advance);
        if (advance) {
            // The editor is closed before the advance event, so the text is already in the cell
            // when the receiver moves on.
            CloseEditor(true);
            if (IsAlive())
                Fire(SSE_ADVANCE, key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) ? FALSE : TRUE);
            return true;
        }
        // When there is no other cell to go to, as with Up in row 1, nothing moves, but the key is
        // still used up.
        if (moves && MoveByUser(column, row) && IsAlive())
            ClearBlocks();
        return true;
    }
    unsigned ch = TypedCharacter(event);
    if (!ch || !m_lineEdit)
        return false;
    SpreadEvent press;
    press.id = SSE_KEYPRESS;
    press.args[0] = static_cast<long>(ch);
    // The order of the tests matters: m_lineEdit is read only if Fire returned true, and it is
    // null if the receiver closed the editor.
    if (!Fire(press) || !m_lineEdit)
        return true;
    const unsigned passed = static_cast<unsigned>(press.args[0]) & 0xFF;
    if (!passed)
        return true;
    // Typing replaces the selected text, so the place that counts is the start of the selection.
    // With -5 wholly selected the caret may stand at 2, yet the new character lands at 0 and a
    // minus sign is accepted.
    const int caret = m_lineEdit->hasSelectedText() ? m_lineEdit->selectionStart() : m_lineEdit->cursorPosition();
    if (m_model->TypeOf(m_editCol, m_editRow) == SS_CELL_INTEGER && !IntegerCharacter(passed, caret))
        return true;
    if (passed != ch) {
        // The receiver passed on another character: that one is typed.
        const char typed[2] = {static_cast<char>(passed), '\0'};
        m_lineEdit->insert(ToQString(typed));
        OnEditorText();
        return true;
    }
    // The unchanged character is typed by the editor widget itself, whose textEdited signal then
    // leads to OnEditorText.
    return false;
}

// The mouse.

bool SpreadSheetView::OnComboArrow(long column, long row, const QPoint& pos) const
{
    if (m_model->TypeOf(column, row) != SS_CELL_COMBOBOX)
        return false;
    const QRect cell = visualRect(m_model->index(static_cast<int>(row - 1), static_cast<int>(column - 1)));
    // The arrow is taken to be the last 14 pixels of the cell: with a right edge at 99, positions
    // 86 to 99 count as the arrow.
    return pos.x() > cell.right() - 14;
}

void SpreadSheetView::mousePressEvent(QMouseEvent* event)
{
    // The cell is looked up before the focus changes, since handlers that run on the change may
    // scroll the grid or end it; hence the IsAlive test that follows.
    const QModelIndex at = indexAt(event->pos());
    setFocus(Qt::MouseFocusReason);
    if (!at.isValid() || !IsAlive())
        return;
    const long column = at.column() + 1;
    const long row = at.row() + 1;
    if (event->button() == Qt::RightButton) {
        // The mouse position is relative to the viewport. The event reports it relative to the
        // whole grid, headers included.
        const QPoint client = viewport()->mapTo(this, event->pos());
        Fire(SSE_RIGHTCLICK, 1, column, row, client.x(), client.y());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // A Shift click leaves the active cell alone and stretches the block to the cell clicked. With
    // no block yet, one is begun at the active cell.
    if (modifiers & Qt::ShiftModifier) {
        if (m_blocks.empty())
            BeginBlock(m_activeCol, m_activeRow, false, false, false);
        ExtendBlock(column, row);
        m_selecting = true;
        m_dragHasBlock = true;
        return;
    }
    // If the move is refused, the press ends here: no click event, and the blocks stay as they
    // were.
    if (!MoveByUser(column, row) || !IsAlive())
        return;
    if (modifiers & Qt::ControlModifier) {
        BeginBlock(column, row, false, false, true);
        m_dragHasBlock = true;
    } else {
        ClearBlocks();
        // A plain press only notes the anchor. mouseMoveEvent makes the block once the pointer
        // reaches another cell, so a simple click selects none.
        m_anchorCol = column;
        m_anchorRow = row;
        m_blockRows = false;
        m_blockColumns = false;
        m_dragHasBlock = false;
    }
    m_selecting = true;
    if (!Fire(SSE_CLICK, column, row))
        return;
    // The cell of the arrow is only remembered here and the list opens on release. Ending the
    // selection keeps a small drag in between from starting a block.
    if (OnComboArrow(column, row, event->pos())) {
        m_selecting = false;
        m_listColumn = column;
        m_listRow = row;
    }
}

void SpreadSheetView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex at = indexAt(event->pos());
    if (!at.isValid())
        return;
    const long column = at.column() + 1;
    const long row = at.row() + 1;
    if (!m_dragHasBlock) {
        // A drag from the cell pressed makes a block.
        if (column == m_anchorCol && row == m_anchorRow)
            return;
        // The new block is empty until ExtendBlock below gives it its cells.
        m_blocks.push_back(SpreadBlock{});
        m_dragHasBlock = true;
    }
    ExtendBlock(column, row);
}

void SpreadSheetView::mouseReleaseEvent(QMouseEvent* event)
{
    // Both are taken and cleared on any release, so an arrow press cannot linger and open a list
    // on a later click.
    const long listColumn = std::exchange(m_listColumn, 0);
    const long listRow = std::exchange(m_listRow, 0);
    if (listColumn && event->button() == Qt::LeftButton) {
        // The list opens only if the button comes up on the same arrow and that cell is still the
        // active one, so dragging away calls it off.
        const QModelIndex at = indexAt(event->pos());
        if (at.isValid() && at.column() + 1 == listColumn && at.row() + 1 == listRow && listColumn == m_activeCol &&
            listRow == m_activeRow && OnComboArrow(listColumn, listRow, event->pos()))
            OpenEditor(nullptr, true);
        return;
    }
    if (!m_selecting || event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    if (m_dragHasBlock)
        EndBlock();
    m_dragHasBlock = false;
}

void SpreadSheetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->pos());
    if (!at.isValid() || event->button() != Qt::LeftButton)
        return;
    const long column = at.column() + 1;
    const long row = at.row() + 1;
    if (!Fire(SSE_DBLCLICK, column, row))
        return;
    // The cell may not be the active one, because the move was refused or the receiver of the
    // event moved on. OpenEditor works on the active cell, so the editor would then open in the
    // wrong place.
    if (column == m_activeCol && row == m_activeRow)
        OpenEditor(nullptr, m_model->TypeOf(column, row) == SS_CELL_COMBOBOX);
}

} // namespace vkalo::qt
