/*
 * Builds a tree of report parts from the run's print contents and lets the user tick them singly
 * or by report size. FillTree points two layouts at the run, and AddCellItem turns a layout cell
 * into a record and field, which AddItem stores in m_items beside the tree handle. From then on
 * m_items links tree and data: the size buttons go through it to change checks, and OnOK goes
 * through it to write them back. Until OK the ticks live in the tree alone, so leaving the dialog
 * otherwise changes no record.
 */
#include "statics/ui/CStaBjeUtsDial.h"

#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvUndoList.h"
#include "platform/base/StringTable.h"
#include "platform/window/CWnd.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombValgRec.h"
#include "statics/model/CStaBjeUtsRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/ui/StaticsTreeImages.h"
#include "statics/ui/StaticsUiResources.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CChoiceTree, CTreeCtrl)
IMPLEMENT_DYNCREATE(CStaBjeUtsDial, CBjelkeDialog)

BEGIN_MESSAGE_MAP(CChoiceTree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStaBjeUtsDial, CBjelkeDialog)
    ON_BN_CLICKED(IDC_BJ_PRINT_HUGE, OnHuge)
    ON_BN_CLICKED(IDC_BJ_PRINT_FULL, OnFull)
    ON_BN_CLICKED(IDC_BJ_PRINT_SMALL, OnSmall)
    ON_BN_CLICKED(IDC_BJ_PRINT_NONE, OnNone)
END_MESSAGE_MAP()

namespace {

// The undo action of OK: "Egenskaper...".
constexpr int kPropertiesAction = 27443;

// The first of an item's two pictures (the selected one is two further on).
constexpr int kRootImage = 0;
constexpr int kResultsImage = 3;
constexpr int kMaterialImage = 9;
constexpr int kGeometryImage = 12;
constexpr int kLoadImage = 27;
constexpr int kCombinationImage = 33;
constexpr int kForcesImage = 39;
constexpr int kCurvesImage = 42;
constexpr int kSupportImage = 45;

// The index counts from 0 and the text from 1, so index 0 gives "Snittkrefter felt 1".
CString SpanText(int index)
{
    char text[48];
    std::snprintf(text, sizeof text, "Snittkrefter felt %i", index + 1);
    return text;
}

} // namespace

CStaBjeUtsDial::CStaBjeUtsDial() : CBjelkeDialog(IDD_BJ_PRINT_CONTENTS, 0, nullptr) {}

// The window goes first, while the tree, the image lists and the layouts still exist; members are
// destroyed only after this body. The layouts then let go of their sources.
CStaBjeUtsDial::~CStaBjeUtsDial()
{
    if (m_hWnd)
        DestroyWindow();
    m_contentsLayout.SetSource(nullptr);
    m_combinationLayout.SetSource(nullptr);
}

void CStaBjeUtsDial::SetDialogDocument(CQvDocument* document)
{
    SetDocument(dynamic_cast<CVrkDocument*>(document));
}

// Null when there is no run, which FillTree and SpanCount take as nothing to list.
CStaBjeUtsRec* CStaBjeUtsDial::GetContents() const
{
    CStatBjelkQvRec* run = GetStatBjelkRec();
    return run ? run->GetPrintOptions() : nullptr;
}

BOOL CStaBjeUtsDial::OnInitDialog()
{
    CBjelkeDialog::OnInitDialog();
    m_tree.SubclassDlgItem(IDC_BJ_PRINT_TREE, this);
    // A program may have made the lists of its own pictures before.
    if (m_images.GetSafeHandle() || CreateStaticsTreeImages(m_images))
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
    if (m_states.GetSafeHandle() || CreateStaticsCheckImages(m_states))
        m_tree.SetImageList(&m_states, TVSIL_STATE);
    // The state pictures are in place before the items are made, as AddItem sets their checks at
    // once.
    FillTree();
    return TRUE;
}

// Only an item with a record enters m_items, so headings are never reached by the size buttons or
// by OK. The record is merely pointed to and must outlive the entry. Any non-zero field value
// shows as checked.
HTREEITEM CStaBjeUtsDial::AddItem(HTREEITEM parent, const CString& text, int image, CQvRecord* record, int field,
                                  int set, HTREEITEM after)
{
    HTREEITEM item = m_tree.InsertItem(text, image, image + 2, parent, after);
    if (record) {
        m_items.push_back({item, record, field, set});
        m_tree.SetCheck(item, record->GetInt(field) != 0);
    } else {
        // State picture 0 means none: a heading has no check box, and CChoiceTree uses the same
        // test to ignore clicks on it.
        m_tree.SetItemState(item, 0, TVIS_STATEIMAGEMASK);
    }
    return item;
}

// The layout names the record and the field behind the cell. If it gives no record, the item
// becomes a plain heading without a check box.
HTREEITEM CStaBjeUtsDial::AddCellItem(HTREEITEM parent, const CString& text, int image, CQvSpreadInfo& layout,
                                      int column, int row, int set)
{
    int field = -1;
    CQvRecord* record = layout.GetCellRecord(column, row, field);
    return AddItem(parent, text, image, record, field, set);
}

int CStaBjeUtsDial::SpanCount() const
{
    const CStaBjeUtsRec* contents = GetContents();
    const CQvRecordList* spans = contents ? contents->GetSpanChoices() : nullptr;
    return spans ? spans->GetCount() : 0;
}

void CStaBjeUtsDial::FillTree()
{
    // Tree and list are emptied together, because the handles in m_items die with the tree's
    // items.
    m_tree.DeleteAllItems();
    m_items.clear();
    CStatBjelkQvRec* run = GetStatBjelkRec();
    if (!GetContents())
        return;
    // Both layouts need their source before the first AddCellItem, which looks its records up
    // through them.
    m_contentsLayout.SetMainSource(run);
    m_combinationLayout.SetMainSource(run);
    CQvSpreadInfo& contents = m_contentsLayout;
    const HTREEITEM root = AddItem(TVI_ROOT, "Kontinuerlig bjelke", kRootImage, nullptr, 0, PU_SET_NONE);
    AddCellItem(root, "Materialdata", kMaterialImage, contents, PU_MATERIAL, 0, PU_SET_SMALL);
    const HTREEITEM geometry =
        AddCellItem(root, "Utskrift Geometri", kGeometryImage, contents, PU_GEOMETRY, 0, PU_SET_FULL);
    AddCellItem(geometry, "Figur Geometri", kGeometryImage, contents, PU_GEOMETRY_FIGURE, 0, PU_SET_SMALL);
    const HTREEITEM loads = AddCellItem(root, "Utskrift Laster", kLoadImage, contents, PU_LOADS, 0, PU_SET_FULL);
    AddCellItem(loads, "Figur Laster", kLoadImage, contents, PU_LOAD_FIGURES, 0, PU_SET_SMALL);
    const HTREEITEM combinations =
        AddCellItem(root, "Utskrift Kombinasjoner", kCombinationImage, contents, PU_COMBINATIONS, 0, PU_SET_SMALL);
    AddCellItem(combinations, "Figur Kombinasjoner", kCombinationImage, contents, PU_COMBINATION_FIGURES, 0,
                PU_SET_HUGE);
    const HTREEITEM results = AddItem(root, "Statikkresultater", kResultsImage, nullptr, 0, PU_SET_NONE);
    if (run && run->HasUlsCombinations())
        AddUlsExtremes(results);
    if (run && run->HasSlsCombinations())
        AddSlsExtremes(results);
    AddCombinations(results);
    m_tree.Expand(root, TVE_EXPAND);
    m_tree.Expand(results, TVE_EXPAND);
}

void CStaBjeUtsDial::AddUlsExtremes(HTREEITEM results)
{
    CQvSpreadInfo& contents = m_contentsLayout;
    const HTREEITEM extremes = AddItem(results, "Ekstremverdier Alle bruddgrense-kombinasjoner", kResultsImage,
                                       nullptr, 0, PU_SET_NONE);
    const HTREEITEM summary =
        AddCellItem(extremes, "Sammendrag snittkrefter", kForcesImage, contents, PU_ULS_SUMMARY, 0, PU_SET_SMALL);
    // Spans take consecutive columns: with three spans, i runs from 0 to 2 and the last item uses
    // PU_FIRST_SPAN_COLUMN + 2.
    for (int i = 0; i < SpanCount(); ++i)
        AddCellItem(summary, SpanText(i), kForcesImage, contents, PU_FIRST_SPAN_COLUMN + i, 0, PU_SET_FULL);
    AddCellItem(extremes, "Oppleggsreaksjoner", kSupportImage, contents, PU_ULS_REACTIONS, 0, PU_SET_SMALL);
    AddCellItem(extremes, "Kurver for snittkrefter", kCurvesImage, contents, PU_ULS_CURVES, 0, PU_SET_SMALL);
    m_tree.Expand(extremes, TVE_EXPAND);
}

void CStaBjeUtsDial::AddSlsExtremes(HTREEITEM results)
{
    CQvSpreadInfo& contents = m_contentsLayout;
    const HTREEITEM extremes = AddItem(results, "Ekstremverdier alle bruksgrense-kombinasjoner", kResultsImage,
                                       nullptr, 0, PU_SET_NONE);
    AddCellItem(extremes, "Sammendrag snittkrefter", kForcesImage, contents, PU_SLS_SUMMARY, 0, PU_SET_FULL);
    AddCellItem(extremes, "Oppleggsreaksjoner", kSupportImage, contents, PU_SLS_REACTIONS, 0, PU_SET_SMALL);
    AddCellItem(extremes, "Kurver for snittkrefter", kCurvesImage, contents, PU_SLS_CURVES, 0, PU_SET_FULL);
    AddCellItem(extremes, "Nedbøyninger", kCurvesImage, contents, PU_SLS_DISPLACEMENTS, 0, PU_SET_SMALL);
    AddCellItem(extremes, "Kurver for nedbøyninger", kCurvesImage, contents, PU_SLS_DISPLACEMENT_CURVES, 0,
                PU_SET_SMALL);
    m_tree.Expand(extremes, TVE_EXPAND);
}

// Adds a branch for each calculated combination, one layout row apiece. Every bound item here
// belongs to the huge set, so the small and full buttons clear them all.
void CStaBjeUtsDial::AddCombinations(HTREEITEM results)
{
    CQvSpreadInfo& layout = m_combinationLayout;
    const HTREEITEM single =
        AddItem(results, "Resultater fra enkelte kombinasjoner", kResultsImage, nullptr, 0, PU_SET_NONE);
    // Turns a field number into its layout column, counted from KV_SUMMARY: that field lands on
    // KV_FIRST_FIELD_COLUMN itself, and a field two higher lands two columns further on.
    const auto column = [](int field) { return KV_FIRST_FIELD_COLUMN + field - KV_SUMMARY; };
    const CQvDataSource* choices = layout.GetSource();
    for (int row = 0; choices && row < choices->GetCount(); ++row) {
        int kind = KB_KIND_NOT_CALCULATED;
        CString name;
        // A row whose kind or name cannot be read is passed over like one that was not calculated;
        // the rows after it are still listed.
        if (!layout.GetIntCell(kind, KV_KIND_COLUMN, row) || kind == KB_KIND_NOT_CALCULATED ||
            !layout.GetStringCell(name, KV_NAME_COLUMN, row))
            continue;
        const HTREEITEM item =
            AddItem(single, "Kombinasjon: " + name, kForcesImage, nullptr, 0, PU_SET_NONE);
        const HTREEITEM summary = AddCellItem(item, "Sammendrag snittkrefter", kForcesImage, layout,
                                              column(KV_SUMMARY), row, PU_SET_HUGE);
        // There is no count to go by here: the first span column without a record ends the loop.
        for (int s = 0; layout.RecordAt(KV_FIRST_SPAN_COLUMN + s, row); ++s)
            AddCellItem(summary, SpanText(s), kForcesImage, layout, KV_FIRST_SPAN_COLUMN + s, row, PU_SET_HUGE);
        AddCellItem(item, "Oppleggsreaksjoner", kSupportImage, layout, column(KV_SUPPORT_FORCES), row, PU_SET_HUGE);
        AddCellItem(item, "Kurver for snittkrefter", kCurvesImage, layout, column(KV_CURVES), row, PU_SET_HUGE);
        // Displacement items appear only for the two kinds named here; other combinations end with
        // the force curves.
        if (kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY) {
            AddCellItem(item, "Nedbøyninger", kCurvesImage, layout, column(KV_DISPLACEMENTS), row, PU_SET_HUGE);
            AddCellItem(item, "Kurver for nedbøyninger", kCurvesImage, layout, column(KV_DISPLACEMENT_CURVES), row,
                        PU_SET_HUGE);
        }
    }
}

// Looks at the direct children only and returns the first exact match. The root level has no
// parent item to ask, so it starts from the tree's first root item.
HTREEITEM CStaBjeUtsDial::FindItem(HTREEITEM parent, const CString& text) const
{
    HTREEITEM child = parent == TVI_ROOT ? m_tree.GetRootItem() : m_tree.GetChildItem(parent);
    for (; child; child = m_tree.GetNextSiblingItem(child)) {
        if (m_tree.GetItemText(child) == text)
            return child;
    }
    return nullptr;
}

// Changes the tree only, and skips items already in the wanted state. The records follow in OnOK.
void CStaBjeUtsDial::SetListChecks(int set, BOOL state)
{
    for (const Item& item : m_items) {
        if (item.set == set && m_tree.GetCheck(item.item) != state)
            m_tree.SetCheck(item.item, state);
    }
}

void CStaBjeUtsDial::OnHuge()
{
    SetListChecks(PU_SET_SMALL, TRUE);
    SetListChecks(PU_SET_FULL, TRUE);
    SetListChecks(PU_SET_HUGE, TRUE);
}

// The sizes build on one another: a full report is the small set plus the full set. The huge set
// is cleared explicitly, so ticks left from an earlier choice do not remain.
void CStaBjeUtsDial::OnFull()
{
    SetListChecks(PU_SET_SMALL, TRUE);
    SetListChecks(PU_SET_FULL, TRUE);
    SetListChecks(PU_SET_HUGE, FALSE);
}

void CStaBjeUtsDial::OnSmall()
{
    SetListChecks(PU_SET_SMALL, TRUE);
    SetListChecks(PU_SET_FULL, FALSE);
    SetListChecks(PU_SET_HUGE, FALSE);
}

void CStaBjeUtsDial::OnNone()
{
    SetListChecks(PU_SET_SMALL, FALSE);
    SetListChecks(PU_SET_FULL, FALSE);
    SetListChecks(PU_SET_HUGE, FALSE);
}

void CChoiceTree::OnLButtonDown(UINT flags, CPoint point)
{
    UINT where = 0;
    const HTREEITEM item = HitTest(point, &where);
    // Only a hit on the state picture turns the check; a click on the text or icon just goes on to
    // the base class for normal selection.
    if (item && (where & TVHT_ONITEMSTATEICON) && GetItemState(item, TVIS_STATEIMAGEMASK) != 0)
        SetCheck(item, !GetCheck(item));
    CTreeCtrl::OnLButtonDown(flags, point);
}

void CStaBjeUtsDial::OnOK()
{
    CVrkDocument* document = GetDocument();
    {
        // The scope gathers all the writes below into one undo step, and the inner block closes it
        // before the base class handles OK.
        CQvUndoActionScope action(document ? document->GetUndoList() : nullptr, kPropertiesAction);
        for (const Item& item : m_items) {
            const int checked = m_tree.GetCheck(item.item) ? 1 : 0;
            // Fields that already hold the value are not written, so an unchanged tree sets
            // nothing.
            if (item.record->GetInt(item.field) != checked)
                item.record->SetInt(checked, QV_CHANGE_POST_HOOK, nullptr, item.field);
        }
        action.Commit();
    }
    CBjelkeDialog::OnOK();
}
