// The graphic windows of the beam statics that the places of the project
// tree name for the lower record pane: the main-geometry window (the beam
// and its loads) and the section-force window (the result curves), each a
// frame with its view. Here they are the frames the editors and curves are
// built on: each shows its view and nothing on it yet.
#pragma once

#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"

// The view of a statics graphic window.
class CStaticsGraphicView : public CView {
    DECLARE_DYNCREATE(CStaticsGraphicView)
public:
    CStaticsGraphicView() = default;
    void OnDraw(CDC* pDC) override;
};

class CKnuteOpplKBGrafView : public CStaticsGraphicView {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafView)
};

class CTKombKBSnittGrafView : public CStaticsGraphicView {
    DECLARE_DYNCREATE(CTKombKBSnittGrafView)
};

// The frame of a statics graphic window: it makes its view in its client
// area.
class CStaticsGraphicFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CStaticsGraphicFrame)
public:
    CStaticsGraphicFrame() = default;
    // The class of the frame's view.
    virtual CRuntimeClass* GetViewClass() const { return RUNTIME_CLASS(CStaticsGraphicView); }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};

// The main-geometry window: the beam with its supports and loads.
class CKnuteOpplKBGrafFrame : public CStaticsGraphicFrame {
    DECLARE_DYNCREATE(CKnuteOpplKBGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CKnuteOpplKBGrafView); }
};

// The section-force window: the curves of the results.
class CTKombKBSnittGrafFrame : public CStaticsGraphicFrame {
    DECLARE_DYNCREATE(CTKombKBSnittGrafFrame)
public:
    CRuntimeClass* GetViewClass() const override { return RUNTIME_CLASS(CTKombKBSnittGrafView); }
};

// Registers the classes by name (the statics model names the frames).
void RegisterStaticsGraphicWindows();
