// The geometry forms of the section program, one per element kind: the
// dimensions of the section (and the buckling length of columns and walls)
// with the effective depth h0, which the user may overwrite. The help pane
// shows the kind's schematic with the dimension of the focused field
// highlighted. The arbitrary beam's form (CBVBjeTGB1View.h) lists its
// corners as well.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsect/model/GeometryLayouts.h"

#include <utility>
#include <vector>

class CBGeomAlfaB1View : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CBGeomAlfaB1View)
public:
    // The form with the information text 1651, the descriptor, the layout
    // (owned by the subclass) and the controls' layout columns.
    CBGeomAlfaB1View(UINT templateId, UINT helpId, CTegneInfo* info, CSectGeometryInfo& layout,
                     std::vector<std::pair<int, int>> bindings);
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }

protected:
    CSectGeometryInfo& m_layout;
    std::vector<std::pair<int, int>> m_bindings;
};

class CBDekkTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBDekkTGB1View)
public:
    CBDekkTGB1View();

protected:
    CBDekkTGB1Info m_geometry;
};

class CBRBjeTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBRBjeTGB1View)
public:
    CBRBjeTGB1View();

protected:
    CBRBjeTGB1Info m_geometry;
};

class CBTBjeTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBTBjeTGB1View)
public:
    CBTBjeTGB1View();

protected:
    CBTBjeTGB1Info m_geometry;
};

class CBRSoyTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBRSoyTGB1View)
public:
    CBRSoyTGB1View();

protected:
    CBRSoyTGB1Info m_geometry;
};

class CBSSoyTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBSSoyTGB1View)
public:
    CBSSoyTGB1View();

protected:
    CBSSoyTGB1Info m_geometry;
};

// The walls' (both kinds): the thickness, the buckling length and h0.
class CBVeggTGB1View : public CBGeomAlfaB1View {
    DECLARE_DYNCREATE(CBVeggTGB1View)
public:
    CBVeggTGB1View();

protected:
    CBVeggTGB1Info m_geometry;
};
