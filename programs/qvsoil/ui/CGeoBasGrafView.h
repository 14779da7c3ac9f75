// The graphic views of the geotechnics program: the lower record pane of
// the workspace draws the current model's figure of a kind (0 geometry, 1
// punching perimeter, 3 capacity, 4 cracks, 6 effective foundation area)
// through the model's own figure code, the printout's. Any change of the
// model's fields repaints it, as does a change of the colours.
#pragma once

#include "framework/ui/CQvOutputView.h"

class CQvChangeView;

class CGeoBasGrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CGeoBasGrafView)
public:
    CGeoBasGrafView() = default;

    int GetFigureKind() const { return m_nFigureKind; }
    // The record the figure is drawn for; none here.
    virtual CQvRecord* GetFigureRecord() const { return nullptr; }
    // The place the project tree shows beside the figure; 0 when the
    // figure does not follow it (here).
    virtual int SetChangeView(CQvChangeView*) { return 0; }

    // The layout over the run record bound to the problem, every field of
    // which reaches the view.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

protected:
    explicit CGeoBasGrafView(int figureKind) : m_nFigureKind(figureKind) {}
    LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);

    int m_nFigureKind = -1;

    DECLARE_MESSAGE_MAP()
};

class CGeotekGrafView : public CGeoBasGrafView {
    DECLARE_DYNCREATE(CGeotekGrafView)
public:
    CGeotekGrafView() : CGeoBasGrafView(0) {}
};

// The punching figure of the direction whose table the tree shows (X
// until the tree shows Z's).
class CGeotekGjennomGrafView : public CGeoBasGrafView {
    DECLARE_DYNCREATE(CGeotekGjennomGrafView)
public:
    CGeotekGjennomGrafView() : CGeoBasGrafView(1) {}

    // The direction of the place's punching table; 1 for one, else 0.
    int SetChangeView(CQvChangeView* place) override;
    // The common record of the direction, which tells the figure which.
    CQvRecord* GetFigureRecord() const override;
    int GetSectionKind() const { return m_nSectionKind; }

protected:
    int m_nSectionKind = 0; // 3: Z
};

class CGeotekResultGrafView : public CGeoBasGrafView {
    DECLARE_DYNCREATE(CGeotekResultGrafView)
public:
    CGeotekResultGrafView() : CGeoBasGrafView(3) {}
};

class CGeotekResultRissGrafView : public CGeoBasGrafView {
    DECLARE_DYNCREATE(CGeotekResultRissGrafView)
public:
    CGeotekResultRissGrafView() : CGeoBasGrafView(4) {}
};

// The effective foundation area of a stability result: the one picked in
// a result table, or the ground-pressure case (3369) the view was opened
// for, which goes first. Neither is owned.
class CGeotekStabilResultGrafView : public CGeoBasGrafView {
    DECLARE_DYNCREATE(CGeotekStabilResultGrafView)
public:
    CGeotekStabilResultGrafView() : CGeoBasGrafView(6) {}

    // The place the frame shows: its record is kept when it is a
    // calculated ground-pressure case; 0 without a place or record. A
    // table of stability or bearing results shows its first row until
    // another is picked.
    int SetChangeView(CQvChangeView* place) override;
    CQvRecord* GetFigureRecord() const override;
    CQvRecord* GetPickedResult() const { return m_pPicked; }
    CQvRecord* GetGroundPressureCase() const { return m_pGroundPressureCase; }

protected:
    // A record of a row the user activated: a stability result, or a
    // combination's; any other forgets the pick. No record changes
    // nothing.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CQvRecord* m_pPicked = nullptr;
    CQvRecord* m_pGroundPressureCase = nullptr;

    DECLARE_MESSAGE_MAP()
};
