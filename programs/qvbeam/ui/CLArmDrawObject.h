// One longitudinal bar group of the main-bar figure: a band 60 thick from
// its start to its end with its ends bent towards the beam's axis, lying
// further out the higher its layer, labelled with its count and diameter
// (beam) or its diameter and spacing (slab). Dragged, it moves along the
// beam and between layers; its end handles stretch it.
#pragma once

#include "framework/graphics/CQvDrawObject.h"
#include "platform/base/CString.h"

class CLArmFigObj;
class CLArmFigure;

class CLArmDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CLArmDrawObject)
public:
    // Selectable, movable in every direction, the handles at the middle of
    // the right and the left edge.
    static constexpr DWORD kFlags = 0x1F88;
    static constexpr float kLayerSpace = 2500.0f;

    struct Values {
        int count = 0;
        float diameter = 0.0f;
        float depth = 0.0f;
        float spacing = 0.0f;
        float start = 0.0f;
        float end = 0.0f;
        float length = 0.0f;
        float factor1 = 0.0f;
        float factor2 = 0.0f;
        int layer = 0;
    };

    explicit CLArmDrawObject(const Values& values);

    void OnDraw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& modelOffset) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    CQvRecord* GetSourceRecord() override;

    // The step between layers of a face whose highest layer is m.
    static float LayerStep(int highestLayer);
    // The layers a vertical drag of dy moves, rounded half away from zero.
    static int LayerSteps(float dy, float step);
    // The label for the model kind.
    CString GetLabel(int modelKind) const;

    Values& GetValues() { return m_values; }
    const Values& GetValues() const { return m_values; }
    int GetFace() const;

protected:
    CLArmFigObj* GetFacePart() const;
    CLArmFigure* GetBarFigure() const;
    // x on the grid when the view snaps and has vertical grid lines.
    float SnapX(float x) const;

    Values m_values;
};
