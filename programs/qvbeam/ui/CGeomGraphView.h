// The graphic pane of a section geometry: it draws the geometry it shows,
// at first the first of the document's section geometries, and draws it
// again at every change of the geometry.
#pragma once

#include "framework/ui/CQvOutputView.h"

class CQvDataSource;

class CGeomGraphView : public CQvOutputView {
    DECLARE_DYNCREATE(CGeomGraphView)
public:
    CGeomGraphView() = default;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // Shows the geometry of the place: 0 when there is none.
    int SetChangeView(CQvDataSource* source);
    CQvRecord* GetShownGeometry() const { return m_geometry; }

private:
    void Show(CQvRecord* geometry);

    CQvRecord* m_geometry = nullptr;
};
