// The material of the beam statics: the modulus of elasticity of the beam
// ("Bjelkens E-modul") and its specific weight ("Bjelkens spesifikke
// tyngde").
#pragma once

#include "statics/model/CGenMatQvRec.h"

class CGenMatKBRec : public CGenMatQvRec {
    DECLARE_SERIAL(CGenMatKBRec)
public:
    CGenMatKBRec() = default;
};
