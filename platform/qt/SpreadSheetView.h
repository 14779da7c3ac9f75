// The spreadsheet grid's widget (back end only): a Qt table view over the
// grid's model, with the grid's addressing, its active cell and selected
// blocks, its cell editor, its keys and mouse, and its events to the
// window's container and object. Rows are served on demand: before rows
// are shown the grid asks for those it does not hold (SSE_DATAFILL).
#pragma once

#include "platform/base/CString.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/qt/SpreadSheetModel.h"

#include <QPointer>
#include <QTableView>

#include <map>
#include <vector>

class QAbstractButton;
class QColor;
class QComboBox;
class QHelpEvent;
class QLineEdit;

namespace vkalo::qt {

QColor SpreadColour(COLORREF colour);

// A block of cells; -1 for every column (row) of it.
struct SpreadBlock {
    long col = 0;
    long row = 0;
    long col2 = 0;
    long row2 = 0;
};

class SpreadSheetView : public QTableView {
public:
    SpreadSheetView(HWND hWnd, QWidget* parent);
    ~SpreadSheetView() override;

    HWND Window() const { return m_hWnd; }
    SpreadSheetModel& Model() { return *m_model; }

    // The window's messages.
    void Configure(const CString& settings);
    LRESULT GetProperty(int property, SpreadValue& value);
    void SetProperty(int property, const SpreadValue& value);
    void CallMethod(int method, SpreadMethodCall& call);
    bool CellRect(long column, long row, RECT& rect);
    UINT DialogCode(const MSG* message) const;

    // Events: to the container, then to the window's object. False when
    // the window went while they ran.
    bool Fire(SpreadEvent& event);
    bool Fire(int id, long a0 = 0, long a1 = 0, long a2 = 0, long a3 = 0, long a4 = 0);
    bool IsAlive() const;

    // Rows.
    void RefreshRows();
    void ServeVisibleRows();
    void ServeRows(long first, long last);
    // The rows in view, from 1 (last below first when none).
    void VisibleRows(long& first, long& last) const;

    // The active cell.
    long ActiveCol() const { return m_activeCol; }
    long ActiveRow() const { return m_activeRow; }
    void SetActive(long column, long row);
    // A move the user asked for: the container may refuse it (cell leave).
    bool MoveByUser(long column, long row);
    bool IsEditable(long column, long row) const;

    // Blocks.
    const std::vector<SpreadBlock>& Blocks() const { return m_blocks; }
    bool InBlock(long column, long row) const;
    void ClearBlocks();

    // The cell editor.
    bool IsEditing() const { return m_editor != nullptr; }
    bool OpenEditor(const QString* replacement, bool showList);
    void CloseEditor(bool keepText);
    CString EditorText() const;
    QWidget* Editor() const { return m_editor; }
    long EditCol() const { return m_editCol; }
    long EditRow() const { return m_editRow; }
    bool EditorKey(QKeyEvent* event);

    // The grid's own clipboard commands.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // The text of a cell as the grid shows it (the editor's for the cell
    // being edited).
    CString CellText(long column, long row) const;
    void PutCellText(long column, long row, const CString& text);

    // Navigation by key: the cell the key moves to; false for no move.
    bool KeyTarget(int key, Qt::KeyboardModifiers modifiers, long& column, long& row, bool& advance) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The button in the corner between the headings.
    QAbstractButton* CornerButton() const;
    friend class SpreadSheetHeader;

    struct Range {
        long col1 = 1;
        long col2 = 1;
        long row1 = 1;
        long row2 = 1;
        bool allColumns = false;
        bool allRows = false;
    };
    // The cells the address properties name (block mode: the block).
    Range Addressed() const;
    template <class Apply>
    void ForEachCell(const Range& range, Apply apply);
    void SetCellProperty(int property, const SpreadValue& value);
    LRESULT GetCellProperty(int property, SpreadValue& value);
    void SetFontProperty(int property, const SpreadValue& value);
    void ApplyFont();
    // Header texts wrap onto a second line where the header row holds two.
    void WrapHeadersThatFit();

    // Blocks made with the mouse or the keys.
    void BeginBlock(long column, long row, bool wholeRows, bool wholeColumns, bool add);
    void ExtendBlock(long column, long row);
    void EndBlock();
    void SelectAddressedBlock();
    void EnumerateBlocks();
    void AddressBlock(long index);

    QRect WidgetRect() const;
    void PlaceEditor();
    void OnEditorText();
    void FollowParent();
    void OpenComboList();
    bool OnComboArrow(long column, long row, const QPoint& pos) const;
    void HandleKey(QKeyEvent* event);
    bool TypeCharacter(QKeyEvent* event);
    void ShowToolTip(QHelpEvent* event);

    HWND m_hWnd;
    SpreadSheetModel* m_model;

    // Addressing.
    long m_col = 1;
    long m_row = 1;
    long m_col2 = -1;
    long m_row2 = -1;
    bool m_blockMode = false;

    long m_activeCol = 1;
    long m_activeRow = 1;

    std::vector<SpreadBlock> m_blocks;
    long m_blockCount = 0;
    long m_blockIndex = 0;
    // The block being made: its anchor and its kind.
    bool m_selecting = false;
    // A press on a list cell's button: the list opens when the button is
    // released there, so that the release does not close it again.
    long m_listColumn = 0;
    long m_listRow = 0;
    bool m_dragHasBlock = false;
    long m_anchorCol = 0;
    long m_anchorRow = 0;
    bool m_blockRows = false;
    bool m_blockColumns = false;
    long m_extentCol = 0;
    long m_extentRow = 0;

    QPointer<QWidget> m_editor;
    QLineEdit* m_lineEdit = nullptr; // the editor's text, when it has one
    QComboBox* m_combo = nullptr;    // the editor as a combo box
    long m_editCol = 0;
    long m_editRow = 0;
    CString m_editOriginal;
    bool m_editChanged = false;

    bool m_serving = false;
    bool m_refreshAgain = false;
    bool m_followingParent = false;
    bool m_changingRows = false;

    std::map<int, long> m_options;
    char m_decimalPoint = ',';
    long m_comboListIndex = 0;
    long m_autoSize = 0;
    QString m_fontName;
    double m_fontSize = 8.0;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontStrike = false;
    bool m_fontUnderline = false;
};

} // namespace vkalo::qt
