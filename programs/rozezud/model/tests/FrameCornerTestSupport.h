// What the frame-corner tests share: a frame-corner document, its design,
// an analysis prepared by hand, and the messages shown.
#pragma once

#include "programs/rozezud/model/CBeregnRamme.h"
#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/CStatikk.h"

#include "platform/testsupport/TestSupport.h"

#include <memory>
#include <vector>

// The geometry, loads and bars of a frame corner (mm, kN, kNm).
struct FrameCorner {
    double hx = 350, hy = 300, b = 1000;
    double M1 = 220, V1 = 70, N1 = 80;
    int phi = 12, phis = 10;
    double cover = 25;
};

// A frame-corner document; without a corner, the defaults of a new one.
inline void MakeFrameCorner(CDiskDoc& doc, const FrameCorner& corner = FrameCorner())
{
    doc.m_nElementType = ELEMENT_FRAME_CORNER;
    CRammeDoc& in = *doc.GetRammeDoc();
    in.hx = corner.hx;
    in.hy = corner.hy;
    in.b = corner.b;
    in.M1 = corner.M1;
    in.V1 = corner.V1;
    in.N1 = corner.N1;
    doc.GetOptions().PrimaryDiameter = corner.phi;
    doc.GetOptions().SecondaryDiameter = corner.phis;
    doc.GetOptions().Cover = corner.cover;
}

// Runs the design and answers the texts of its messages; the design itself
// shows no box.
inline std::vector<CString> DesignFrameCorner(CDiskDoc& doc, int leverArmRounds = CBeregnRamme::kLeverArmRounds)
{
    TestResponder().Reset();
    CBeregnRamme design(&doc);
    design.SetLeverArmRounds(leverArmRounds);
    design.Design();
    EXPECT_TRUE(TestResponder().Shown().empty());
    return design.Messages().Texts();
}

// The analysis of the document's sign case, prepared with the lever arms
// the document holds; the texts shown so far are cleared.
inline std::unique_ptr<CStatikk> PrepareAnalysis(CDiskDoc& doc, int signCase)
{
    std::unique_ptr<CStatikk> analysis = CBeregnRamme::MakeAnalysis(signCase);
    analysis->Prepare(doc.GetRammeDoc(), &doc.GetOptions(), &doc.GetMaterial().GetCmat(),
                      &doc.GetMaterial().GetRmat(), doc.m_bNS3473, doc.GetMaterial().Gn);
    return analysis;
}

// Designs the corner, then runs its analysis again by hand so that the
// sides can be looked at.
inline std::unique_ptr<CStatikk> AnalyseFrameCorner(CDiskDoc& doc)
{
    DesignFrameCorner(doc);
    const int signCase = doc.GetRammeRes()->SignCase;
    std::unique_ptr<CStatikk> analysis = PrepareAnalysis(doc, signCase);
    TestResponder().Reset();
    if (signCase < 4)
        analysis->Solve();
    else
        analysis->SolveNegative();
    return analysis;
}
