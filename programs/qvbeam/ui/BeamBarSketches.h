// The help-pane sketches of the reinforcement and result views: a beam in
// elevation with its supports, bars, stirrups and dimensions, each element
// lit while the control or grid column that edits or shows it has the
// focus. They are fixed drawings: no value of the document enters them.
#pragma once

#include "statics/ui/StaticsDrawingInfos.h"

// A beam on three supports; the bar sketches draw over it.
class CArmeringTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CArmeringTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;

protected:
    // A bar with its ends bent up (bottom bars) or down (top bars).
    static void DrawHookedBar(CQvDrawing* surface, float x1, float x2, float y, bool hooksUp);
};

// A bottom and a top tension bar with their distance to the axis, start,
// end and length; the bar of the table's face lights with its columns.
class CStrekkArmTegneInfo : public CArmeringTegneInfo {
    DECLARE_DYNCREATE(CStrekkArmTegneInfo)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;

    // 1: the sketch serves a bottom-bar table, 0 a top-bar table.
    void SetFace(int face) { m_face = face; }
    int GetFace() const { return m_face; }

private:
    int m_face = 1;
};

// Stirrups over a bottom and a top bar; in zone mode also one stirrup zone
// of a span with its start, end and spacing.
class CBoyleArmTegneInfo : public CArmeringTegneInfo {
    DECLARE_DYNCREATE(CBoyleArmTegneInfo)
public:
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;

    // 1 for the table of the stirrup zones of the spans.
    void SetZoneMode(int zoneMode) { m_zoneMode = zoneMode; }
    // 1 for the slab tables: the bars alone.
    void SetNoStirrups(int noStirrups) { m_noStirrups = noStirrups; }
    int GetZoneMode() const { return m_zoneMode; }
    int GetNoStirrups() const { return m_noStirrups; }

private:
    void DrawZone(CQvDrawing* surface);

    int m_zoneMode = 0;
    int m_noStirrups = 0;
};

// The layout rules of the generated reinforcement on two spans and a
// cantilever: bars over several spans, curtailed, staggered, extra top bars
// over supports and lapped top bars.
class CGenArmerTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CGenArmerTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// The displacement sketch, lit also by the columns of the concrete result
// tables.
class CForskyBetTegneInfo : public CForskyvningerTegneInfo {
    DECLARE_DYNCREATE(CForskyBetTegneInfo)
public:
    void HighlightPart(CQvDrawing* surface, int part) override;
};

// The section-force sketch, lit also by the columns of the concrete result
// tables.
class CBetKrefterTegneInfo : public CKrefterTegneInfo {
    DECLARE_DYNCREATE(CBetKrefterTegneInfo)
public:
    void HighlightPart(CQvDrawing* surface, int part) override;
};
