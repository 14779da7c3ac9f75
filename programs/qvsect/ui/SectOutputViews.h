// The graphic panes of the section program beside its forms: the section's
// geometry to scale with its dimensions (CBDekkTGB1GrafView), and the
// section with its bar groups and stirrups (CBArmTGB1GrafView). Each
// repaints when a record it shows changes.
#pragma once

#include "framework/ui/CQvOutputView.h"

class CQvDataSource;

class CBDekkTGB1GrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CBDekkTGB1GrafView)
public:
    CBDekkTGB1GrafView() = default;
    // Watches every field of the geometry.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
};

class CBArmTGB1GrafView : public CQvOutputView {
    DECLARE_DYNCREATE(CBArmTGB1GrafView)
public:
    CBArmTGB1GrafView() = default;
    // Watches the geometry, the lists of bar groups of the kind, the
    // stirrups and the flange bars.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // The sources watched, by the layout's columns 0 to 4 (null where the
    // kind has none).
    CQvDataSource* GetWatched(int column) const;
};
