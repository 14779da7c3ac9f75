/*
 * Builds a document with its default materials, runs the design that fits the element type, and
 * judges whether the results still belong to the input. MarkResultsCurrent stores the input as
 * bytes, and HasResults compares them with the bytes of the present input. The model extents come
 * straight from the input records and need no calculation.
 */
#include "programs/rozezud/model/CDiskDoc.h"

#include "programs/rozezud/model/CBeregnRamme.h"
#include "programs/rozezud/model/CBeregnRozezud.h"

#include <algorithm>
#include <cmath>

CDiskDoc::CDiskDoc()
    : m_pKonsDoc(std::make_unique<CKonsDoc>()),
      m_pRammeDoc(std::make_unique<CRammeDoc>()),
      m_pKonsRes(std::make_unique<CKonsRes>()),
      m_pRammeRes(std::make_unique<CRammeRes>())
{
    m_pKonsRes->LayerCount = 0;
    m_pKonsRes->AsReq = 0;
    m_pKonsRes->Stirrups = 0;
    m_pKonsRes->AsSecReq = 0;
    m_Material.SetConcreteNS3473(35, 1.0, 1.0);
    m_Material.SetSteelNS3473(500, 1.0, 1.0);
    m_Material.Rmat.Name = "B500C";
    m_pRammeRes->Reset();
}

CDiskDoc::~CDiskDoc()
{
    m_pKonsDoc.reset();
    m_pRammeDoc.reset();
    m_pKonsRes.reset();
    m_pRammeRes.reset();
}

bool CDiskDoc::Calculate(CCalcMessages& messages)
{
    if (m_nElementType == ELEMENT_CORBEL) {
        CBeregnRozezud design(this);
        design.Design();
        messages.Append(design.Messages());
    } else if (m_nElementType == ELEMENT_FRAME_CORNER) {
        CBeregnRamme design(this);
        design.Design();
        messages.Append(design.Messages());
    }
    // The answer comes from the records, not from the messages: a design may have left warnings
    // and still have results.
    return HasResults();
}

bool CDiskDoc::HasResults() const
{
    bool calculated = false;
    if (m_nElementType == ELEMENT_CORBEL)
        calculated = m_pKonsRes->Calculated;
    else if (m_nElementType == ELEMENT_FRAME_CORNER)
        calculated = m_pRammeRes->Calculated;
    // Comparing contents catches edits that did not reset the record. A value changed and then put
    // back counts as unchanged.
    return calculated && CalculationInput() == m_calculatedInput;
}

void CDiskDoc::MarkResultsCurrent()
{
    if (m_nElementType == ELEMENT_CORBEL)
        m_pKonsRes->Calculated = true;
    else if (m_nElementType == ELEMENT_FRAME_CORNER)
        m_pRammeRes->Calculated = true;
    m_calculatedInput = CalculationInput();
}

double CDiskDoc::GetModelHeight(int variant) const
{
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsDoc& k = *m_pKonsDoc;
        // With h = 400, h1 = 200, t = 300 and b = 300 the candidates are 700, 500 and 1220, so the
        // last decides.
        return std::fabs(std::max({k.h + k.t, k.h1 + k.t, 2.3 * k.h + k.b}));
    }
    if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CRammeDoc& r = *m_pRammeDoc;
        if (r.JointType == 1) {
            // For hx = 300, hy = 400 and b = 200, variant 1 gives 1.3 * 980 = 1274, the others 1.5
            // * 780 = 1170.
            if (variant == 1)
                return std::fabs(1.3 * (r.hx + r.b + 1.2 * r.hy));
            return std::fabs(1.5 * (r.hx + 1.2 * r.hy));
        }
        return std::fabs(2 * (r.bs + r.b) + 1.2 * r.hy);
    }
    return 1.0;
}

double CDiskDoc::GetModelWidth(int variant) const
{
    if (m_nElementType == ELEMENT_CORBEL) {
        const CKonsDoc& k = *m_pKonsDoc;
        return std::fabs(1.8 * k.l + k.ls);
    }
    if (m_nElementType == ELEMENT_FRAME_CORNER) {
        const CRammeDoc& r = *m_pRammeDoc;
        if (r.JointType == 1) {
            if (variant == 1)
                return std::fabs(1.3 * (r.b + 1.2 * r.hx + r.hy));
            return std::fabs(1.5 * (1.2 * r.hx + r.hy));
        }
        return std::fabs(2.4 * r.hx + 2 * r.b + r.hy);
    }
    return 1.0;
}
