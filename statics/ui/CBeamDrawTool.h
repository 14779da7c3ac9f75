// The support tools of the main-geometry window: a click on empty space of
// the beam figure appends a span ending on a support of the tool's type
// (or splits the span under the click there), a click on a support gives
// it the tool's type. And the section tool: a click on a span gives it the
// standard section.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CBeamFigure;

class CBeamDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CBeamDrawTool)
public:
    explicit CBeamDrawTool(int supportType) : m_nType(supportType) {}

    void OnButtonDown(UINT flags, CPoint point) override;
    // The cursor of the support type over the beam figure.
    BOOL SetCursor(CPoint point) override;
    int GetSupportType() const { return m_nType; }

protected:
    int m_nType;
};

class CBeamTvsnTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CBeamTvsnTool)
public:
    // Choice 0: the standard section.
    explicit CBeamTvsnTool(int choice) : m_nChoice(choice) {}

    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

protected:
    int m_nChoice;
};

// The cursor over the figure: the tool's own over a figure of its kind,
// else the framework's tool cursor; whether one was set.
BOOL SetToolCursor(bool ownFigure, UINT cursorId);
