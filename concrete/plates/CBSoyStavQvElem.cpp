/*
 * Scales the member's length by its factor, so 3000 mm at 0.7 gives 2100, and makes column
 * sections.
 */
#include "concrete/plates/CBSoyStavQvElem.h"

#include "concrete/plates/CBSoyleTverr.h"

IMPLEMENT_SERIAL(CBSoyStavQvElem, CBetStavQvElem, 510 | VERSIONABLE_SCHEMA)

double CBSoyStavQvElem::GetEffectiveLength() const
{
    return static_cast<double>(m_length) * m_factor3;
}

CQvTverrElem* CBSoyStavQvElem::CreateSection()
{
    return new CBSoyleTverr;
}
