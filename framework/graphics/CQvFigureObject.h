// A part of a figure: an ordered group of pieces, usually those that show
// one record. The part owns its pieces and deletes them with itself.
#pragma once

#include "framework/model/CQvSize.h"
#include "platform/base/CRect.h"

#include <vector>

class CDocument;
class CQvDataCell;
class CQvDataDestination;
class CQvDrawObject;
class CQvDrawing;
class CQvFigure;
class IQvFigureView;

class CQvFigureObject : public CObject {
    DECLARE_DYNAMIC(CQvFigureObject)
public:
    CQvFigureObject() = default;
    ~CQvFigureObject() override;
    CQvFigureObject(const CQvFigureObject&) = delete;
    CQvFigureObject& operator=(const CQvFigureObject&) = delete;

    virtual int GetIndexInFigure() const;
    virtual void OnHook1() {}
    virtual void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination);
    virtual void Draw(CQvDrawing* surface);
    // Moves the pieces so that the part's bounds start at the point.
    virtual void MoveTo(POINT point);
    // Moves and sizes the pieces so that the part's bounds become the
    // rectangle.
    virtual void SetRect(const RECT& rect);
    virtual void MoveByModel(const CQvSize& modelSize);
    virtual void MoveBy(SIZE offset);
    virtual void OnHook2() {}
    // A copy with every piece cloned, added to the same figure; null when
    // none could be made.
    virtual CQvFigureObject* Duplicate();
    virtual CQvFigureObject* CreateInstance();
    // The first handle a piece reports as hit; -1 when none.
    virtual int HitTestHandle(POINT point, BOOL all) const;
    virtual BOOL IntersectsRect(const RECT& rect) const;

    CQvFigure* GetFigure() const { return m_pFigure; }
    void SetFigure(CQvFigure* figure) { m_pFigure = figure; }
    IQvFigureView* GetView() const;

    int GetPieceCount() const { return static_cast<int>(m_pieces.size()); }
    int IndexOfPiece(const CQvDrawObject* piece) const;
    CQvDrawObject* GetPiece(int index) const;
    // The union of the pieces' client rectangles; empty without pieces.
    CRect GetBounds() const;
    void AddPiece(CQvDrawObject* piece);
    // Before the piece at the index; at the front for an index out of range.
    void InsertPiece(int index, CQvDrawObject* piece);
    // Deletes the piece at the index and puts the new one there; appends
    // for an index out of range.
    void ReplacePiece(int index, CQvDrawObject* piece);
    void DeletePiece(int index);
    void DeletePieces();
    // Takes the piece out without deleting it.
    void RemovePiece(CQvDrawObject* piece);
    // Every piece whose hit test holds the point, appended.
    void CollectHits(POINT point, std::vector<CQvDrawObject*>& hits) const;
    // Selects every selectable piece of the figure's selected kind that
    // meets the rectangle (without telling the layout).
    void SelectInRect(const RECT& rect, BOOL add);
    CQvDrawObject* SelectNextPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap);
    CQvDrawObject* SelectPreviousPiece(CQvDrawObject* after, CQvDrawObject* stop, BOOL wrap);

protected:
    // Marks the view's document modified after the part moved.
    void MarkModified();

    CQvFigure* m_pFigure = nullptr;
    std::vector<CQvDrawObject*> m_pieces; // owned
};
