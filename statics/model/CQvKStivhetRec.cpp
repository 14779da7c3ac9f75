/*
 * Builds a span's flexibility from its length and section and inverts it into the stiffness.
 */
#include "statics/model/CQvKStivhetRec.h"

#include "platform/base/CArchive.h"
#include "statics/model/CStatBjelkQvRec.h"

IMPLEMENT_SERIAL(CQvKStivhetRec, CQvStivhetRec, 510 | VERSIONABLE_SCHEMA)

CQvKStivhetRec::CQvKStivhetRec() : m_flexibility(2, 2), m_stiffness(2, 2) {}

void CQvKStivhetRec::Serialize(CArchive& ar)
{
    CQvStivhetRec::Serialize(ar);
    // The order is part of the file layout, for storing and loading alike.
    m_flexibility.Serialize(ar);
    m_stiffness.Serialize(ar);
}

int CQvKStivhetRec::Compute(float L, float I, float E)
{
    // A span without stiffness (no modulus or no second moment) has no
    // flexibility; the input check of the run reports what is missing.
    if (!(static_cast<double>(E) * I > 0.0))
        return 0;
    // The flexibility is overwritten before the inversion is known to work. A length of 0 gives d
    // = 0, which the inversion refuses as a zero pivot.
    const float d = L / (3.0f * E * I);
    m_flexibility.At(0, 0) = d;
    m_flexibility.At(1, 1) = d;
    m_flexibility.At(0, 1) = -d / 2.0;
    m_flexibility.At(1, 0) = -d / 2.0;
    // The inverse has 4/(3d) on the diagonal and 2/(3d) beside it, which is 4EI/L and 2EI/L.
    const int code = m_flexibility.InvertGaussJordan(m_stiffness);
    if (code == QV_INVERT_OK)
        return 1;
    // Under another kind of root record the answer 0 is the only sign of the failure.
    if (CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(GetRootRecord()))
        run->ReportInversionError(code);
    return 0;
}

void CQvKStivhetRec::CopyFrom(CQvRecord* other)
{
    CQvStivhetRec::CopyFrom(other);
    if (auto* source = dynamic_cast<CQvKStivhetRec*>(other)) {
        m_flexibility.Assign(source->m_flexibility);
        m_stiffness.Assign(source->m_stiffness);
    }
}
