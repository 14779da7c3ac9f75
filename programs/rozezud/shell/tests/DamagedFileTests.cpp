// A document file that holds a value no input page lets through, opened and
// calculated as the program does: the design refuses it with its message
// rather than make results and a report of it.
#include "programs/rozezud/shell/tests/RozezudProgram.h"

#include "programs/rozezud/model/DesignInputChecks.h"
#include "programs/rozezud/model/InputRanges.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/base/CFile.h"
#include "platform/testsupport/TestSupport.h"

#include <algorithm>
#include <limits>

namespace {

bool Shown(const char* text)
{
    const std::vector<CString> texts = TestResponder().Texts();
    return std::find(texts.begin(), texts.end(), CString(text)) != texts.end();
}

} // namespace

using RozezudDamagedFile = RozezudProgram;

TEST_F(RozezudDamagedFile, ASafetyClassFactorBeyondItsRangeIsRefusedByTheDesign)
{
    // As the file holds it (gn = 1e308), and as any document may be given
    // it: the opening's calculation and the calculation command refuse the
    // material, and no results stand. Opening sets the file's factor (and
    // its section count of 262144) to a new document's; with a factor in
    // range and the file's own section count the corbel is designed.
    const CString path = TestSourceFile("programs/rozezud/shell/tests/data/damaged/corbel-gn-1e308.vrz");
    ASSERT_TRUE(Start({VkaloSystemPath(path)}));
    CInputDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    const double opened = doc->GetDiskDoc()->GetMaterial().Gn;
    EXPECT_TRUE(kMaterialFactorRange.Holds(opened));
    EXPECT_EQ(Shown(kUnusableMaterialMessage), !kMaterialFactorRange.Holds(opened));
    for (const double gn : {1e308, std::numeric_limits<double>::quiet_NaN(), 0.0, 5.5}) {
        SCOPED_TRACE(gn);
        doc->GetDiskDoc()->GetMaterial().Gn = gn;
        TestResponder().Reset();
        Command(ID_CALCULATE);
        EXPECT_FALSE(doc->HasCurrentResults());
        EXPECT_TRUE(Shown(kUnusableMaterialMessage));
    }
    doc->GetDiskDoc()->GetMaterial().Gn = 1.0;
    doc->GetDiskDoc()->m_nMaxSections = 262144;
    TestResponder().Reset();
    Command(ID_CALCULATE);
    EXPECT_TRUE(doc->HasCurrentResults());
    EXPECT_FALSE(Shown(kUnusableMaterialMessage));
}
