// The upper figure of the main-geometry window and the editor of the
// beam's geometry: the spans as a row of bands between the symbols of the
// supports, each span with its number, a symbol of its section and its
// length as a dimension line. The user appends spans and splits them by
// clicking, drags supports and span ends, changes support types, deletes
// spans and supports and opens their property pages. Every edit goes
// through the layouts of the support table and the span table, as the
// figure's own change, so that it lands in the statics model with undo and
// the tables, the tree and the load figure follow. The figure keeps one
// part per support and span in step with the records; a drag moves the
// parts at once and writes the lengths when the button goes up.
#pragma once

#include "framework/graphics/CQvFigure.h"

#include <memory>

class CBeamFigObj;
class CGenGeomListInfo;
class CKnuteOpplVKBInfo;
class CLoadFigure;
class CStatBjelkQvRec;
class CStavKBInfo;
class CSupportFigObj;

// "Ugyldig feltlengde."
constexpr UINT IDS_BJ_INVALID_SPAN_LENGTH = 5168;
// "Feltet må være på positiv akse"
constexpr UINT IDS_BJ_SPAN_ON_NEGATIVE_AXIS = 5169;
// "Kan ikke legge til nytt felt bak utkraget eller fast innspent opplegg."
constexpr UINT IDS_BJ_NO_SPAN_BEYOND_END = 5170;

class CBeamFigure : public CQvFigure {
    DECLARE_DYNAMIC(CBeamFigure)
public:
    // The shortest span, mm.
    static constexpr float kShortestSpan = 0.01f;

    // The figure's width (view units), the model's width (mm), the model's
    // origin offset x, and whether the symbols grow with the beam's length
    // (the printout).
    CBeamFigure(float figureWidth, float modelWidth, float originX, int scaleByLength);
    ~CBeamFigure() override;

    // Editable without a view, else when the view allows editing the beam.
    BOOL CanDraw() override;
    // The piece of a support or a span record.
    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    // Rebuilds the parts from the supports and spans (when there is one
    // support more than spans; otherwise the old parts stay).
    void CreateObjects() override;
    // Follows an edit of a record made elsewhere (a table, a page).
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    // Deletes the support or the span of the piece (never the first
    // support, nor the last one left, nor a span the list keeps).
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    // Whether the selection may be deleted.
    BOOL CanDelete(int row) override;
    // After a zoom the centre of the area seen before stays in the middle
    // of the view.
    void OnZoomed(const CQvRect& oldVisibleArea) override;
    // With at most one selected piece, or with several supports.
    BOOL CanShowProperties() override;
    // The property page of the support or the span under the cursor; with
    // several selected, its values go to all of them in one undo step.
    void ShowProperties() override;

    // Binds the three layouts to the run record and to the figure.
    virtual void AttachToRunRecord();
    virtual void BindSupportLayout();
    virtual void BindSpanLayout();
    virtual void BindGeometryListLayout();

    // The model x of the client point (snapped as the view snaps) and the
    // x within the span there: 1 on a span; 0 before the beam (local = x)
    // or past its end (local = x less the length of the spans).
    int LocateOnBeam(POINT client, float& x, float& local) const;
    int IndexOfBeamObject(const CBeamFigObj* span) const;
    int IndexOfSupportObject(const CSupportFigObj* support) const;
    int GetSpanPartCount() const;
    int GetSupportPartCount() const;
    CBeamFigObj* GetSpanPart(int index) const;
    CSupportFigObj* GetSupportPart(int index) const;

    // Whether a span of a new support type may be added at x; a refusal
    // shows "Kan ikke legge til nytt felt bak utkraget eller fast innspent
    // opplegg." and answers 0.
    int CanAddSpan(float x, int type);
    // A span from the end of the beam to x (the first support too on an
    // empty beam), or the span at x split at x, its new support of the type.
    void AddSpan(float x, int type);
    // The span's new support at local x, of the type.
    void InsertSupportInSpan(int type, float local, int spanIndex);
    // A support's type; with commit it is written, and a cantilever end or
    // a fixed support only at the first or the last support (else "Kan
    // ikke ha utkrager eller fast innspent her.").
    void SetSupportType(CSupportFigObj* support, int type, BOOL commit);
    // The span's right end to x, and every support and span right of it
    // along; with commit the length is written, else it waits for the
    // button to go up.
    void MoveSpanEnd(CBeamFigObj* span, float x, BOOL commit);
    // A support between its neighbours' far ends: the two spans beside it
    // change their lengths; written when the button goes up.
    void DragSupport(CSupportFigObj* support, float x);
    // Writes the lengths a drag left.
    void CommitPending();
    void ApplyStandardSection(int spanIndex);
    void DeleteSupport(CSupportFigObj* support);
    void DeleteSpan(CBeamFigObj* span);

    // The records of the pieces, and of the parts.
    CQvRecord* GetSpanRecordOf(const CQvDrawObject* piece) const;
    CQvRecord* GetSupportRecordOf(const CQvDrawObject* piece) const;
    CStatBjelkQvRec* FindRunRecord() const;
    CKnuteOpplVKBInfo* GetSupportLayout() const { return m_pSupportLayout.get(); }
    CStavKBInfo* GetSpanLayout() const { return m_pSpanLayout.get(); }
    CGenGeomListInfo* GetGeometryListLayout() const { return m_pGeometryLayout.get(); }
    float GetSymbolFactor() const { return m_factor; }
    void SetLoadFigure(CLoadFigure* figure) { m_pLoadFigure = figure; }
    CLoadFigure* GetLoadFigure() const { return m_pLoadFigure; }
    CBeamFigObj* GetPendingSpan() const { return m_pPendingSpan; }
    CSupportFigObj* GetPendingSupport() const { return m_pPendingSupport; }

protected:
    // Whether b - a makes a span; else "Ugyldig feltlengde.".
    static bool IsValidSpan(float a, float b);
    // The part's length written to the span table.
    void WriteSpanLength(CBeamFigObj* span);
    void RebuildWithLoads();
    void RemoveSupportParts(int index, int count);
    void RemoveSpanParts(int index, int count);
    void Invalidate();
    // The section kind of the span's geometry (0 without one).
    static int SectionKindOf(CQvRecord* span);
    void ShowSupportProperties(CSupportFigObj* support);
    void ShowSpanProperties(CBeamFigObj* span);
    // The selected parts of the kind, the one given first.
    template <class Part>
    std::vector<Part*> SelectedParts() const;

    int m_bScaleByLength;
    float m_factor = 1.0f;
    std::unique_ptr<CKnuteOpplVKBInfo> m_pSupportLayout;
    std::unique_ptr<CStavKBInfo> m_pSpanLayout;
    std::unique_ptr<CGenGeomListInfo> m_pGeometryLayout;
    int m_bReacting = 0;
    CBeamFigObj* m_pPendingSpan = nullptr;       // not owned
    CSupportFigObj* m_pPendingSupport = nullptr; // not owned
    CLoadFigure* m_pLoadFigure = nullptr;        // not owned
};
