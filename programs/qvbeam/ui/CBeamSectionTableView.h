// The tables of a span's sections: one row per section, the section's
// position and the values of one of its result records (required
// reinforcement, moment, shear and crack checks, the summary of the
// checks), with the span's number and length above the grid.
#pragma once

#include "programs/qvbeam/model/BeamSectionInfos.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "statics/ui/StaticsResultViews.h"

class CSpreadControl;

// Form templates.
constexpr UINT IDD_QB_REQUIRED = 310;
constexpr UINT IDD_QB_SECTION_SUMMARY = 318;
constexpr UINT IDD_QB_MOMENT = 319;
constexpr UINT IDD_QB_SHEAR = 320;
constexpr UINT IDD_QB_CRACK = 321;
// The grid of every section table.
constexpr int IDC_QB_SECTION_GRID = 2075;

class CBeamSectionTableView : public CTBasKBSnittAlfaView {
    DECLARE_DYNAMIC(CBeamSectionTableView)
public:
    void OnInitialUpdate() override;
    // The first span, once.
    void UpdateForm() override;
    // A span shows its sections; 0 for anything else.
    int SetChangeView(CQvDataSource* source) override;
    // The span of the index; one that does not exist keeps the span shown.
    void ShowSpan(int index);

    CSpreadControl* GetSectionGrid() const;
    CBeamSectionInfo& GetLayout() { return *m_layout; }

protected:
    CBeamSectionTableView(UINT templateId, CBeamSectionInfo* layout, BeamTable table, double headerHeight);
    ~CBeamSectionTableView() override;

private:
    void Show(CStavQvElem* span);

    CBeamSectionInfo* m_layout; // owned
    BeamTable m_table;
    double m_headerHeight;
    bool m_bSetUp = false;
};

class CNodvKBResultView : public CBeamSectionTableView {
    DECLARE_DYNCREATE(CNodvKBResultView)
public:
    CNodvKBResultView();
};

class CMomentKBAlfaView : public CBeamSectionTableView {
    DECLARE_DYNCREATE(CMomentKBAlfaView)
public:
    CMomentKBAlfaView();
};

class CSkjaerKBAlfaView : public CBeamSectionTableView {
    DECLARE_DYNCREATE(CSkjaerKBAlfaView)
public:
    CSkjaerKBAlfaView();
};

class CRissKBAlfaView : public CBeamSectionTableView {
    DECLARE_DYNCREATE(CRissKBAlfaView)
public:
    CRissKBAlfaView();
};

class CSammenSnittKBAlfaView : public CBeamSectionTableView {
    DECLARE_DYNCREATE(CSammenSnittKBAlfaView)
public:
    CSammenSnittKBAlfaView();
};

// Registers the forms of the section tables (once).
void RegisterBeamSectionTables();
