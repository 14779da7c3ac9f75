// The window of the section program's corner editor of an arbitrary beam
// section, with its two tools: move or delete marked corners (2064) and
// place new corners (2065).
#pragma once

#include "concrete/ui/corners/CCornerEditFrame.h"

class CBVBjeTGB1GrafView;

// The tool commands of the corner editor.
constexpr UINT ID_QS_EDIT_CORNERS = 2064;
constexpr UINT ID_QS_NEW_CORNERS = 2065;
// The status panes: "Z-koord:", its value, "Y-koord:", its value.
constexpr UINT ID_QS_Z_LABEL = ID_QV_COOR_X_LABEL;
constexpr UINT ID_QS_Z_VALUE = ID_QV_COOR_X_VALUE;
constexpr UINT ID_QS_Y_LABEL = ID_QV_COOR_Y_LABEL;
constexpr UINT ID_QS_Y_VALUE = ID_QV_COOR_Y_VALUE;

class CBVBjeTGB1GrafFrame : public CCornerEditFrame {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafFrame)
public:
    CBVBjeTGB1GrafFrame() = default;

    CBVBjeTGB1GrafView* GetCornerView() const;

protected:
    CRuntimeClass* GetCornerViewClass() const override;

    DECLARE_MESSAGE_MAP()
};
