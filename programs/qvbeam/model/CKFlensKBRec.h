// The effective flange width of a span of the concrete beam (the first
// record of the span's list 333); its computation comes with the flange
// widths step.
#pragma once

#include "concrete/members/CKFlensQvRec.h"

class CKFlensKBRec : public CKFlensQvRec {
    DECLARE_SERIAL(CKFlensKBRec)
public:
    CKFlensKBRec() = default;
};
