// The points of the N-M diagram of a column section (list 271), valid with
// the N-M step, with the figure of the diagram: the capacity moments and
// the section moments over the axial force (compression upwards), the
// moments scaled so that both ranges take the same room.
#pragma once

#include "programs/qvsect/model/SectCheckLists.h"

class CQvDrawing;

class CBNMB1ResultList : public CSectCheckList {
    DECLARE_SERIAL(CBNMB1ResultList)
public:
    // The smallest moment range (kNm) that the figure scales.
    static constexpr double kSmallestMomentRange = 0.01;

    int GetCalcStateVirtual() const override;
    std::unique_ptr<CSectResultInfo> CreateLayout() const override;
    const char* GetViewName() const override;
    const char* GetGraphicViewName() const override;
    UINT GetTitle() const override;
    // Entry 1 is the entry of the branch of the columns' results: the same
    // views with the flag word 2.
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

    // The scale of the figure from the points: the force range over the
    // moment range, 0 when the moments span less than 0.01 kNm; stored.
    double ComputeScale();
    double GetScale() const { return m_scale; }
    // The figure, framed and closed, when the points can be scaled; false
    // (nothing drawn) when they cannot.
    bool DrawFigure(CQvDrawing& drawing);

private:
    struct Ranges {
        double momentLow = 0.0;
        double momentHigh = 0.0;
        double forceLow = 0.0;
        double forceHigh = 0.0;
    };
    bool FindRanges(Ranges& ranges) const;
    // One curve through (scale x moment, -N); a point whose force lies
    // above the last one's starts a new stroke.
    void DrawCurve(CQvDrawing& drawing, int momentField) const;

    float m_scale = 0.0f; // not stored
};
