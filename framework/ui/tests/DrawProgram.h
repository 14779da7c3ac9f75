// A small program for the tests of the graphic windows: a document with a
// list of corner points and a list of boxes, a graphic frame with a status
// bar and both rulers, and two kinds of draw view: one with a coordinate
// figure of the points, one with a figure of boxes that can be selected,
// moved and resized by their handles.
#pragma once

#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/graphics/CCoorFigure.h"
#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CQvDrawView.h"

constexpr UINT IDR_POINTSTYPE = 71;
constexpr UINT IDR_BOXESTYPE = 72;

// A corner (fields 0 x, 1 y) or a box (fields 0 x, 1 y, 2 width, 3 height).
class CDrawRecord : public CQvRecord {
    DECLARE_DYNAMIC(CDrawRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

class CDrawRoot : public CQvRecord {
    DECLARE_DYNAMIC(CDrawRoot)
public:
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CDrawRecord; }

    CQvRecordList* m_points = nullptr;
    CQvRecordList* m_boxes = nullptr;
};

class CDrawDoc : public CVrkDocument {
    DECLARE_DYNCREATE(CDrawDoc)
public:
    CDrawDoc();
    BOOL OnNewDocument() override { return CVrkDocument::OnNewDocument() && OpenNewFrame(); }
    CDrawRoot* Root() { return static_cast<CDrawRoot*>(GetRootRecord()); }
    CDrawRecord* AddPoint(float x, float y);
    CDrawRecord* AddBox(float x, float y, float width, float height);
};

// The graphic frame: a status bar and both rulers.
class CTestDrawFrame : public CDrawMDIChildWnd {
    DECLARE_DYNCREATE(CTestDrawFrame)
protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// The coordinate figure of the document's points.
class CPointsView : public CQvDrawView {
    DECLARE_DYNCREATE(CPointsView)
public:
    CPointsView();
    ~CPointsView() override;
    void OnInitialUpdate() override;
    CCoorFigure* Figure() const { return static_cast<CCoorFigure*>(GetFirstFigure()); }
    CDrawDoc* Doc() const { return static_cast<CDrawDoc*>(GetDocument()); }

    CQvSpreadInfo m_layout;
};

// A box: selectable, movable, all handles; it writes its record when moved
// or resized.
class CBoxPiece : public CQvDrawObject {
    DECLARE_DYNAMIC(CBoxPiece)
public:
    CBoxPiece();
    void OnDraw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& offset) override;
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override { ++s_propertiesShown; }
    // The record of the piece's part (one piece per part).
    CQvRecord* GetSourceRecord() override;
    CDrawRecord* Record();

    static int s_propertiesShown;
};

// One part per box record.
class CBoxFigure : public CQvFigure {
public:
    CBoxFigure();
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DeletePiece(CQvDrawObject* piece) override;
    BOOL CanInsert() override { return TRUE; }
    void Insert() override { ++inserted; }
    int inserted = 0;
};

class CBoxesView : public CQvDrawView {
    DECLARE_DYNCREATE(CBoxesView)
public:
    CBoxesView();
    ~CBoxesView() override;
    void OnInitialUpdate() override;
    CBoxFigure* Figure() const { return static_cast<CBoxFigure*>(GetFirstFigure()); }
    CDrawDoc* Doc() const { return static_cast<CDrawDoc*>(GetDocument()); }

    CQvSpreadInfo m_layout;
};

class CDrawTestApp : public CVrkWinApp {
public:
    CDrawTestApp();
    COLORREF GetDefaultColor(int index) const override;
    CDocTemplate* m_pPoints = nullptr;
    CDocTemplate* m_pBoxes = nullptr;
};

// The program around a test.
class DrawProgram {
public:
    DrawProgram();
    ~DrawProgram();
    DrawProgram(const DrawProgram&) = delete;
    DrawProgram& operator=(const DrawProgram&) = delete;

    // A new document whose window shows the points (or the boxes), at a
    // known size; the records are added before the window opens.
    CDrawDoc* OpenPoints(std::initializer_list<std::pair<float, float>> points = {});
    CDrawDoc* OpenBoxes(std::initializer_list<RECT> boxes);
    static CTestDrawFrame* FrameOf(CDocument* doc);
    static CQvDrawView* ViewOf(CDocument* doc);

    CDrawTestApp m_app;
};
