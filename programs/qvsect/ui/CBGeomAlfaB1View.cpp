/*
 * Shows a section's dimensions in edit fields, one form per element kind. A subclass passes its
 * template, schematic, layout and a table of control ids with layout columns to the base. The base
 * keeps the table and uses it in UpdateForm to bind the controls to the document's data.
 */
#include "programs/qvsect/ui/CBGeomAlfaB1View.h"

#include "framework/model/CQvRecord.h"

#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"

IMPLEMENT_DYNAMIC(CBGeomAlfaB1View, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CBDekkTGB1View, CBGeomAlfaB1View)
IMPLEMENT_DYNCREATE(CBRBjeTGB1View, CBGeomAlfaB1View)
IMPLEMENT_DYNCREATE(CBTBjeTGB1View, CBGeomAlfaB1View)
IMPLEMENT_DYNCREATE(CBRSoyTGB1View, CBGeomAlfaB1View)
IMPLEMENT_DYNCREATE(CBSSoyTGB1View, CBGeomAlfaB1View)
IMPLEMENT_DYNCREATE(CBVeggTGB1View, CBGeomAlfaB1View)

CBGeomAlfaB1View::CBGeomAlfaB1View(UINT templateId, UINT helpId, CTegneInfo* info, CSectGeometryInfo& layout,
                                   std::vector<std::pair<int, int>> bindings)
    : CVrkAlfaFormView(templateId), m_layout(layout), m_bindings(std::move(bindings))
{
    // The layout is a member of the subclass and not yet constructed here, so only the reference
    // to it may be kept, not used.
    SetHelpId(helpId);
    SetDrawingTitleId(static_cast<int>(IDS_QS_INFO_GEOMETRY));
    SetDrawingInfo(info);
}

// The layout gets its source first; then each control is bound to its column in the table.
void CBGeomAlfaB1View::UpdateForm()
{
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    for (const auto& [id, column] : m_bindings)
        m_formData.BindSpreadInfo(id, &m_layout, column);
}

// The geometries of the kinds: edit ids (the string ids of the fields'
// descriptions) and layout columns.

CBDekkTGB1View::CBDekkTGB1View()
    : CBGeomAlfaB1View(IDD_QS_SLAB_GEOMETRY, 0x20006, new CBetanTegneInfoDekGeom, m_geometry,
                       {{1128, 0}, {1132, 1}})
{
}

// Field 1132 takes the last column of each table here: 2 for this beam, 5 for the T-beam.
CBRBjeTGB1View::CBRBjeTGB1View()
    : CBGeomAlfaB1View(IDD_QS_RECT_BEAM_GEOMETRY, 0x20007, new CBetanTegneInfoRBGeom, m_geometry,
                       {{1140, 0}, {1136, 1}, {1132, 2}})
{
}

// An id stands for a field, not a position: 1128 is column 2 here but column 0 for the slab.
CBTBjeTGB1View::CBTBjeTGB1View()
    : CBGeomAlfaB1View(IDD_QS_T_BEAM_GEOMETRY, 0x20008, new CBetanTegneInfoTBGeom, m_geometry,
                       {{1140, 0}, {1136, 1}, {1128, 2}, {1144, 3}, {1148, 4}, {1132, 5}})
{
}

CBRSoyTGB1View::CBRSoyTGB1View()
    : CBGeomAlfaB1View(IDD_QS_RECT_COLUMN_GEOMETRY, 0x2000A, new CBetanTegneInfoRSGeom, m_geometry,
                       {{1168, 0}, {1164, 1}, {1172, 2}, {1132, 3}})
{
}

CBSSoyTGB1View::CBSSoyTGB1View()
    : CBGeomAlfaB1View(IDD_QS_ROUND_COLUMN_GEOMETRY, 0x2000B, new CBetanTegneInfoSSGeom, m_geometry,
                       {{1176, 0}, {1180, 1}, {1172, 2}, {1132, 3}})
{
}

// Field 1172 is column 1 here and column 2 for the two column kinds.
CBVeggTGB1View::CBVeggTGB1View()
    : CBGeomAlfaB1View(IDD_QS_WALL_GEOMETRY, 0x20020, new CBetanTegneInfoVeggGeom, m_geometry,
                       {{1188, 0}, {1172, 1}, {1132, 2}})
{
}
