// The form of one reinforcement section (364): its name, span, station
// number with a spin button that walks across the span ends, its distance
// and whether it is drawn. Without calculation data for its span only the
// name and span can be given, and the form says what is missing.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CArmSnittListInfo.h"

class CArmSnittRec;

class CArmSnittView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CArmSnittView)
public:
    CArmSnittView();

    CArmSnittInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CArmSnittRec* GetSection() const;

    // Shown before the tree told the view its section: the first section.
    void UpdateForm() override;
    // Shows the section of the place; 0 for a place without one.
    int SetChangeView(CQvDataSource* source) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // The spin button: the next (+1) or previous (-1) station, across the
    // span ends, as one "Skrive data" step.
    void StepStation(int delta);
    // Enables the controls by what the section lacks.
    void EnableControls();

protected:
    void BindControls();
    void OnStationSpin(NMHDR* header, LRESULT* result);

    CArmSnittInfo m_layout;
    bool m_bBound = false;

    DECLARE_MESSAGE_MAP()
};
