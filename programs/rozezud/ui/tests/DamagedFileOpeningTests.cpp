// A corbel whose file holds a safety-class factor typing would refuse
// (1e308): opened as the user opens it, the factor takes the value of a new
// document, one message names it, and the document counts as changed, so
// that the report never prints the number.
#include "programs/rozezud/ui/tests/RozezudProgram.h"

#include "platform/testsupport/TestSupport.h"
#include "programs/rozezud/model/CDiskDoc.h"

#include <cmath>

namespace {

using RozezudDamagedFiles = RozezudProgram;

} // namespace

TEST_F(RozezudDamagedFiles, ANumberTypingWouldRefuseTakesANewDocumentsValueAndIsToldOnce)
{
    ASSERT_TRUE(Start());
    TestResponder().Reset();
    auto* document = dynamic_cast<CInputDoc*>(
        OpenFile(TestSourceFile("programs/rozezud/shell/tests/data/damaged/corbel-gn-1e308.vrz")));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDiskDoc()->GetMaterial().Gn, CDiskDoc().GetMaterial().Gn);
    EXPECT_TRUE(document->IsModified());
    ASSERT_FALSE(TestResponder().Shown().empty());
    EXPECT_EQ(TestResponder().Shown()[0].text,
              "Dokumentet inneholdt verdier som ikke er gyldige tall eller ligger utenfor grensene. De er satt til "
              "standardverdien:\nMaterialdata, gn: 1e+308\nBeregning, antall snitt: 262144");
}
