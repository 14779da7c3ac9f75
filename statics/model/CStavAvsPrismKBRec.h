// A prismatic segment of a span of the continuous beam. It remembers the
// kind of its section geometry while the geometry changes, and a new
// geometry gives its span the self weight of that section.
#pragma once

#include "statics/model/CStavAvsPrismRec.h"

class CStavAvsPrismKBRec : public CStavAvsPrismRec {
    DECLARE_SERIAL(CStavAvsPrismKBRec)
public:
    CStavAvsPrismKBRec() = default;

    // Before the geometry changes: the kind of the present one; after: -1,
    // and the span's self-weight load is made again.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    int GetPreviousKind() const { return m_previousKind; }

protected:
    int m_previousKind = -2; // not stored
};
