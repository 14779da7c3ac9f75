// The load case of a geotechnical model in a form: its name (1504) and the
// model's resultants. The view shows the case the project tree selects,
// the first case before that; a case still named with its default name
// gets the focus in its name with the name selected.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "programs/qvsoil/model/LoadLayouts.h"

#include <memory>
#include <span>

class CLastGeoRec;

class CLastGeoAlfaView : public CObjectItemView {
    DECLARE_DYNAMIC(CLastGeoAlfaView)
public:
    CLastGeoAlfaView(UINT templateId, CLastGeoInfo* layout);

    void OnInitialUpdate() override;
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.get(); }
    // "Oversikt": the model's load cases in the project tree.
    void OnOverview() override;

    CLastGeoRec* GetLoadCase() const;
    const CString& GetNameText() const { return m_name; }

protected:
    // The value controls and their layout columns after the name.
    struct Binding {
        int control;
        int column;
    };
    virtual std::span<const Binding> GetBindings() const = 0;

    void Bind(CQvRecord* loadCase);
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CLastGeoInfo> m_layout;
    CString m_name; // the name control's text
    bool m_bBound = false;

    DECLARE_MESSAGE_MAP()
};

// The retaining wall: N, M, H, p.
class CLastStotteView : public CLastGeoAlfaView {
    DECLARE_DYNCREATE(CLastStotteView)
public:
    CLastStotteView();

protected:
    std::span<const Binding> GetBindings() const override;
};

// The rectangular footing: N, Mx, Mz, Hx, Hz.
class CLastFundView : public CLastGeoAlfaView {
    DECLARE_DYNCREATE(CLastFundView)
public:
    CLastFundView();

protected:
    std::span<const Binding> GetBindings() const override;
};

// The strip footing: N, Mz, Hx.
class CLastStripeView : public CLastGeoAlfaView {
    DECLARE_DYNCREATE(CLastStripeView)
public:
    CLastStripeView();

protected:
    std::span<const Binding> GetBindings() const override;
};
