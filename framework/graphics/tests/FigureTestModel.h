// What the figure tests share: a draw view without a window (the visible
// world area and the client size are set by the test, and it keeps what
// it was told), a list of points with x and y, and pieces of two kinds that
// keep their moves.
#pragma once

#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/graphics/IQvFigureView.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/testmodel/TestModel.h"

#include <vector>

class CFakeView : public IQvFigureView {
public:
    struct Notice {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool actionOpen; // whether an undo action was open when it was sent
    };

    CWnd* GetViewWnd() override { return window; }
    CQvRecordDocument* GetRecordDocument() override { return document; }
    IQvLayoutWindow* GetLayoutWindow() override { return nullptr; }
    DWORD GetViewFlags() const override { return flags; }
    BOOL IsViewActive() const override { return TRUE; }
    CQvRect GetVisibleArea() const override { return visible; }
    void UpdateVisibleArea() override {}
    CQvPoint ClientToWorld(POINT point) override;
    CPoint WorldToClient(const CQvPoint& point) override;
    CSize GetViewClientSize() override { return client; }
    CPoint GetLastMousePoint() const override { return lastMouse; }
    float GetGridStep() const override { return grid; }
    BOOL IsGridShown() const override { return gridShown; }
    float SnapValue(float value) const override;
    CQvPoint SnapPoint(const CQvPoint& point) const override;
    void BeginUpdate() override { ++locks; }
    void EndUpdate() override
    {
        --locks;
        ++repaints;
    }
    void EnsureWorldSize(float, float) override {}
    CSize GetTotalLogicalSize() override { return CSize(2000, 2000); }
    CSize GetClientSizeLogical() override { return client; }
    void ScrollToLogical(POINT position) override { scrolledTo.push_back(CPoint(position)); }
    void NotifyDocument(UINT message, WPARAM wParam, LPARAM lParam, BOOL includeSelf) override;

    // The view's window, when a test gives it one.
    CWnd* window = nullptr;
    // A world of 2000 by 2000 shown on 1000 by 1000 pixels.
    CQvRect visible{0, 2000, 2000, 0};
    CSize client{1000, 1000};
    CPoint lastMouse;
    float grid = 100.0f;
    BOOL gridShown = FALSE;
    BOOL snap = TRUE;
    DWORD flags = QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID;
    int locks = 0;
    int repaints = 0;
    CQvRecordDocument* document = nullptr;
    std::vector<Notice> notices;
    std::vector<CPoint> scrolledTo;
};

// A corner of a polygon.
class CPointRecord : public CQvRecord {
    DECLARE_DYNAMIC(CPointRecord)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;

    float m_x = 0.0f;
    float m_y = 0.0f;
};

class CPointRoot : public CQvRecord {
    DECLARE_DYNAMIC(CPointRoot)
public:
    void Initialize() override;
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CPointRecord; }

    CQvRecordList* m_points = nullptr;
};

// A document with a list of points and a layout of them (column 0 x,
// column 1 y).
struct PointModel {
    PointModel();
    ~PointModel();
    CPointRecord* Add(float x, float y);
    CPointRecord* Point(int index) { return static_cast<CPointRecord*>(root->m_points->GetAt(index)); }

    CTestDocument doc;
    CPointRoot* root;
    CQvSpreadInfo* layout;
};

// Pieces that keep their moves; two kinds, so that a selection can mix.
class CKeptPiece : public CQvDrawObject {
    DECLARE_DYNAMIC(CKeptPiece)
public:
    explicit CKeptPiece(DWORD flags = QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE, RECT rect = RECT{0, 0, 0, 0})
        : CQvDrawObject(flags, 0)
    {
        m_rect = rect;
    }
    void OnMoved(const CQvSize& offset) override { moves.push_back(offset); }
    void OnResized(const CQvSize& topLeft, const CQvSize& bottomRight) override
    {
        resizes.push_back({topLeft, bottomRight});
    }

    std::vector<CQvSize> moves;
    std::vector<std::pair<CQvSize, CQvSize>> resizes;
};

class COtherPiece : public CKeptPiece {
    DECLARE_DYNAMIC(COtherPiece)
public:
    using CKeptPiece::CKeptPiece;
};

// A figure whose deletions are kept.
class CKeptFigure : public CQvFigure {
public:
    void DeletePiece(CQvDrawObject* piece) override;

    // The pieces deleted and whether an undo action was open then.
    std::vector<CQvDrawObject*> deleted;
    std::vector<bool> actionOpenAtDelete;
};

// A part with the given pieces, added to the figure.
CQvFigureObject* AddPart(CQvFigure& figure, std::initializer_list<CQvDrawObject*> pieces);
