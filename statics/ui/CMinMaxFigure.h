// The result curves of the beam statics: along the whole beam, the greatest
// and the smallest value of one result (moment, shear or displacement) at
// every station, drawn over the band of the spans as two curves with
// vertical strokes down to the axis, the local extremes written beside the
// curves and a caption above. The greatest magnitude of either curve
// reaches 1000 model units from the axis. In utilisation mode (the design
// program's curves) the values have two decimals and what lies beyond 1.0
// is filled. A click with the diagram tool shows the section forces of the
// nearest station.
#pragma once

#include "platform/base/CString.h"
#include "statics/ui/CBjelkeFigure.h"

#include <cstddef>
#include <vector>

class CQvRecordList;

// A labelled point of a curve: x from the beam start and the value as
// stored.
class CMinMaxPoint : public CObject {
public:
    CMinMaxPoint(float x = 0.0f, float value = 0.0f) : m_x(x), m_value(value) {}

    float m_x;
    float m_value;
};

class CMinMaxFigure : public CBjelkeFigure {
    DECLARE_DYNAMIC(CMinMaxFigure)
public:
    // The result list read at every station (record-type id) and the row of
    // the record in it; the field of each curve (-1: none); the caption's
    // string id (0: none); reversed: the values are shown with the other
    // sign and the first curve takes the colour of the greatest;
    // utilisation: two decimals, the limit 1.0 and its exceedances filled.
    CMinMaxFigure(float figureWidth, float modelWidth, float originX, int listType, int row, int firstField,
                  int secondField, int caption, int reversed, int utilisation);

    void DrawAll(CQvDrawing* surface) override;
    // The two curves of the span.
    void DrawSpan(CQvDrawing* surface, CQvRecord* span, int index, const CQvRect& rect) override;

    // "%.2f" in utilisation mode, else "%.1f".
    virtual void GetValueFormat(CString& format) const;
    // The section dialog of the station nearest to x (mm from the beam
    // start) on the span that holds x; nothing outside the spans or off the
    // stations.
    virtual void ShowSectionAt(float x);

    // The model x of the client point (snapped as the view snaps) and the x
    // within its span: 1 on a span; 0 before the beam (local = x) or past
    // its end (local = x less the beam's length).
    int LocateOnBeam(POINT client, float& x, float& local) const;
    // The station of the span nearest to the local x; null when x lies
    // nearer the span's start than a first station beyond it, or past the
    // last station.
    static CQvRecord* FindNearestStation(CQvRecord* span, float local);
    // The station's result list of the type (else that of the station's
    // first flange record, else that of its statics companion); null
    // without one.
    static CQvRecordList* StationList(CQvRecord* station, int listType);
    CQvRecordList* ResultListOf(CQvRecord* station) const { return StationList(station, m_listType); }

    int GetListType() const { return m_listType; }
    int GetRow() const { return m_row; }
    int GetFirstField() const { return m_firstField; }
    int GetSecondField() const { return m_secondField; }
    int GetCaption() const { return m_caption; }
    bool IsReversed() const { return m_reversed != 0; }
    bool IsUtilisation() const { return m_utilisation != 0; }
    // Of the last drawing.
    float GetLargestMagnitude() const { return m_largest; }
    const std::vector<CMinMaxPoint>& GetFirstExtremes() const { return m_first.points; }
    const std::vector<CMinMaxPoint>& GetSecondExtremes() const { return m_second.points; }
    // Model units per unit of value in the last drawing.
    float GetScale() const;

protected:
    // What a curve's extreme tracker keeps.
    struct Curve {
        enum State { kStart = 0, kLast = 1, kFlat = 2, kRising = 3, kFalling = 4 };
        int state = kStart;
        float previousValue = 0.0f;
        float previousX = 0.0f;
        std::vector<CMinMaxPoint> points;
    };

    // A station as one drawing reads it: its distance from its span's start
    // and the values of the two fields (0 for a field of no curve).
    struct StationSample {
        float distance = 0.0f;
        float first = 0.0f;
        float second = 0.0f;
    };
    // The stations of every span read by the walk, so that the rest of the
    // drawing does not go back through the records of a long beam: the
    // samples of span s lie from begin[s] up to begin[s + 1].
    struct Samples {
        std::vector<CQvRecord*> spans;
        std::vector<std::size_t> begin;
        std::vector<StationSample> stations;
    };
    // The samples of the span at the index in the spans: those of the walk,
    // else read now into the spare (up to the first station without a
    // result); answers their number.
    std::size_t SamplesOf(CQvRecord* span, int index, std::vector<StationSample>& spare,
                          const StationSample*& first) const;
    StationSample ReadSample(CQvRecord* station, CQvRecord* record) const;
    float ValueOf(const StationSample& sample, int field) const
    {
        return field == m_firstField ? sample.first : sample.second;
    }

    // The walk of the stations: the extremes, the largest magnitude and the
    // extents, and the samples; false when a station has no results
    // (nothing is drawn then).
    bool TrackCurves();
    static void TrackExtreme(Curve& curve, float x, float value);
    void DrawCurve(CQvDrawing* surface, CQvRecord* span, int index, const CQvRect& rect, int field);
    // The part of a segment beyond the limit 1.0, filled.
    void FillExceedance(CQvDrawing* surface, float ox, float d0, float v0, float d1, float v1);
    // The labels of the points of the curve of the field.
    // A label of an extreme as it is written.
    struct PlacedLabel {
        float x;
        float y;
        UINT align;
        CString text;
    };
    void PlaceExtremeLabels(const std::vector<CMinMaxPoint>& points, int field, const CString& format,
                            std::vector<PlacedLabel>& labels) const;
    // The labels of both curves: one that would cover another already
    // placed (the two curves' extremes at a support, or in a span's middle)
    // moves on away from the axis by a line until it is clear, within the
    // figure's window (CLabelStacker).
    void DrawExtremeLabels(CQvDrawing* surface);
    // The spans in order with the place of every support (from the beam
    // start), read once for all the labels of a curve.
    // For each span, where its stations with a value of the curve's field
    // lie and the farthest the curve is drawn over them.
    struct SpanReach {
        bool any = false;
        float xMin = 0.0f;
        float xMax = 0.0f;
        float highest = 0.0f; // model y
        float lowest = 0.0f;
    };
    struct SpanLayout {
        std::vector<CQvRecord*> spans;
        std::vector<float> supports; // one more than the spans
        std::vector<SpanReach> reaches;
        float Length() const { return supports.empty() ? 0.0f : supports.back(); }
    };
    SpanLayout ReadSpanLayout(int field) const;
    SpanReach ReachOverSpan(CQvRecord* span, int index, float start, int field) const;
    // A label's place (x, y and alignment, given for its point) beside a
    // support's line when the point lies near one: unchanged elsewhere.
    void PlaceBesideSupport(const SpanLayout& layout, int field, float& x, float& y, UINT& align) const;
    // The farthest the curve of the field is drawn (model y) between the
    // two x (from the beam start), above the axis or below it, and no
    // nearer than the start.
    float CurveReach(const SpanLayout& layout, int field, float from, float to, bool above, float start) const;
    // The side of a support's line on which the label of a point at x
    // (from the beam start) is written: 1 after it, -1 before it (a point
    // on the line: into the span, and before it at the beam's end), 0 for
    // a point away from the supports.
    static int SideOfSupportLine(const SpanLayout& layout, float x);
    void DrawCaption(CQvDrawing* surface);

    int m_listType;
    int m_row;
    int m_firstField;
    int m_secondField;
    int m_caption;
    int m_reversed;
    int m_utilisation;
    float m_largest = 0.0f;
    Curve m_first;
    Curve m_second;
    // Of the drawing under way only.
    Samples m_samples;
};

// Moment curves (fields 4 and 1, reversed) with the caption given.
class CMinMaxMomentFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxMomentFigure)
public:
    CMinMaxMomentFigure(float figureWidth, float modelWidth, float originX, int listType, int row, int caption);
};

// Shear curves (fields 10 and 7) with the caption given.
class CMinMaxSkjaerFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxSkjaerFigure)
public:
    CMinMaxSkjaerFigure(float figureWidth, float modelWidth, float originX, int listType, int row, int caption);
};

// Displacement curves (fields 2 and 1, reversed) with the caption given.
class CMinMaxForskyFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxForskyFigure)
public:
    CMinMaxForskyFigure(float figureWidth, float modelWidth, float originX, int listType, int row, int caption);
};

// The moment curves of the serviceability combinations (caption 1843).
class CMinMaxMomentBruksFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxMomentBruksFigure)
public:
    CMinMaxMomentBruksFigure(float figureWidth, float modelWidth, float originX, int listType, int row);
};

// The shear curves of the serviceability combinations (caption 1844).
class CMinMaxSkjaerBruksFigure : public CMinMaxFigure {
    DECLARE_DYNAMIC(CMinMaxSkjaerBruksFigure)
public:
    CMinMaxSkjaerBruksFigure(float figureWidth, float modelWidth, float originX, int listType, int row);
};
