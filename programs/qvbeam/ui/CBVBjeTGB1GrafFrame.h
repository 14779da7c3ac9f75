// The window of the beam program's corner editor of an arbitrary beam
// section, with its two modes: edit (2016) and new point (2100).
#pragma once

#include "concrete/ui/corners/CCornerEditFrame.h"

class CBVBjeTGB1GrafView;

// The commands of the two modes.
constexpr UINT ID_QB_EDIT_MODE = 2016;
constexpr UINT ID_QB_NEW_POINT_MODE = 2100;

class CBVBjeTGB1GrafFrame : public CCornerEditFrame {
    DECLARE_DYNCREATE(CBVBjeTGB1GrafFrame)
public:
    CBVBjeTGB1GrafFrame() = default;

    CBVBjeTGB1GrafView* GetCornerView() const;

protected:
    CRuntimeClass* GetCornerViewClass() const override;

    DECLARE_MESSAGE_MAP()
};
