// Combinations through the clipboard: the whole list and one combination
// copied and pasted back with every field and load case, and a damaged
// payload that changes nothing.
#include "BeamModel.h"

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test builds a model with BuildModel, puts data on the clipboard with Copy or
// PutOnClipboard, and has Paste hand it to the model's combination list. Describe turns the
// combinations into lines of text, so that the states before and after, or of two models, compare
// with one equality. The payload that WholeListBytes writes is the base from which the damaged
// ones are made by cutting or overwriting bytes. The clipboard is shared between the tests, so
// each fills it before it pastes.
CKombinasjonerKBList* Combinations(const BeamModel& model)
{
    return dynamic_cast<CKombinasjonerKBList*>(model.run->GetCombinations());
}

// As the copy command: the data on the clipboard.
bool Copy(CQvDataSource* source)
{
    COleDataSource* data = source->CopyToClipboard();
    if (!data)
        return false;
    // SetClipboard takes over the data source, as in MFC, so it is not deleted here.
    data->SetClipboard();
    return true;
}

// As the paste command: the clipboard's data to the list.
bool Paste(const BeamModel& model)
{
    COleDataObject data;
    // The list is asked only when attaching succeeded; otherwise the answer is false and the model
    // is untouched.
    return data.AttachClipboard() && Combinations(model)->Paste(data);
}

// A model with two load cases and two combinations of them.
void BuildModel(BeamModel& model)
{
    CLastKBRec* g = model.AddLoadCase("G");
    CLastKBRec* q = model.AddLoadCase("Q");
    CKombKBRec* uls = model.AddCombination(KB_KIND_ULS);
    // The tests rely on this name: it has seven characters and starts with B, which is how its
    // length byte is found and how the name is cut from a described line.
    uls->PutString("Brudd 1", KB_NAME);
    model.AddEntry(uls, g, EK_PERMANENT, 1.35f, 1.0f);
    model.AddEntry(uls, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f, 0.7f);
    CKombKBRec* sls = model.AddCombination(KB_KIND_SLS);
    sls->PutString("Bruks 1", KB_NAME);
    model.AddEntry(sls, q, EK_VARIABLE_TOTAL, 1.0f, 0.0f, 0.3f);
}

// The combinations as text: name, kind, and per entry the load case's
// index and the factors.
std::vector<std::string> Describe(const BeamModel& model)
{
    std::vector<std::string> lines;
    for (CKombKBRec* c : RecordsOf<CKombKBRec>(model.run->GetCombinations())) {
        std::string line = std::string(LPCTSTR(c->GetString(KB_NAME))) + " " + std::to_string(c->GetKind());
        for (CEnkKombQvRec* e : RecordsOf<CEnkKombQvRec>(c->GetEntries())) {
            // The index stands for the load case because pointers differ between two models; equal
            // lines thus show that a pasted entry refers to the load case at the same place in its
            // own model.
            line += " [" + std::to_string(model.run->GetLoadCases()->IndexOf(e->GetRecordPtr(EK_LOAD_CASE))) + " " +
                    std::to_string(e->GetMaxFactor()) + " " + std::to_string(e->GetCriterion()) + " " +
                    std::to_string(e->GetMinFactor()) + " " + std::to_string(e->GetPsi()) + "]";
        }
        lines.push_back(line);
    }
    return lines;
}

// Bytes on the clipboard under the format.
void PutOnClipboard(LPCTSTR format, const std::vector<BYTE>& bytes)
{
    COleDataSource* data = QvCreateClipboardData(StaticsClipboardFormat(format), [&](CArchive& ar) {
        // An empty vector writes nothing, which leaves the format present with a payload of no
        // bytes.
        if (!bytes.empty())
            ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    });
    ASSERT_NE(data, nullptr);
    data->SetClipboard();
}

std::vector<BYTE> WholeListBytes(BeamModel& model)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    const std::vector<CKombKBRec*> combinations = RecordsOf<CKombKBRec>(model.run->GetCombinations());
    // The count takes the first four bytes, ahead of the records; the damaged payloads overwrite
    // it by position.
    ar << static_cast<int>(combinations.size());
    for (CKombKBRec* combination : combinations)
        combination->WriteToArchive(ar);
    // Closing flushes what the archive still buffers; detaching the file before that could lose
    // the last bytes.
    ar.Close();
    return file.Detach();
}

} // namespace

TEST(CombinationClipboard, TheWholeListReplacesTheCombinations)
{
    BeamModel source;
    BuildModel(source);
    ASSERT_TRUE(Copy(Combinations(source)));

    BeamModel target;
    BuildModel(target);
    // A third combination in the target only: it has to be gone afterwards, which tells replacing
    // from appending.
    CKombKBRec* other = target.AddCombination(KB_KIND_ULS);
    other->PutString("Egen", KB_NAME);
    ASSERT_TRUE(Paste(target));
    EXPECT_EQ(Describe(target), Describe(source));
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(CombinationClipboard, OneCombinationIsAppended)
{
    BeamModel model;
    BuildModel(model);
    auto* uls = static_cast<CKombKBRec*>(model.run->GetCombinations()->GetAt(0));
    ASSERT_TRUE(Copy(uls));
    // Renamed after the copy, so the pasted record must show the name from the time of copying.
    // Both names have seven characters, so substr(7) leaves the kind and entries to compare.
    uls->PutString("Brudd 0", KB_NAME);
    ASSERT_TRUE(Paste(model));
    const std::vector<std::string> lines = Describe(model);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Brudd 1" + lines[0].substr(7));
}

TEST(CombinationClipboard, DamagedBytesChangeNothing)
{
    BeamModel model;
    BuildModel(model);
    const std::vector<BYTE> good = WholeListBytes(model);
    const std::vector<std::string> before = Describe(model);

    // The cut falls in the second combination, so the first can be read whole before the failure
    // and still must not reach the list.
    std::vector<BYTE> truncated(good.begin(), good.end() - 3);
    std::vector<BYTE> hugeCount = good;
    // With the lowest byte first the count becomes 0x7fffffff, or 2147483647.
    hugeCount[0] = hugeCount[1] = hugeCount[2] = 0xff;
    hugeCount[3] = 0x7f;
    std::vector<BYTE> negativeCount = good;
    // The count 2 becomes 0x80000002, which is negative as an int.
    negativeCount[3] = 0x80;
    std::vector<BYTE> longName = good;
    // The first combination's row count, then its values; a string length
    // that runs past the end.
    for (size_t i = 8; i + 1 < longName.size(); ++i) {
        if (longName[i] == 7 && longName[i + 1] == 'B') {
            // The length 7 becomes 254, the largest that fits the one-byte form; 0xff would
            // announce a longer length field.
            longName[i] = 0xfe;
            break;
        }
    }
    struct Case {
        LPCTSTR name;
        LPCTSTR format;
        std::vector<BYTE> bytes;
    };
    // The last case skips the four count bytes and takes the next 16, the start of the first
    // combination.
    const Case cases[] = {
        {"truncated", ST_CLIP_ALL_COMBINATIONS, truncated},
        {"count too large", ST_CLIP_ALL_COMBINATIONS, hugeCount},
        {"negative count", ST_CLIP_ALL_COMBINATIONS, negativeCount},
        {"name past the end", ST_CLIP_ALL_COMBINATIONS, longName},
        {"empty", ST_CLIP_ALL_COMBINATIONS, {}},
        {"one, truncated", ST_CLIP_ONE_COMBINATION, std::vector<BYTE>(good.begin() + 4, good.begin() + 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the previous case, so that exactly one must come from this paste.
        TestResponder().Reset();
        PutOnClipboard(c.format, c.bytes);
        EXPECT_FALSE(Paste(model));
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_STREQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
        EXPECT_EQ(Describe(model), before);
        EXPECT_EQ(model.run->GetGeneratedCombinations()->GetCount(), 0);
    }
    // The good bytes paste.
    PutOnClipboard(ST_CLIP_ALL_COMBINATIONS, good);
    // The same model accepts the undamaged bytes after all the failures, so the refusals came from
    // the damage.
    EXPECT_TRUE(Paste(model));
    EXPECT_EQ(Describe(model), before);
}
