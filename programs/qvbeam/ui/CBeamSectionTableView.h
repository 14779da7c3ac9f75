// The tables of a span's sections: one row per section, the section's
// position and the values of one of its result records (required
// reinforcement, moment, shear and crack checks, the summary of the
// checks), with the span's number and length above the grid. Each table
// has its own form and grid, its help text and its column widths; the
// navigation bar steps from span to span.
#pragma once

#include "programs/qvbeam/model/BeamSectionInfos.h"
#include "programs/qvbeam/model/BeamTableTexts.h"
#include "statics/ui/StaticsResultViews.h"

#include <span>
#include <utility>

class CSpreadControl;

// Form templates.
constexpr UINT IDD_QB_REQUIRED = 310;
constexpr UINT IDD_QB_SECTION_SUMMARY = 318;
constexpr UINT IDD_QB_MOMENT = 319;
constexpr UINT IDD_QB_SHEAR = 320;
constexpr UINT IDD_QB_CRACK = 321;
// Their grids.
constexpr int IDC_QB_REQUIRED_GRID = 2084;
constexpr int IDC_QB_SECTION_SUMMARY_GRID = 2075;
constexpr int IDC_QB_MOMENT_GRID = 2076;
constexpr int IDC_QB_SHEAR_GRID = 2086;
constexpr int IDC_QB_CRACK_GRID = 2078;
// Help-pane texts.
constexpr UINT IDS_QB_HELP_MOMENT_TABLE = 4277;
constexpr UINT IDS_QB_HELP_SHEAR_TABLE = 4278;
constexpr UINT IDS_QB_HELP_CRACK_TABLE = 4279;
constexpr UINT IDS_QB_HELP_SECTION_SUMMARY = 4281;
constexpr UINT IDS_QB_HELP_REQUIRED = 4287;
// The span list's place of the spans' summary.
constexpr int QB_SPANS_SUMMARY_PLACE = 3;

// How one section table looks: its form, grid, help, the header row's
// height and the column widths in characters (grid column 1 on; columns
// not named take the default).
struct SectionTableLook {
    UINT templateId;
    int gridId;
    UINT helpContext;
    UINT helpText;
    BeamTable table;
    double headerHeight;
    double defaultWidth;
    std::span<const std::pair<int, double>> widths;
};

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
    // The span before or after through the project tree, which shows it;
    // outside a tree here.
    void OnPrevious() override;
    void OnNext() override;
    // "Oversikt" only where the table has an overview.
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    virtual bool HasOverview() const { return false; }

    CSpreadControl* GetSectionGrid() const;
    CBeamSectionInfo& GetLayout() { return *m_layout; }
    const SectionTableLook& GetLook() const { return m_look; }

protected:
    CBeamSectionTableView(const SectionTableLook& look, CBeamSectionInfo* layout);
    ~CBeamSectionTableView() override;

private:
    void Show(CStavQvElem* span);
    void SetUpGrid();
    void StepSpan(int step);

    const SectionTableLook& m_look;
    CBeamSectionInfo* m_layout; // owned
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
    // "Oversikt": the spans' summary of the checks in the project tree.
    void OnOverview() override;
    bool HasOverview() const override { return true; }
};

// Registers the forms of the section tables (once).
void RegisterBeamSectionTableForms();
// Registers the help texts of the section tables (the program's list does).
void RegisterBeamSectionTableTexts();
