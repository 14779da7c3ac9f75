// Load cases through the clipboard: the whole list and one load case with
// their loads copied and pasted back, the self-weight case made again from
// the model, and a damaged payload that changes nothing.
#include "BeamModel.h"

#include "framework/model/QvClipboardHelpers.h"
#include "platform/base/CArchive.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsClipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CLasterKBList* LoadCases(const BeamModel& model)
{
    return model.run->GetLoadCaseList();
}

// False means that there was no data source to hand over. The source is not deleted here after
// SetClipboard.
bool Copy(CQvDataSource* source)
{
    COleDataSource* data = source->CopyToClipboard();
    if (!data)
        return false;
    data->SetClipboard();
    return true;
}

// False covers two cases: nothing could be attached from the clipboard, or the list refused the
// data. The tests that expect a refusal therefore also check the list or the message shown.
bool Paste(const BeamModel& model)
{
    COleDataObject data;
    return data.AttachClipboard() && LoadCases(model)->Paste(data);
}

// Two spans; a self-weight case, a load case of category 3 marked dominant
// with a uniform load on span 1 and a point load on span 2, and a load case
// with a trapezoid.
void BuildModel(BeamModel& model)
{
    model.AddGeometry();
    model.AppendSpan(5000.0f);
    model.AppendSpan(4000.0f);
    model.run->GetFirstMaterial()->PutFloat(2500.0f, 1);
    // The order of creation matters: the tests fetch the self-weight case by index 0 and Nyttelast
    // by index 1. A failed ASSERT here leaves only this function, not the calling test.
    ASSERT_EQ(LoadCases(model)->AddSelfWeightCase(), 1);
    CLastKBRec* q = model.AddLoadCase("Nyttelast");
    q->PutInt(3, LK_CATEGORY);
    q->PutBool(1, LK_DOMINANT);
    // Span indexes count from 0, so 0 is span 1 and the point load with index 1 lies 1500 mm into
    // span 2.
    model.AddLoad(q, LT_UNIFORM, 0, 0.0f, 0.0f, 4.0f);
    model.AddLoad(q, LT_POINT, 1, 1500.0f, 0.0f, 25.0f);
    CLastKBRec* s = model.AddLoadCase("Snø");
    model.AddLoad(s, LT_TRAPEZOID, 1, 500.0f, 2000.0f, 2.0f, 3.0f);
}

// The load cases as text: class, name, category, dominant mark, and per
// load its class, span index and values.
std::vector<std::string> Describe(const BeamModel& model)
{
    std::vector<std::string> lines;
    for (CLastKBRec* c : RecordsOf<CLastKBRec>(model.run->GetLoadCases())) {
        std::string line = std::string(c->GetRuntimeClass()->m_lpszClassName) + " " + LPCTSTR(c->GetString(LCF_NAME)) +
                           " " + std::to_string(c->GetCategory()) + " " + std::to_string(c->IsDominant());
        for (CQvRecord* load : RecordsOf<CQvRecord>(c->GetLoads())) {
            // The span is written as its index in this model's own list, not as a pointer, so
            // descriptions of two separate models can be compared.
            line += std::string(" [") + load->GetRuntimeClass()->m_lpszClassName + " " +
                    std::to_string(model.run->GetSpans()->IndexOf(load->GetRecordPtr(EL_SPAN)));
            // std::to_string writes six decimals, so smaller differences between values do not
            // show in the text.
            for (int id : {EL_X1, EL_Q1, EL_LENGTH, EL_Q2})
                line += " " + std::to_string(load->GetFloat(id));
            line += "]";
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(LoadCaseClipboard, TheWholeListReplacesTheLoadCases)
{
    BeamModel source;
    BuildModel(source);
    ASSERT_TRUE(Copy(LoadCases(source)));

    BeamModel target;
    // The target gets the same spans and material value as BuildModel gives the source, because
    // the two descriptions must come out equal.
    target.AddGeometry();
    target.AppendSpan(5000.0f);
    target.AppendSpan(4000.0f);
    target.run->GetFirstMaterial()->PutFloat(2500.0f, 1);
    // This case tells replacing from appending: after the paste it must be gone, leaving three
    // cases and not four.
    target.AddLoadCase("Egen");
    ASSERT_TRUE(Paste(target));
    EXPECT_EQ(Describe(target), Describe(source));
    EXPECT_EQ(Describe(target).size(), 3u);
    EXPECT_TRUE(TestResponder().Shown().empty());
}

TEST(LoadCaseClipboard, OneLoadCaseIsAppended)
{
    BeamModel model;
    BuildModel(model);
    auto* q = static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(1));
    ASSERT_TRUE(Copy(q));
    // Renamed only after the copy, so the pasted case must carry the name from the clipboard and
    // not the current one of the live record.
    q->PutString("Nyttelast 1", LCF_NAME);
    ASSERT_TRUE(Paste(model));
    const std::vector<std::string> lines = Describe(model);
    ASSERT_EQ(lines.size(), 4u);
    std::string expected = lines[1];
    // "Nyttelast 1" is 11 characters long; cutting it back to "Nyttelast" turns the renamed line
    // into that of the case as it was copied.
    expected.replace(expected.find("Nyttelast 1"), 11, "Nyttelast");
    EXPECT_EQ(lines[3], expected);

    // A second self-weight case is refused; nothing changes.
    auto* selfWeight = static_cast<CLastKBRec*>(model.run->GetLoadCases()->GetAt(0));
    ASSERT_TRUE(Copy(selfWeight));
    EXPECT_FALSE(Paste(model));
    EXPECT_EQ(Describe(model), lines);
}

TEST(LoadCaseClipboard, DamagedBytesChangeNothing)
{
    BeamModel model;
    BuildModel(model);
    ASSERT_TRUE(Copy(LoadCases(model)));
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    std::vector<BYTE> good;
    QvReadClipboardData(clipboard, StaticsClipboardFormat(ST_CLIP_ALL_LOAD_CASES), [&](CArchive& ar) {
        good.resize(ar.GetBytesLeft());
        ar.Read(good.data(), static_cast<UINT>(good.size()));
    });
    // Guards the fixed offsets below: index 4, the first three bytes and the end less two.
    ASSERT_GT(good.size(), 20u);
    const std::vector<std::string> before = Describe(model);

    std::vector<BYTE> badFlag = good;
    // One changed byte keeps the length right, so this payload has to be refused for its content,
    // unlike the two shortened ones.
    badFlag[4] = 7;
    for (const std::vector<BYTE>& bytes : {std::vector<BYTE>(good.begin(), good.end() - 2), badFlag,
                                           std::vector<BYTE>(good.begin(), good.begin() + 3)}) {
        // Clears the messages of the previous round, so that exactly one is expected for each
        // payload.
        TestResponder().Reset();
        COleDataSource* data = QvCreateClipboardData(StaticsClipboardFormat(ST_CLIP_ALL_LOAD_CASES), [&](CArchive& ar) {
            ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        });
        ASSERT_NE(data, nullptr);
        data->SetClipboard();
        EXPECT_FALSE(Paste(model));
        ASSERT_EQ(TestResponder().Shown().size(), 1u);
        EXPECT_STREQ(TestResponder().Shown()[0].text, "Dette gikk til @&* @@£$!");
        EXPECT_EQ(Describe(model), before);
        // A refused paste must not leave half-read cases behind in the temporary list either.
        EXPECT_EQ(model.run->GetTemporaryLoadCases()->GetCount(), 0);
    }
}
