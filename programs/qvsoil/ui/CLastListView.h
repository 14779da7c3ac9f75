// The load cases of a geotechnical model in a list view: the user's cases
// (list 117), whose rows open each case's form, and the cases the program
// calculated (list 1029: self weight, earth pressure), which can only be
// looked at. A double click on a row, or "Editere", shows the case.
#pragma once

#include "programs/qvsoil/ui/CGeoListView.h"
#include "programs/qvsoil/model/LoadLayouts.h"

class CLastListView : public CGeoListView {
    DECLARE_DYNCREATE(CLastListView)
public:
    CLastListView();

protected:
    CLastListView(bool calculated, UINT helpId);
    CQvSpreadInfo& Layout() override { return m_layout; }

    CLasterGeoInfo m_layout;
};

class CBerLastListView : public CLastListView {
    DECLARE_DYNCREATE(CBerLastListView)
public:
    CBerLastListView();
};
