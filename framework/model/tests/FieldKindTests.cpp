// The dispatch from a field's type code to its kind: every code reaches the
// kind of the same code with the member type the records keep it in, and a
// code that is none reaches no kind.
#include "framework/model/CQvRecordPtr.h"
#include "framework/model/QvFieldKind.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

struct KindCase {
    int code;
    std::type_index member;
    const char* group;
};

template <class Kind>
const char* GroupOf()
{
    if constexpr (QvWholeKind<Kind>)
        return "whole";
    else if constexpr (QvRealKind<Kind>)
        return "real";
    else if constexpr (QvValueKind<Kind>)
        return "value";
    else if constexpr (std::same_as<Kind, QvPtrKind>)
        return "pointer";
    else
        return "none";
}

TEST(FieldKind, EveryTypeCodeReachesItsKind)
{
    const KindCase cases[] = {
        {QV_TYPE_BYTE, typeid(BYTE), "whole"},     {QV_TYPE_BOOL, typeid(int), "whole"},
        {QV_TYPE_INT, typeid(int), "whole"},       {QV_TYPE_LONG, typeid(LONG), "whole"},
        {QV_TYPE_FLOAT, typeid(float), "real"},    {QV_TYPE_DOUBLE, typeid(double), "real"},
        {QV_TYPE_STRING, typeid(CString), "value"}, {QV_TYPE_TIME, typeid(CTime), "value"},
        {QV_TYPE_PTR, typeid(CQvRecordPtr), "pointer"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.code);
        VisitFieldType(c.code, [&]<class Kind>(Kind) {
            EXPECT_EQ(Kind::code, c.code);
            EXPECT_STREQ(GroupOf<Kind>(), c.group);
            if constexpr (!std::same_as<Kind, QvNoKind>) {
                EXPECT_EQ(std::type_index(typeid(typename Kind::Type)), c.member);
            }
        });
    }
}

TEST(FieldKind, CodesOutsideTheTypesReachNoKind)
{
    for (const int code : {-1, 9, 0xffff}) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(VisitFieldType(code, []<class Kind>(Kind) { return GroupOf<Kind>(); }), "none");
    }
}

} // namespace
