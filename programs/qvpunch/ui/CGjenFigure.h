// The plan of the punching geometry: the load area at the origin, up to
// four straight plate edges and the openings. In the graphic window the
// user resizes the load area and the openings by their handles, moves the
// openings and the edges, places new edges and openings with the tools,
// deletes edges and openings and opens their property dialogs; without a
// window the same figure draws the geometry with dimension lines and
// coordinate ticks into print files and result windows.
//
// The figure owns no model data: every value it shows lives in the plate
// model object, the load area's shape and the openings' shapes, which it
// reads and writes through two layouts (the plate's columns 0-3 the load
// area's shape, h, b, d, 5-8 the edges considered X1, X2, Z1, Z2 and 9-12
// their distances; the openings' columns 0-5 shape, h, b, d, x, z), so
// every edit is checked against the field's limits, undoable and seen by
// the other views. A model point (x, z) is drawn at (x, -z).
#pragma once

#include "framework/graphics/CQvFigure.h"
#include "programs/qvpunch/model/IGjenProgram.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

#include <memory>

class CLastflateDrawObject;
class CPlatekantDrawObject;
class CPlatekanterFigObj;
class CQvDrawView;
class CQvGjennomKjor;
class CQvTextPlaces;
class CStatGjenPlate;
class CUtsparingDrawObject;

// The kinds of RefreshPiece and the figure's destination ids: the plate
// layout's columns 0 to 12, then the openings layout's columns 0 to 5.
constexpr int QP_PIECE_OPENING_BASE = 13;

// The kinds of the edge objects: by side.
enum GjenEdgeKind : int { QP_EDGE_X1 = 0, QP_EDGE_X2 = 1, QP_EDGE_Z2 = 2, QP_EDGE_Z1 = 3 };

// What the figure is doing to the openings list itself.
enum GjenSelfEdit : int { QP_SELF_NONE = 0, QP_SELF_ADDING = 1, QP_SELF_DELETING = 2 };

// The editor's model area: 2000 by 2000 mm centred on the origin.
constexpr float QP_EDITOR_EXTENT = 2000.0f;
constexpr float QP_EDITOR_ORIGIN = 1000.0f;

class CGjenFigure : public CQvFigure {
    DECLARE_DYNAMIC(CGjenFigure)
public:
    CGjenFigure();
    ~CGjenFigure() override;

    // Binding: the document of the view (or the one set before) gives the
    // run record to both layouts, and the figure watches their columns.
    void BindToDocument();
    // For drawing without a window: the plate model object's document.
    void BindToModel(CStatGjenPlate& model);
    // The rectangle of the plate a figure without a window draws, with its
    // axis point at the top left.
    void SetPrintFrame(const GjenFigureFrame& frame);
    const GjenFigureFrame& GetPrintFrame() const { return m_frame; }
    // Where a figure drawn without a window notes the places its labels
    // take (none: nowhere).
    void SetTextPlaces(CQvTextPlaces* places) { m_textPlaces = places; }
    CQvTextPlaces* GetTextPlaces() const { return m_textPlaces; }
    CQvPoint GetAxisPoint() const;
    // The larger model extent of a figure without a window.
    float GetLargerExtent() const;
    bool HasWindow() const { return GetView() != nullptr; }
    CQvDrawView* GetDrawView() const;
    bool IsSnapping() const;
    float Snap(float value) const;

    CStatGjenPlateInfo& GetPlateLayout() { return m_plate; }
    CbGjenUtsparInfo& GetOpeningsLayout() { return m_openings; }
    CQvGjennomKjor* GetRun() const;
    CPlatekanterFigObj* GetEdgesPart() const { return m_pEdgesPart; }
    CQvFigureObject* GetLoadAreaPart() const { return m_pLoadAreaPart; }
    CQvFigureObject* GetOpeningsPart() const { return m_pOpeningsPart; }
    CLastflateDrawObject* GetLoadArea() const;
    CUtsparingDrawObject* GetOpening(int row) const;
    // The edge object of a kind (QP_EDGE_X1 ...); null while not present.
    CPlatekantDrawObject* GetEdge(int kind) const;
    int GetSelfEdit() const { return m_nSelfEdit; }

    // Re-reads one value into its object: kinds 0 to 3 the load area's
    // columns, 13 to 18 the openings' columns of the row.
    void RefreshPiece(int kind, int row);
    // Writes through the layouts.
    BOOL SetLoadAreaShape(int shape);
    BOOL SetLoadAreaH(float value);
    BOOL SetLoadAreaB(float value);
    BOOL SetLoadAreaD(float value);
    // Side: 0 X1, 1 X2, 2 Z1, 3 Z2 (the columns 5-8 and 9-12).
    BOOL SetEdgePresent(int side, int flag);
    BOOL SetEdgeDistance(int side, float value);
    BOOL SetOpeningShape(int row, int shape);
    BOOL SetOpeningH(int row, float value);
    BOOL SetOpeningB(int row, float value);
    BOOL SetOpeningD(int row, float value);
    BOOL SetOpeningX(int row, float value);
    BOOL SetOpeningZ(int row, float value);
    // A new opening at the end of the list with the values given.
    void AddOpening(int shape, float h, float b, float d, float x, float z);
    // A plate edge parallel to the Z axis (at x) or to the X axis (at z):
    // a side without an edge gets one; an edge there is moved after the
    // user's OK.
    void PlaceEdge(BOOL parallelToX, float x, float z);
    // The side (0 X1, 1 X2, 2 Z1, 3 Z2) of the kind of an edge object.
    static int SideOfKind(int kind);
    static int KindOfSide(int side);

    // The figure's operations.
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DeletePiece(CQvDrawObject* piece) override;
    // Deletable pieces: a selection whose first piece is not the load area.
    BOOL CanDelete(int row) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void EndDrag(CQvDrawObject* piece, SIZE totalOffset) override;
    // A handle drag shows the dragged frame only; its end resizes the
    // piece once, by the whole drag.
    void OnHandleDragBegin(CQvDrawObject* piece) override;
    void DragHandle(CQvDrawObject* piece, int handle, POINT point) override;
    void OnHandleDragEnd(CQvDrawObject* piece, int handle, POINT point) override;
    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    void ShowProperties() override;

    // The property dialogs of the pieces.
    void ShowLoadAreaProperties();
    void ShowEdgeProperties(int kind);
    void ShowOpeningProperties(int row);
    // Sends the document update of a changed part or piece.
    void NotifyPartChanged(CObject* part);
    void NotifyPieceChanged(CObject* piece);
    // Rebuilds the objects of every figure of the view (of this one without
    // a view).
    void RebuildAll();

private:
    void WatchColumns();
    // What a change of the layouts' column (the figure's destination id)
    // in the row does to the objects; the figure's own writes come here
    // too, since the layouts do not tell a figure of its own changes.
    void ApplyChange(int id, int row);
    BOOL WriteInt(CQvSpreadInfo& layout, int value, int column, int row);
    BOOL WriteFloat(CQvSpreadInfo& layout, float value, int column, int row);
    // The edge object of a side made from the layout and added.
    CPlatekantDrawObject* MakeEdge(int side);
    CUtsparingDrawObject* MakeOpening(int row);
    void WidenByEdge(const CPlatekantDrawObject& edge);
    void WidenByOpening(const CUtsparingDrawObject& opening);
    // The row of the opening whose shape is the record; -1 for none.
    int RowOfShape(const CQvDataSource* shape) const;
    // The record of the row's opening.
    CQvRecord* OpeningRecord(int row) const;

    CStatGjenPlateInfo m_plate;
    CbGjenUtsparInfo m_openings;
    // The load area's shape itself (the plate layout reaches it through
    // the load area, which tells nothing of its changes): columns 0-3.
    CQvSpreadInfo m_shapeWatch;
    CPlatekanterFigObj* m_pEdgesPart = nullptr;       // owned by the figure as a part
    CQvFigureObject* m_pLoadAreaPart = nullptr;       // owned by the figure as a part
    CQvFigureObject* m_pOpeningsPart = nullptr;       // owned by the figure as a part
    CPlatekantDrawObject* m_pEdges[4] = {};            // by kind; owned by the edges part
    int m_nSelfEdit = QP_SELF_NONE;
    bool m_bChanging = false;
    GjenFigureFrame m_frame{-QP_EDITOR_ORIGIN, -QP_EDITOR_ORIGIN, QP_EDITOR_ORIGIN, QP_EDITOR_ORIGIN};
    CQvTextPlaces* m_textPlaces = nullptr;
};
