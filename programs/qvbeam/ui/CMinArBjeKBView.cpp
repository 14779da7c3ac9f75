/*
 * Gives three span tables their views, each made of nothing but a fixed look and a layout object
 * handed to CBeamSpanTableView, which does the work.
 */
#include "programs/qvbeam/ui/CMinArBjeKBView.h"

#include "programs/qvbeam/ui/ReinforcementUiResources.h"

IMPLEMENT_DYNCREATE(CMinArBjeKBView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CMinArDekKBView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CMinArBoyKBView, CBeamSpanTableView)

namespace {

// Wide enough for "ASU (mm2)" and "Ab (mm2/m)" in the sheet's font.
constexpr double kColumnWidth = 8.6;

const SpanTableLook kBeam{IDD_QB_MINIMUM_BEAM,     IDC_QB_MINIMUM_BEAM_GRID, HID_QB_MINIMUM_BEAM,
                          IDS_QB_HELP_MINIMUM,     BeamTable::kMinimumBeam,  kColumnWidth, {}, false};
const SpanTableLook kSlab{IDD_QB_MINIMUM_SLAB,     IDC_QB_MINIMUM_SLAB_GRID, HID_QB_MINIMUM_SLAB,
                          IDS_QB_HELP_MINIMUM,     BeamTable::kMinimumSlab,  kColumnWidth, {}, false};
const SpanTableLook kStirrups{IDD_QB_MINIMUM_STIRRUPS,  IDC_QB_MINIMUM_STIRRUP_GRID, HID_QB_MINIMUM_STIRRUPS,
                              IDS_QB_HELP_MINIMUM,      BeamTable::kMinimumStirrups, kColumnWidth, {}, false};

// The looks, with the templates registered before the first view is made.
const SpanTableLook& Registered(const SpanTableLook& look)
{
    // Called while the base constructor's argument is worked out, since the body of a view's own
    // constructor would run only after the base had received the look.
    RegisterReinforcementUiResources();
    return look;
}

} // namespace

// The look and the layout object must describe the same table. The view keeps no pointer of its
// own to the new object.
CMinArBjeKBView::CMinArBjeKBView() : CBeamSpanTableView(Registered(kBeam), new CMinArBjeKBInfo) {}

CMinArDekKBView::CMinArDekKBView() : CBeamSpanTableView(Registered(kSlab), new CMinArDekKBInfo) {}

CMinArBoyKBView::CMinArBoyKBView() : CBeamSpanTableView(Registered(kStirrups), new CMinArBoyKBInfo) {}
