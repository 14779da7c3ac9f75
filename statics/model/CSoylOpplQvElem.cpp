#include "statics/model/CSoylOpplQvElem.h"

IMPLEMENT_SERIAL(CSoylOpplQvElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSoylOpplQvElem)

void CSoylOpplQvElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    // The declared lower limit and the user's limits.
    constexpr WORD limited =
        QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineStringField(dx, m_name, SO_NAME, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "Navn på søyledata"});
    DefineIntField(dx, m_kind, SO_KIND, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 3});
    DefineFloatField(dx, m_length, SO_LENGTH, {.flags = limited, .format = "%.0f", .initial = 2500.0f, .lower = 100.0f,
                                               .userLower = 100.0f, .userUpper = 30000.0f});
    DefineFloatField(dx, m_inertia, SO_INERTIA, {.flags = limited, .format = "%.2e", .initial = 675000000.0f,
                                                 .lower = 100.0f, .userLower = 100.0f, .userUpper = 1e15f});
    DefineFloatField(dx, m_fixity, SO_FIXITY, {.flags = limited, .format = "%.2f", .userUpper = 1.0f});
    DefineFloatField(dx, m_e, SO_E, {.flags = limited, .format = "%.0f", .initial = 20000.0f, .lower = 100.0f,
                                     .userLower = 100.0f, .userUpper = 1000000.0f});
    DefineFloatField(dx, m_width, SO_WIDTH, {.flags = limited, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                             .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_depth, SO_DEPTH, {.flags = limited, .format = "%.0f", .initial = 300.0f, .lower = 60.0f,
                                             .userLower = 60.0f, .userUpper = 10000.0f});
    DefineFloatField(dx, m_outerDiameter, SO_OUTER_DIAMETER, {.flags = limited, .format = "%.0f", .initial = 300.0f,
                                                              .lower = 60.0f, .userLower = 60.0f,
                                                              .userUpper = 10000.0f});
    DefineFloatField(dx, m_innerDiameter, SO_INNER_DIAMETER, {.flags = limited, .format = "%.0f",
                                                              .userUpper = 10000.0f});
}

double CSoylOpplQvElem::GetRotationalStiffness() const
{
    return 12.0 * m_e * m_inertia / ((4.0 - m_fixity) * m_length);
}
