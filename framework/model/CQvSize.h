// A size in world units.
#pragma once

#include "platform/base/CObject.h"

// Pairs a width cx with a height cy, both zero by default; a negative value is stored unchanged.
class CQvSize : public CObject {
    DECLARE_DYNAMIC(CQvSize)
public:
    CQvSize() = default;
    CQvSize(float w, float h) : cx(w), cy(h) {}
    CQvSize(const CQvSize&) = default;
    CQvSize& operator=(const CQvSize&) = default;

    float cx = 0;
    float cy = 0;
};
