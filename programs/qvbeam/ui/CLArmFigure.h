// The main-bar figure of the reinforcement window: the longitudinal bars of
// the bottom face (list 1324) below the axis and of the top face (list
// 1325) above it, each face a part with one bar per record in list order,
// stacked outwards by layer, with the curves of the laid-in and the
// required bar areas. The bars move along the beam and between layers,
// stretch at their ends, are drawn new with the bar tool and edited, one or
// several at once, in "Hovedarmering egenskaper".
#pragma once

#include "framework/graphics/CQvFigureObject.h"
#include "programs/qvbeam/model/CKLArmSKBInfo.h"
#include "programs/qvbeam/ui/CArmFigure.h"

class CLArmDrawObject;
class CQvRecordList;

// One face of the bars.
class CLArmFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CLArmFigObj)
public:
    // The face: 1 bottom, 0 top.
    CLArmFigObj(int face, CKLArmSKBInfo* layout) : m_face(face), m_pLayout(layout) {}

    int GetFace() const { return m_face; }
    CKLArmSKBInfo* GetLayout() const { return m_pLayout; }
    // The largest layer of the face's bars, at least 0, kept for drawing.
    int UpdateHighestLayer();
    int GetHighestLayer() const { return m_highestLayer; }

    // The writes of one column at a row, as the figure's own change.
    void SetDiameter(int row, float value);
    void SetCount(int row, int value);
    void SetDepth(int row, float value);
    void SetSpacing(int row, float value);
    void SetStart(int row, float value, UINT flags);
    void SetEnd(int row, float value, UINT flags);
    void SetLength(int row, float value);
    void SetFactor1(int row, float value);
    void SetFactor2(int row, float value);
    void SetLayer(int row, int value);

private:
    void SetFloat(int column, int row, float value, UINT flags);

    int m_face;
    int m_highestLayer = 0;
    CKLArmSKBInfo* m_pLayout; // not owned
};

class CLArmFigure : public CArmFigure {
    DECLARE_DYNAMIC(CLArmFigure)
public:
    static constexpr float kCurveFill = 5000.0f * 0.45454544f;

    CLArmFigure(float viewWidth, float modelWidth, float offsetX, BOOL curves);
    ~CLArmFigure() override;

    CQvDrawObject* GetDrawObjectFor(CQvRecord* record) override;
    void CreateObjects() override;
    void OnDataChanged(CQvDataCell& cell, CQvDataDestination* destination) override;
    void DrawAll(CQvDrawing* surface) override;
    void DeletePiece(CQvDrawObject* piece) override;
    void OnRecordInserted(CQvRecordRow& row) override;
    void OnRecordsRemoved(CQvRecordRange& range) override;
    void ShowProperties() override;

    // Both faces' layouts bound to the run record's lists for the model
    // kind; the figure follows them.
    virtual void BindLayouts();
    void RegisterBarDestinations(CKLArmSKBInfo& layout);
    CLArmDrawObject* MakeBarPiece(int face, int row);
    // A new bar at the end of the face's list.
    void AddBar(int face, int count, float diameter, float depth, float spacing, float start, float length,
                float factor1, float factor2);
    void SetDiameterAt(int row, float value, int face);
    void SetSpacingAt(int row, float value, int face);
    void SetCountAt(int row, int value, int face);
    void UpdateScale();

    CLArmFigObj* GetFacePart(int face) const { return face == 1 ? m_pBottom : m_pTop; }
    CKLArmSKBInfo& GetFaceLayout(int face) { return face == 1 ? m_bottom : m_top; }
    CQvRecordList* GetFaceList(int face) const;
    CLArmDrawObject* GetBar(int face, int row) const;
    int GetBarCount(int face) const;
    BOOL IsSlab() const;
    int GetModelKind() const;
    float GetCurveScale() const { return m_curveScale; }

protected:
    void InvalidateView();
    void PutBarInPart(CLArmFigObj* part, CLArmDrawObject* bar, int row, bool appended);

    CKLArmSKBInfo m_bottom;
    CKLArmSKBInfo m_top;
    CLArmFigObj* m_pBottom = nullptr; // owned through the parts
    CLArmFigObj* m_pTop = nullptr;    // owned through the parts
    float m_curveScale = 1.0f;
    int m_bReacting = 0;
};
