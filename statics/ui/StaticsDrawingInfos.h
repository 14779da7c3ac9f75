// The beam-statics sketches of the help pane: the main geometry (the span
// and support tables and pages), the displacements, the span and section
// forces, the support forces and the loads (the load table and page). Each
// labels its dimensions and symbols with the column headers of its tables
// and lights the element of the focused column or control.
#pragma once

#include "statics/ui/CHovedTegneInfo.h"

// Spans and supports: a column support, a support, a cantilever and a span.
class CHovedGeomTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CHovedGeomTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A span on two supports with one load, its distances and intensities.
class CHovedLastTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CHovedLastTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A span cut in pieces with the moments and shear forces at its ends and in
// the field.
class CKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CKrefterTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;

private:
    void DrawMomentPair(CQvDrawing* surface, float x0);
    void DrawShearPair(CQvDrawing* surface, float x0);
};

// A span with its deflected line, down and up.
class CForskyvningerTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(CForskyvningerTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};

// A beam on a column with the column's moment and the support force.
class COpplKrefterTegneInfo : public CHovedTegneInfo {
    DECLARE_DYNCREATE(COpplKrefterTegneInfo)
public:
    void DrawSketch(CQvDrawing* surface, float dx, float dy) override;
    void DrawLabels(CQvDrawing* surface, float dx, float dy) override;
};
