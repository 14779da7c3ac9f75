// The base of every figure a graphic window shows or a report prints: a list
// of parts, each with its pieces, bound to a record layout whose rows are
// the records it draws, and placed in a draw view that may stack several
// figures. A figure draws itself on any drawing surface in its own model
// coordinates (y upwards); it maps them to the view's world by its size,
// model extent, model origin and offset, and to client pixels through the
// view. It also keeps the selection of its pieces: one kind at a time,
// in step with the layout, dragged, deleted and inspected.
#pragma once

#include "framework/model/CQvRect.h"
#include "framework/model/CQvSize.h"
#include "platform/base/CRect.h"

#include <unordered_set>
#include <vector>

class CDC;
class CQvDataCell;
class CQvDataDestination;
class CQvDrawObject;
class CQvDrawing;
class CQvFigureObject;
class CQvRecord;
class CQvRecordDocument;
class CQvRecordRange;
class CQvRecordRow;
class CQvSelectRange;
class CQvSpreadInfo;
class IQvFigureView;

// The change flags of a figure's writes into its layout, and of its
// insertions and deletions of records.
constexpr UINT QV_FROM_FIGURE = 0x103800;
constexpr UINT QV_FIGURE_ROW_CHANGE = 0x102000;

// Where EnsureVisible places the point.
enum QvVisibleAnchor : int {
    QV_ANCHOR_TOP_LEFT = 0,
    QV_ANCHOR_RIGHT = 1,
    QV_ANCHOR_BOTTOM = 2,
    QV_ANCHOR_BOTTOM_RIGHT = 3,
    QV_ANCHOR_CENTRE = 4
};

// Undo action of the Delete command: "Slett markerte objekter".
constexpr int IDS_QV_DELETE_SELECTED = 27442;
// "Kan ikke markere objekter av ulik type."
constexpr UINT IDS_QV_MIXED_SELECTION = 27425;

class CQvFigure : public CObject {
    DECLARE_DYNAMIC(CQvFigure)
public:
    CQvFigure();
    // Sets the closing flag, then deletes the parts.
    ~CQvFigure() override;
    CQvFigure(const CQvFigure&) = delete;
    CQvFigure& operator=(const CQvFigure&) = delete;

    virtual BOOL CanDraw() { return TRUE; }
    // The piece that shows the record; null in the base.
    virtual CQvDrawObject* GetDrawObjectFor(CQvRecord* record);
    // Binds the layout: the figure becomes its row handler, and the view
    // its window when it has none.
    virtual void SetSpreadInfo(CQvSpreadInfo* layout);
    // Rebuilds the parts from the layout's records; the base deletes them.
    virtual void CreateObjects();
    virtual void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination);
    virtual void DrawAll(CQvDrawing* surface);
    virtual void PrepareDraw(CQvDrawing* surface);
    // Deletes the record of the piece; nothing in the base.
    virtual void DeletePiece(CQvDrawObject* piece);
    virtual void OnRecordInserted(CQvRecordRow& row);
    virtual void OnRecordsRemoved(CQvRecordRange& range);
    virtual void OnSelectionChanged(CQvSelectRange& selection);
    virtual void OnSourceNotify(LPARAM value);
    virtual void OnSaveViewSettings() {}
    virtual void OnViewNotify(WPARAM value) { (void)value; }
    virtual BOOL CanAddRow(int row);
    virtual BOOL CanInsert() { return FALSE; }
    virtual BOOL CanDelete(int row);
    virtual void OnHook0() {}
    // The Insert command; nothing in the base.
    virtual void Insert() {}
    virtual void DeleteSelection();
    // Keeps the old visible world area's centre in view (programs).
    virtual void OnZoomed(const CQvRect& oldVisibleArea) { (void)oldVisibleArea; }
    virtual void ResetSelection(BOOL keep);
    virtual void SelectRect(const RECT& rect);
    virtual void BeginDrag(CQvDrawObject* piece, BOOL add);
    virtual void DragBy(CQvDrawObject* piece, SIZE offset);
    virtual void EndDrag(CQvDrawObject* piece, SIZE totalOffset);
    // Called with the piece when a handle drag begins.
    virtual void OnHandleDragBegin(CQvDrawObject* piece) { (void)piece; }
    virtual void DragHandle(CQvDrawObject* piece, int handle, POINT point);
    // Called when a handle drag ends.
    virtual void OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point)
    {
        (void)piece;
        (void)handle;
        (void)point;
    }
    virtual BOOL CanShowProperties();
    virtual void ShowProperties();

    // Parts.
    void AddPart(CQvFigureObject* part);
    BOOL RemovePart(CQvFigureObject* part);
    void DeleteParts();
    int IndexOfPart(const CQvFigureObject* part) const;
    CQvFigureObject* GetPart(int index) const;
    int GetPartCount() const { return static_cast<int>(m_parts.size()); }

    // Coordinates.
    CQvPoint ModelToWorld(const CQvPoint& model) const;
    CQvPoint WorldToModel(const CQvPoint& world) const;
    CPoint ModelToClient(const CQvPoint& model) const;
    CQvPoint ClientToModel(POINT client) const;
    CRect ModelRectToClient(const CQvRect& model) const;
    CSize ModelSizeToClient(const CQvSize& model) const;
    CQvRect WorldToModelRect(const CQvRect& world) const;

    // Hit tests: the piece at the point (the nearest centre among several),
    // the current piece when there is one, the piece at the last mouse
    // point.
    CQvDrawObject* FindPiecesAt(POINT point) const;
    CQvDrawObject* PieceAt(POINT point) const;
    CQvDrawObject* FindPieceAtCursor() const;

    // Selection.
    void SelectPiece(CQvDrawObject* piece, BOOL add, BOOL sync);
    void DeselectPiece(CQvDrawObject* piece);
    // A piece going away leaves the selection at once.
    void ForgetPiece(CQvDrawObject* piece);
    void SelectInRect(const RECT& rect, BOOL add, BOOL sync);
    BOOL SelectByRecord(CQvRecord* record);
    void SyncSelectionToLayout(BOOL add);
    BOOL IsSelected(const CQvDrawObject* piece) const;
    // Of the selected kind (anything matches an empty selection).
    BOOL IsSameKind(const CQvDrawObject* piece) const;
    CQvDrawObject* SelectNextPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap);
    CQvDrawObject* SelectPreviousPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap);
    void InvalidatePiece(CQvDrawObject* piece);
    const std::vector<CQvDrawObject*>& GetSelection() const { return m_selection; }
    CQvDrawObject* GetCurrentPiece() const { return m_pCurrent; }

    // Writes into a layout as the figure's own change (flags | 0x103800).
    BOOL SetChoiceValue(CQvSpreadInfo* layout, int value, int column, int row, UINT flags);
    BOOL SetFloatValue(CQvSpreadInfo* layout, float value, int column, int row, UINT flags);
    BOOL SetCellValue(CQvSpreadInfo* layout, CQvRecord* value, int column, int row, UINT flags);

    // Extents and scrolling (with a view only).
    void SetExtents(float x1, float x2, float y1, float y2, BOOL flip);
    void GrowToExtents();
    void EnsureVisible(const CQvPoint& model, int anchor);

    // Draws the grid on a device context (pixel units) of the view.
    void DrawGrid(CDC* dc);

    IQvFigureView* GetView() const { return m_pView; }
    void SetView(IQvFigureView* view) { m_pView = view; }
    // The document of the view, or the figure's own when it has no view.
    CQvRecordDocument* GetRecordDocument() const;
    void SetDocument(CQvRecordDocument* document) { m_pDocument = document; }
    CQvSpreadInfo* GetSpreadInfo() const { return m_pLayout; }
    CQvDrawing* GetSurface() const { return m_pSurface; }
    BOOL IsClosing() const { return m_bClosing; }

    const CQvSize& GetSize() const { return m_size; }
    void SetSize(const CQvSize& size) { m_size = size; }
    const CQvPoint& GetOffset() const { return m_offset; }
    void SetOffset(const CQvPoint& offset) { m_offset = offset; }
    const CQvSize& GetModelExtent() const { return m_modelExtent; }
    void SetModelExtent(const CQvSize& extent) { m_modelExtent = extent; }
    const CQvPoint& GetModelOrigin() const { return m_modelOrigin; }
    void SetModelOrigin(const CQvPoint& origin) { m_modelOrigin = origin; }
    const CQvPoint& GetVisibleOrigin() const { return m_visibleOrigin; }
    float GetUnitsPerPixelX() const { return m_unitsPerPixelX; }
    float GetUnitsPerPixelY() const { return m_unitsPerPixelY; }
    // Left, top, right, bottom of what the figure holds, model units.
    const CQvRect& GetExtents() const { return m_extents; }

protected:
    // Removes the piece from the selection (the current piece too).
    void RemoveFromSelection(CQvDrawObject* piece);
    void BeginViewUpdate();
    void EndViewUpdate();

    float m_unitsPerPixelX = 1.0f;
    float m_unitsPerPixelY = 1.0f;
    BOOL m_bClosing = FALSE;
    IQvFigureView* m_pView = nullptr;
    CQvDrawing* m_pSurface = nullptr;
    CQvDrawObject* m_pCurrent = nullptr;
    CQvSpreadInfo* m_pLayout = nullptr;
    std::vector<CQvFigureObject*> m_parts;     // owned
    std::vector<CQvDrawObject*> m_selection;   // in selection order
    std::unordered_set<const CQvDrawObject*> m_selected;
    CQvSize m_size{1000.0f, 1000.0f};
    CQvPoint m_offset;
    CQvSize m_modelExtent{1000.0f, 1000.0f};
    CQvPoint m_modelOrigin;
    CQvPoint m_visibleOrigin;
    CQvRect m_extents;
    CQvRecordDocument* m_pDocument = nullptr;
};
