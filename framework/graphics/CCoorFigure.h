// A figure that edits a closed polygon whose corners are the records of one
// list, each with an x and a y coordinate in two columns of the figure's
// layout: one part per record, in list order, each with one point mark.
// Every change goes through the layout, so the tables of the same records
// and the undo list follow; the figure follows the list through its
// destinations (inserted rows add parts, removed rows delete them, changed
// fields move the points).
#pragma once

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"

class CQvRecordList;

// The mark of one corner: 2 mm across on the screen, numbered.
class CCoorDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CCoorDrawObject)
public:
    CCoorDrawObject(float x, float y);

    // Store the coordinate; with write also into the record.
    void SetX(float x, BOOL write);
    void SetY(float y, BOOL write);
    // Writes the coordinates asked for into the record, as one change.
    void SetPoint(float x, float y, BOOL setX, BOOL setY);
    const CQvPoint& GetPoint() const { return m_point; }
    int GetHalfWidth() const { return m_halfWidth; }
    int GetHalfHeight() const { return m_halfHeight; }

    void Draw(CQvDrawing* surface) override;
    // A moved point: the model delta of the move (snapped) is written.
    void MoveTo(POINT point) override;
    // A point has no size.
    void ResizeTo(const RECT&) override {}
    // The layout's record at the row of the piece's part.
    CQvRecord* GetSourceRecord() override;
    CQvDrawObject* Clone(CQvFigureObject* part) override;
    CQvDrawObject* CreateInstance() override;

private:
    void DrawOnDevice(CDC* dc);
    void DrawOnPrintFile(CQvDrawing* surface);

    int m_halfWidth;
    int m_halfHeight;
    CQvPoint m_point;
};

class CCoorFigureObject : public CQvFigureObject {
    DECLARE_DYNAMIC(CCoorFigureObject)
public:
    CCoorFigureObject() = default;
    // With its point mark.
    CCoorFigureObject(float x, float y);

    CCoorDrawObject* GetMark() const;
    CQvFigureObject* CreateInstance() override { return new CCoorFigureObject; }
};

class CCoorFigure : public CQvFigure {
    DECLARE_DYNAMIC(CCoorFigure)
public:
    // Colour slots of the marks, the edges and the numbers; the layout
    // columns of x and y.
    CCoorFigure(int pointSlot, int lineSlot, int textSlot, int xColumn, int yColumn);
    // Its destinations leave the layout.
    ~CCoorFigure() override;

    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    void SetSpreadInfo(CQvSpreadInfo* layout) override;
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void OnZoomed(const CQvRect& oldVisibleArea) override;
    BOOL CanShowProperties() override;
    void ShowProperties() override;

    // Scrolls so that the box around all points is in the middle of the
    // window; nothing for an empty list.
    void CenterOnPoints();
    // The box around all points; false for an empty list.
    BOOL GetPointBounds(CQvRect& bounds);
    // The list of points the layout shows; null when unbound.
    CQvRecordList* GetPointList() const;
    CCoorDrawObject* GetMark(int index) const;

    int GetPointSlot() const { return m_nPointSlot; }
    int GetLineSlot() const { return m_nLineSlot; }
    int GetTextSlot() const { return m_nTextSlot; }
    int GetXColumn() const { return m_nXColumn; }
    int GetYColumn() const { return m_nYColumn; }
    // The colour of a slot of the application's colour table.
    static COLORREF SlotColor(int slot);

protected:
    void DrawOnDevice(CQvDrawing* surface);
    void DrawOnPrintFile(CQvDrawing* surface);
    CCoorFigureObject* MakePart(int row);

    int m_nPointSlot;
    int m_nLineSlot;
    int m_nTextSlot;
    int m_nXColumn;
    int m_nYColumn;
};
