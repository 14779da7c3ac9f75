#include "statics/model/CSoylOpplQvElem.h"

IMPLEMENT_SERIAL(CSoylOpplQvElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSoylOpplQvElem)

void CSoylOpplQvElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    // The declared lower limit and the user's limits.
    constexpr WORD limited =
        QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineStringField(dx, m_name, SO_NAME, QV_FIELD_HAS_DEFAULT, 0, "Navn på søyledata");
    DefineIntField(dx, m_kind, SO_KIND, QV_FIELD_HAS_DEFAULT, 0, nullptr, 3, 0, 0, 0, 0);
    DefineFloatField(dx, m_length, SO_LENGTH, limited, 0, "%.0f", 2500.0f, 100.0f, 0.0f, 100.0f, 30000.0f);
    DefineFloatField(dx, m_inertia, SO_INERTIA, limited, 0, "%.2e", 675000000.0f, 100.0f, 0.0f, 100.0f, 1e15f);
    DefineFloatField(dx, m_fixity, SO_FIXITY, limited, 0, "%.2f", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    DefineFloatField(dx, m_e, SO_E, limited, 0, "%.0f", 20000.0f, 100.0f, 0.0f, 100.0f, 1000000.0f);
    DefineFloatField(dx, m_width, SO_WIDTH, limited, 0, "%.0f", 300.0f, 60.0f, 0.0f, 60.0f, 10000.0f);
    DefineFloatField(dx, m_depth, SO_DEPTH, limited, 0, "%.0f", 300.0f, 60.0f, 0.0f, 60.0f, 10000.0f);
    DefineFloatField(dx, m_outerDiameter, SO_OUTER_DIAMETER, limited, 0, "%.0f", 300.0f, 60.0f, 0.0f, 60.0f,
                     10000.0f);
    DefineFloatField(dx, m_innerDiameter, SO_INNER_DIAMETER, limited, 0, "%.0f", 0.0f, 0.0f, 0.0f, 0.0f, 10000.0f);
}

double CSoylOpplQvElem::GetRotationalStiffness() const
{
    return 12.0 * m_e * m_inertia / ((4.0 - m_fixity) * m_length);
}
