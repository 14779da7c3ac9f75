// The main geometry: the supports (grid 2000: position, type, the column
// geometries below and above, and in a design model the support width and
// the deviation from the support centre) and the spans (grid 2001: length,
// distance to the axis, the section by name and its kind). The choices of
// the column and section names follow their lists; a record selected in
// another pane is selected here.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "statics/model/CGenGeomListInfo.h"
#include "statics/model/CKnuteOpplVKBInfo.h"
#include "statics/model/CStavKBInfo.h"
#include "statics/model/StaticsNameLists.h"

class CKnuteOpplKBAlfaView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CKnuteOpplKBAlfaView)
public:
    CKnuteOpplKBAlfaView();

    CSpreadControl* CreateGridObject(int id) override;
    // The grids bound to the supports and the spans, the first time.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_supports.GetSource() ? &m_supports : nullptr; }
    // A change of the column or section geometries: their names are
    // offered again.
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CSpreadControl* GetSupportGrid() const;
    CSpreadControl* GetSpanGrid() const;

protected:
    void SetUpSupportGrid(CSpreadControl& grid, bool designModel);
    void SetUpSpanGrid(CSpreadControl& grid);
    void FillNameChoices();
    // Every control shows its values again.
    void Reload();
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnDataReplaced(WPARAM wParam, LPARAM lParam);
    LRESULT OnSectionsChanged(WPARAM wParam, LPARAM lParam);

    CKnuteOpplVKBInfo m_supports;
    CStavKBInfo m_spans;
    CSoyleGeomListInfo m_columnNames;
    CGenGeomListInfo m_sectionNames;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};
