// Run-time classes: names, bases, schemas and creation by name.
#include "platform/base/CException.h"
#include "platform/base/CList.h"
#include "platform/base/CObject.h"

#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Base of the test hierarchy, with a schema that lets its reading code accept other versions.
class CObjectModelBase : public CObject {
    DECLARE_SERIAL(CObjectModelBase)
};
// The flag shares one number with the schema; GetSchema gives 510 without it and IsVersionable
// reports the flag.
IMPLEMENT_SERIAL(CObjectModelBase, CObject, VERSIONABLE_SCHEMA | 510)

class CObjectModelDerived : public CObjectModelBase {
    DECLARE_SERIAL(CObjectModelDerived)
};
// Has no flag: being versionable is stated for each class and not inherited from the base.
IMPLEMENT_SERIAL(CObjectModelDerived, CObjectModelBase, 520)

class CObjectModelAbstract : public CObject {
    // Gives the class a name and a base at run time, but no way to create it by name or to
    // serialize it.
    DECLARE_DYNAMIC(CObjectModelAbstract)
};
IMPLEMENT_DYNAMIC(CObjectModelAbstract, CObject)

} // namespace

TEST(ObjectModel, ClassesAreFoundAndCreatedByName)
{
    CRuntimeClass* cls = CRuntimeClass::FromName("CObjectModelDerived");
    // Pointers are compared, since a class has one run-time description and the lookup must find
    // that very one.
    ASSERT_EQ(cls, RUNTIME_CLASS(CObjectModelDerived));
    EXPECT_STREQ(cls->m_lpszClassName, "CObjectModelDerived");
    EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CObjectModelBase));
    EXPECT_EQ(cls->GetSchema(), 520u);
    EXPECT_FALSE(cls->IsVersionable());
    EXPECT_TRUE(RUNTIME_CLASS(CObjectModelBase)->IsVersionable());
    EXPECT_EQ(RUNTIME_CLASS(CObjectModelBase)->GetSchema(), 510u);

    // The caller owns the created object, so it goes straight into a smart pointer.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CObjectModelDerived"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), RUNTIME_CLASS(CObjectModelDerived));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObjectModelBase)));
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CObList)));
    EXPECT_TRUE(made->IsSerializable());
    EXPECT_NE(DynamicDowncast<CObjectModelBase>(made.get()), nullptr);
    // A cast to an unrelated class gives null, so the result has to be checked before use.
    EXPECT_EQ(DynamicDowncast<CObList>(made.get()), nullptr);

    // Looking up an unknown name is a quiet null; asking for an object of it is treated as a
    // program error, as the next test shows.
    EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::CreateObject("CObjectModelAbstract"), nullptr); // not creatable by name
    const CObjectModelAbstract plain;
    EXPECT_FALSE(plain.IsSerializable());
    EXPECT_EQ(CRuntimeClass::FromName("CObList")->GetSchema(), 0u);
}

#ifdef NDEBUG
// In a release build the program goes on: the caller gets null and the user sees one message
// naming the class.
TEST(ObjectModel, CreatingAClassNobodyRegisteredTellsTheUser)
{
    EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
    ASSERT_EQ(TestResponder().Texts().size(), 1u);
    EXPECT_EQ(TestResponder().Texts()[0], "Programfeil: klassen CNoSuchClass er ikke med i programmet.");
}
#else
// The death check runs the call in a child process and looks for the class name in its error
// output, so the test program itself survives.
TEST(ObjectModelDeathTest, CreatingAClassNobodyRegisteredStopsADebugBuild)
{
    EXPECT_DEATH(CRuntimeClass::CreateObject("CNoSuchClass"), "CNoSuchClass");
}
#endif

TEST(ObjectModel, ExceptionsKeepTheirKindWhenCaught)
{
    try {
        AfxThrowUserException();
    } catch (const CException& e) {
        // The exception is caught by reference to its base, which keeps the object whole; a catch
        // by value would cut it down to the base and lose its kind.
        EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CUserException)));
        EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CMemoryException)));
    }
}
