// A list of the longitudinal bars of a span (lists 302, 303 and 304): it
// knows its face (1 bottom, 0 top) and whether it holds flange bars, and
// its records take both marks whenever they are put into it.
#pragma once

#include "framework/model/CQvRecordList.h"

class CKLArmSQvListe : public CQvRecordList {
    DECLARE_SERIAL(CKLArmSQvListe)
public:
    CKLArmSQvListe() = default;

    int GetFaceFlag() const { return m_face; }
    int GetFlangeFlag() const { return m_flange; }
    void SetFaceFlag(int face) { m_face = face; }
    void SetFlangeFlag(int flange) { m_flange = flange; }

private:
    int m_face = 1;   // not stored
    int m_flange = 0; // not stored
};
