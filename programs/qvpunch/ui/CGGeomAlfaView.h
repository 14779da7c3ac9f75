// The form of the geometry (template 103, "Geometri for last og plate"):
// the load area's shape with h and b (a rectangle) or d (a circle), the
// slab thickness, the four plate edges each with its distance, enabled
// while the edge is considered, and the table of the openings, whose size
// columns that do not apply to a row's shape are locked. Its sketch shows
// the dimensions of the load area and the edges, or the openings while the
// openings table has the focus.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvpunch/model/PunchInputLayouts.h"

class CGjenTegneInfoUtsp;
class CSpreadControl;

class CGGeomAlfaView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CGGeomAlfaView)
public:
    CGGeomAlfaView();
    ~CGGeomAlfaView() override;

    CStatGjenPlateInfo& GetPlateLayout() { return m_plate; }
    CbGjenUtsparInfo& GetOpeningsLayout() { return m_openings; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_plate; }
    CSpreadControl* GetOpeningsGrid() const { return m_pGrid; }

    // The shape's controls: h and b for a rectangle, d for a circle, none
    // for another value; each edge's distance enabled with its check box.
    void SetControls();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    // The openings' sketch and help while the openings table has the focus.
    void ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId) override;

protected:
    // A watched record changed (the load area's shape, the plate model
    // object, the section geometry): the values and controls are shown
    // again.
    LRESULT OnSettingChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadForm(WPARAM wParam, LPARAM lParam);
    // Data to reload: 1 the load area's fields and their controls, 2 the
    // openings table.
    LRESULT OnReloadKind(WPARAM wParam, LPARAM lParam);

    CStatGjenPlateInfo m_plate;
    CbGjenUtsparInfo m_openings;
    CQvSpreadInfo m_watch;
    bool m_bReloadPosted = false;
    // The load area's shape the sketch was last drawn for.
    int m_nSketchShape = -1;
    CSpreadControl* m_pGrid = nullptr; // a child control; it deletes itself
    CGjenTegneInfoUtsp* m_pOpeningsInfo = nullptr; // owned

    DECLARE_MESSAGE_MAP()
};
