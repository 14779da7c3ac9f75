// The quantities of a beam or slab, read-only: the concrete volumes and the
// weights of the main reinforcement and of the stirrups. CKMengdeBjeView
// shows the web and flange volumes of a beam, CKMengdeDekView the volume of
// a slab.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CKMengdeKBInfo.h"

#include <span>
#include <utility>

class CKMengdeBasView : public CVrkAlfaFormView {
    DECLARE_DYNAMIC(CKMengdeBasView)
public:
    // The controls of the template and the layout columns they show.
    CKMengdeBasView(UINT nIDTemplate, UINT helpId, std::span<const std::pair<int, int>> bindings);

    CKMengdeKBInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    // Binds the quantities of the document's root record.
    void UpdateForm() override;

protected:
    CKMengdeKBInfo m_layout;
    std::span<const std::pair<int, int>> m_bindings;
    bool m_bBound = false;
};

class CKMengdeBjeView : public CKMengdeBasView {
    DECLARE_DYNCREATE(CKMengdeBjeView)
public:
    CKMengdeBjeView();
};

class CKMengdeDekView : public CKMengdeBasView {
    DECLARE_DYNCREATE(CKMengdeDekView)
public:
    CKMengdeDekView();
};
