// The section geometry of a T-beam (kind 6): a web b x h with a flange of
// thickness t on top that overhangs by bfv to the left and bfh to the
// right. Its beam minimum is the T-beam's (with the flange); files of data
// version 612 or older may hold the plain beam minimum, which is replaced
// when the file is read.
#pragma once

#include "concrete/members/CBBjeTGQvRec.h"

// Field ids (besides those of CBetTGQvRec).
enum BTBjeTGField : int {
    TT_WEB_WIDTH = 10,   // float, b, mm
    TT_HEIGHT = 11,      // float, h, mm
    TT_FLANGE = 12,      // float, flange thickness t, mm
    TT_LEFT_FLANGE = 13, // float, left overhang bfv, mm
    TT_RIGHT_FLANGE = 14 // float, right overhang bfh, mm
};

class CBTBjeTGQvRec : public CBBjeTGQvRec {
    DECLARE_SERIAL(CBTBjeTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBTBjeTGQvRec() { m_nKindCode = 6; }

    float GetWebWidth() const { return m_b; }
    float GetFlangeThickness() const { return m_t; }
    float GetLeftFlange() const { return m_bfv; }
    float GetRightFlange() const { return m_bfh; }
    float GetTotalWidth() const { return m_b + m_bfv + m_bfh; }
    // Overhangs that act for one design or check of a member, and the
    // strips and derived values that follow from them; the member sets the
    // user's overhangs back in the same way afterwards. Nothing else of the
    // model is told: the stored area and second moment, the statics and the
    // loads keep the user's section, and no undo step is made.
    void SetActingFlanges(float left, float right);

    // The slab part over the whole width: t x (bfv + b + bfh); the web
    // below it is the rest of the area.
    double GetFlangeMeasure() override;
    // The flange's faces over the whole width, the web's between the
    // overhangs.
    void FacesAt(double z, double& left, double& right) const override;
    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    // After an older file was read, a plain beam minimum becomes the
    // T-beam's with the same values.
    void OnChildListChanged(CQvRecordList* list) override;

protected:
    CMinArmBjeRec* CreateBeamMinimum() override;
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_b = 0.0f;
    float m_h = 0.0f;
    float m_t = 0.0f;
    float m_bfv = 0.0f;
    float m_bfh = 0.0f;
};
