// The "Edit" control: a Qt line edit, or a plain text edit for
// ES_MULTILINE, answering the edit messages (selection, replace, undo,
// limit, read-only, lines, clipboard) and telling its parent of changes.
#include "platform/qt/ControlSupport.h"
#include "platform/window/CWnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextBlock>

#include <cstring>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

QString ToMultiline(const CString& text)
{
    // Qt separates lines with "\n" alone. FromMultiline puts the pairs back, so text set with a
    // bare "\n" is read back with "\r\n".
    QString value = ToQString(text);
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return value;
}

CString FromMultiline(const QString& text)
{
    QString value = text;
    value.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQString(value);
}

CString TextOf(HWND hWnd)
{
    // The widget holds the current text, since typing does not update hWnd->text; that copy
    // answers only when there is no edit widget of either kind.
    if (auto* line = ControlWidget<QLineEdit>(hWnd))
        return FromQString(line->text());
    if (auto* multi = ControlWidget<QPlainTextEdit>(hWnd))
        return FromMultiline(multi->toPlainText());
    return hWnd->text;
}

// Positions count Windows-1252 characters; the multi-line text counts "\r\n".
void Selection(HWND hWnd, int& start, int& end)
{
    if (auto* line = ControlWidget<QLineEdit>(hWnd)) {
        if (line->hasSelectedText()) {
            start = line->selectionStart();
            end = start + line->selectedText().size();
        } else {
            // Without a selection both ends are the caret position.
            start = end = line->cursorPosition();
        }
        return;
    }
    if (auto* multi = ControlWidget<QPlainTextEdit>(hWnd)) {
        const QTextCursor cursor = multi->textCursor();
        const QTextDocument* document = multi->document();
        // Qt counts a line break as one character, so each break before the position adds one. In
        // "ab\r\ncd" the 'c' is at 3 in Qt, in block 1, and so at 4 for the caller.
        auto toWindows = [document](int position) {
            return position + document->findBlock(position).blockNumber();
        };
        start = toWindows(cursor.selectionStart());
        end = toWindows(cursor.selectionEnd());
        return;
    }
    start = end = 0;
}

void SetSelection(HWND hWnd, int start, int end)
{
    if (auto* line = ControlWidget<QLineEdit>(hWnd)) {
        const int length = static_cast<int>(line->text().size());
        // A start of -1 removes the selection and leaves the text alone.
        if (start == -1) {
            line->deselect();
            return;
        }
        // A negative end means the end of the text, so 0 and -1 select everything.
        if (end < 0 || end > length)
            end = length;
        start = std::min(std::max(start, 0), length);
        if (start == end)
            line->setCursorPosition(start);
        else if (start < end)
            line->setSelection(start, end - start);
        else
            line->setSelection(start, end - start);
        return;
    }
    if (auto* multi = ControlWidget<QPlainTextEdit>(hWnd)) {
        QTextCursor cursor = multi->textCursor();
        // characterCount also counts the separator of the last block, which is no position the
        // caret can reach past.
        const int length = multi->document()->characterCount() - 1;
        auto fromWindows = [multi](int position) {
            // Each line break counts two characters in a Windows position.
            QTextBlock block = multi->document()->begin();
            int consumed = 0;
            while (block.isValid()) {
                const int blockLength = static_cast<int>(block.length()) - 1;
                // In "ab\r\ncd" position 4 is beyond the first block's 2, so 4 characters are
                // consumed and the second block answers 3 + 0 = 3. Position 3, between "\r" and
                // "\n", gives 3 - 1 = 2, the end of the first line. Positions past the text fall
                // out of the loop to its end.
                if (position <= consumed + blockLength)
                    return block.position() + (position - consumed);
                consumed += blockLength + 2;
                block = block.next();
            }
            return multi->document()->characterCount() - 1;
        };
        if (start == -1) {
            cursor.clearSelection();
        } else {
            const int from = std::min(fromWindows(std::max(start, 0)), length);
            const int to = end < 0 ? length : std::min(fromWindows(end), length);
            // The first call sets the anchor and the second moves the caret away from it, so the
            // caret ends up at the end position.
            cursor.setPosition(from);
            cursor.setPosition(to, QTextCursor::KeepAnchor);
        }
        // textCursor returned a copy; the widget shows the selection only once it is given back.
        multi->setTextCursor(cursor);
    }
}

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // At most one of the two is set. Past the check below, a null line therefore means that multi
    // is valid, and the cases rely on this.
    auto* line = ControlWidget<QLineEdit>(hWnd);
    auto* multi = ControlWidget<QPlainTextEdit>(hWnd);
    if (!line && !multi)
        return DefWindowProc(hWnd, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT: {
        // A null text empties the control. Setting the widget's text fires textChanged when it
        // differs, so the parent gets its notifications before this message returns.
        const CString text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
        hWnd->text = text;
        if (line) {
            line->setText(ToQString(text));
            // Qt leaves the caret at the end; moved back so that a long text shows its beginning.
            line->setCursorPosition(0);
        } else {
            multi->setPlainText(ToMultiline(text));
        }
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(TextOf(hWnd), wParam, lParam);
    case WM_GETTEXTLENGTH:
        // Taken from the same text as WM_GETTEXT, so line breaks count as two here as well and a
        // buffer of this length plus one holds everything.
        return TextOf(hWnd).GetLength();
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        // With ES_WANTRETURN the edit claims every key, so that Enter starts a new line instead of
        // pressing a dialog's default button.
        if (multi && (hWnd->style & ES_WANTRETURN))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case EM_GETSEL: {
        int start = 0;
        int end = 0;
        Selection(hWnd, start, end);
        // Either pointer may be null. The packed answer has 16 bits for each position, so those
        // above 65535 come out whole only through the pointers.
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
        return MAKELRESULT(start, end);
    }
    case EM_SETSEL:
        // Narrowing to int makes -1 of both a 32-bit and a 64-bit minus one.
        SetSelection(hWnd, static_cast<int>(static_cast<std::intptr_t>(wParam)), static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL: {
        // Inserting replaces the selection, or adds at the caret when there is none; a null text
        // just deletes the selection.
        const QString text = lParam ? ToQString(reinterpret_cast<LPCTSTR>(lParam)) : QString();
        if (line)
            line->insert(text);
        else
            multi->insertPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return 0;
    }
    case EM_LIMITTEXT: {
        // 0 asks for the largest limit.
        const int limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(wParam);
        if (line)
            line->setMaxLength(std::min(limit, 32767));
        // The number asked for is kept beside the widget's own, so EM_GETLIMITTEXT can answer it
        // even when the line edit was capped: 100000 sets a maximum of 32767 but reads back as
        // 100000.
        hWnd->widget->setProperty("vkaloLimit", limit);
        return 0;
    }
    case EM_GETLIMITTEXT: {
        const QVariant limit = hWnd->widget->property("vkaloLimit");
        return limit.isValid() ? limit.toInt() : (line ? line->maxLength() : 0x7FFFFFFE);
    }
    case EM_SETREADONLY:
        if (line)
            line->setReadOnly(wParam != 0);
        else
            multi->setReadOnly(wParam != 0);
        // The style bit follows the widget, so code that reads the style sees the current state.
        if (wParam)
            hWnd->style |= ES_READONLY;
        else
            hWnd->style &= ~ES_READONLY;
        return TRUE;
    case EM_CANUNDO:
        return line ? line->isUndoAvailable() : multi->document()->isUndoAvailable();
    case EM_UNDO:
    case WM_UNDO: {
        // Asked before undoing, since the undo itself changes what is available.
        const bool could = line ? line->isUndoAvailable() : multi->document()->isUndoAvailable();
        if (line)
            line->undo();
        else
            multi->undo();
        return could;
    }
    case EM_EMPTYUNDOBUFFER:
        if (line) {
            // Setting a line edit's text discards its undo history, so the same text is put back.
            // That moves the caret, which is restored, and the blocker keeps the parent from
            // hearing of a change that is none.
            const int position = line->cursorPosition();
            NotificationBlocker quiet(hWnd);
            line->setText(line->text());
            line->setCursorPosition(position);
        } else {
            multi->document()->clearUndoRedoStacks();
        }
        return 0;
    case EM_GETMODIFY:
        return line ? line->isModified() : multi->document()->isModified();
    case EM_SETMODIFY:
        if (line)
            line->setModified(wParam != 0);
        else
            multi->document()->setModified(wParam != 0);
        return 0;
    case EM_SCROLLCARET:
        if (multi)
            multi->ensureCursorVisible();
        return TRUE;
    case EM_GETLINECOUNT:
        // Lines are Qt's blocks, so a line wrapped at the widget's edge counts once, and an empty
        // text has one line.
        return multi ? multi->document()->blockCount() : 1;
    case EM_LINEINDEX: {
        if (!multi)
            return 0;
        int lineNumber = static_cast<int>(static_cast<std::intptr_t>(wParam));
        // A negative number means the line with the caret.
        if (lineNumber < 0)
            lineNumber = multi->textCursor().blockNumber();
        const QTextBlock block = multi->document()->findBlockByNumber(lineNumber);
        return block.isValid() ? block.position() + lineNumber : -1;
    }
    case EM_LINELENGTH: {
        if (line)
            return line->text().size();
        const QTextBlock block = multi->document()->findBlock(static_cast<int>(wParam));
        return block.isValid() ? block.length() - 1 : 0;
    }
    case EM_LINEFROMCHAR:
        return multi ? multi->document()->findBlock(static_cast<int>(wParam)).blockNumber() : 0;
    case EM_GETLINE: {
        CString text;
        if (line) {
            text = FromQString(line->text());
        } else {
            const QTextBlock block = multi->document()->findBlockByNumber(static_cast<int>(wParam));
            // A line past the last one copies nothing and answers 0.
            text = block.isValid() ? FromQString(block.text()) : CString();
        }
        // The buffer's first word holds its size; no terminating zero.
        char* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer)
            return 0;
        // Read before the copy, which overwrites these bytes. A longer line is cut: a size of 4
        // and "abcdef" copy "abcd" and answer 4.
        const int size = *reinterpret_cast<WORD*>(buffer);
        const int count = std::min(size, text.GetLength());
        std::memcpy(buffer, text.c_str(), static_cast<std::size_t>(count));
        return count;
    }
    case WM_CUT:
        if (line)
            line->cut();
        else
            multi->cut();
        return 0;
    case WM_COPY:
        if (line)
            line->copy();
        else
            multi->copy();
        return 0;
    case WM_PASTE:
        if (line)
            line->paste();
        else
            multi->paste();
        return 0;
    case WM_CLEAR:
        if (line)
            line->del();
        else
            multi->textCursor().removeSelectedText();
        return 0;
    case WM_SETFOCUS:
        // The parent is told first, then the default handling runs as well; the same goes for
        // losing the focus.
        NotifyParent(hWnd, EN_SETFOCUS);
        break;
    case WM_KILLFOCUS:
        NotifyParent(hWnd, EN_KILLFOCUS);
        break;
    default:
        break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

QWidget* CreateEdit(HWND hWnd, QWidget* parent)
{
    const DWORD style = hWnd->style;
    // Any of the border styles gives the same Qt frame.
    const bool framed = (style & WS_BORDER) || (hWnd->exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    if (style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        // Set before textChanged is connected, so the parent gets no change notification for the
        // initial text.
        edit->setPlainText(ToMultiline(hWnd->text));
        edit->setReadOnly((style & ES_READONLY) != 0);
        // Lines wrap at the widget's width unless the style lets the text run sideways.
        edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        edit->setFrameStyle(framed ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        // The viewport is a widget of its own inside the text edit and receives the mouse events,
        // so it has to lead to the same window.
        MapWidgetToWindow(edit->viewport(), hWnd);
        // With the edit as context object the connection ends with the widget, so the captured
        // handle is not used by it afterwards. EN_UPDATE goes out before EN_CHANGE, and the widget
        // already has the new text at both.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [hWnd]() {
            NotifyParent(hWnd, EN_UPDATE);
            NotifyParent(hWnd, EN_CHANGE);
        });
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setText(ToQString(hWnd->text));
    edit->setCursorPosition(0);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setFrame(framed);
    // Only the display is masked; TextOf still reads the real text.
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    // Right alignment wins when both styles are set.
    if (style & ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (style & ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The pattern also matches an empty text, so the field can be cleared. The edit is the
    // validator's parent and deletes it.
    if (style & ES_NUMBER)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [hWnd]() {
        NotifyParent(hWnd, EN_UPDATE);
        NotifyParent(hWnd, EN_CHANGE);
    });
    if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
        // textEdited comes from the user's editing and not from setText, so the conversion does
        // not call itself again. Setting the text moves the caret to the end, hence the saved
        // position. The style is the one at creation, and upper case wins when both bits are set.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, style](const QString& text) {
            const QString converted = (style & ES_UPPERCASE) ? text.toUpper() : text.toLower();
            if (converted != text) {
                const int position = edit->cursorPosition();
                edit->setText(converted);
                edit->setCursorPosition(position);
            }
        });
    }
    return edit;
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WNDPROC EditWindowProc()
{
    // EditProc and CreateEdit are local to this source; these two functions are how other code
    // gets hold of them.
    return &EditProc;
}

WidgetFactory EditWidgetFactory()
{
    return &CreateEdit;
}

} // namespace vkalo::peer
