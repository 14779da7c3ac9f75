// Feeds arbitrary bytes to the paste commands of the beam statics: the
// first byte chooses the command (material, main geometry, section
// geometries, column geometries, load cases or combinations, as a whole
// list, one record appended or one record pasted over), the rest is the
// clipboard's payload under the command's format, pasted into a small model
// of three spans. A paste must end in the pasted model or in a refusal that
// leaves the model as it was, never in a crash, a hang, a leak or an
// allocation of a size taken from the bytes. A pasted model is calculated
// (the input check refuses what no field allows), and what was pasted must
// copy and paste again into another such model.
//
// An input takes the same branches whichever inputs ran before it: the
// branches are the fuzzer's measure of new code, and a branch that only
// history reaches sends it after inputs that are not new.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seeds there, the payloads of the copy commands with their first byte, and
// ends.
#include "StaticsFuzzModel.h"

#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/testmodel/ModelWalk.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/CArchive.h"
#include "platform/base/CFile.h"
#include "platform/base/CMemFile.h"
#include "platform/base/COleDataObject.h"
#include "platform/base/COleDataSource.h"
#include "platform/base/MessageBox.h"
#include "platform/offscreen/CheckedTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CGenMatKBRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteOpplKBList.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CSoyleGeomKBList.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsClipboard.h"
#include "statics/model/StaticsStrings.h"
#include "statics/model/StaticsListTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

CMessageBoxResponder* g_boxes = nullptr;

// The beam of the fuzz targets of the statics (StaticsFuzzModel.h).
struct Model {
    Model() : run(new CStatBjelkQvRec)
    {
        run->SetDocument(&doc);
        doc.SetRootRecord(run);
        run->Initialize();
        run->ResetForKind(0);
        StaticsFuzzModel::TypeBeam(run);
    }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    CQvRecord* Last(CQvRecordList* list) const { return list->GetAt(list->GetCount() - 1); }

    CTestDocument doc;
    CStatBjelkQvRec* run;
};

// The records of the list, and of the list of the type each of them owns.
void DescribeList(std::string& text, CQvRecordList* list, int childList = 0)
{
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        CQvRecord* record = list->GetNextRecord(pos);
        text += record->GetRuntimeClass()->m_lpszClassName;
        DescribeRecord(text, *record);
        if (childList) {
            CQvRecordList** children = record->GetChildList(childList);
            DescribeList(text, children ? *children : nullptr);
        }
    }
    text += "--\n";
}

// The model as the user gave it: the records of the input lists with the
// loads of the load cases, the entries of the combinations and the
// segments of the spans. The results are left out: a calculation makes
// them again.
std::string Describe(const Model& model)
{
    const CStatBjelkQvRec& run = *model.run;
    std::string text;
    DescribeList(text, run.GetMaterials());
    DescribeList(text, run.GetSectionGeometries());
    DescribeList(text, run.GetSpans(), ST_LIST_SEGMENTS);
    DescribeList(text, run.GetNodes());
    DescribeList(text, run.GetColumns());
    DescribeList(text, run.GetLoadCases(), ST_LIST_LOADS);
    DescribeList(text, run.GetCombinations(), ST_LIST_ENTRIES);
    return text;
}

bool Pasted(QvPasteResult result)
{
    return result == QvPasteResult::kPasted;
}

// A paste command: its format, what it pastes into, and what copies the
// pasted records again.
struct Command {
    const char* name;
    StaticsFormat format;
    std::function<bool(Model&, const COleDataObject&)> paste;
    std::function<COleDataSource*(Model&)> copy;
};

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"material", StaticsFormat::kMaterial,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CGenMatKBRec*>(m.run->GetFirstMaterial())->Paste(d));
         },
         [](Model& m) { return m.run->GetFirstMaterial()->CopyToClipboard(); }},
        {"main-geometry", StaticsFormat::kMainGeometry,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CKnuteOpplKBList*>(m.run->GetNodes())->Paste(d));
         },
         [](Model& m) { return m.run->GetNodes()->CopyToClipboard(); }},
        {"section-geometries", StaticsFormat::kAllSectionGeometries,
         [](Model& m, const COleDataObject& d) { return Pasted(m.run->GetSectionGeometries()->Paste(d)); },
         [](Model& m) { return m.run->GetSectionGeometries()->CopyToClipboard(); }},
        {"section-geometry", StaticsFormat::kOneSectionGeometry,
         [](Model& m, const COleDataObject& d) { return Pasted(m.run->GetSectionGeometries()->Paste(d)); },
         [](Model& m) { return m.Last(m.run->GetSectionGeometries())->CopyToClipboard(); }},
        {"section-geometry-over", StaticsFormat::kOneSectionGeometry,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CTGeomKBRec*>(m.run->GetSectionGeometries()->GetAt(0))->Paste(d));
         },
         [](Model& m) { return m.run->GetSectionGeometries()->GetAt(0)->CopyToClipboard(); }},
        {"column-geometries", StaticsFormat::kAllColumnGeometries,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CSoyleGeomKBList*>(m.run->GetColumns())->Paste(d));
         },
         [](Model& m) { return m.run->GetColumns()->CopyToClipboard(); }},
        {"column-geometry", StaticsFormat::kOneColumnGeometry,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CSoyleGeomKBList*>(m.run->GetColumns())->Paste(d));
         },
         [](Model& m) { return m.Last(m.run->GetColumns())->CopyToClipboard(); }},
        {"column-geometry-over", StaticsFormat::kOneColumnGeometry,
         [](Model& m, const COleDataObject& d) {
             return Pasted(static_cast<CSoylOpplQvElem*>(m.run->GetColumns()->GetAt(0))->Paste(d));
         },
         [](Model& m) { return m.run->GetColumns()->GetAt(0)->CopyToClipboard(); }},
        {"load-cases", StaticsFormat::kAllLoadCases,
         [](Model& m, const COleDataObject& d) { return m.run->GetLoadCaseList()->Paste(d); },
         [](Model& m) { return m.run->GetLoadCaseList()->CopyToClipboard(); }},
        {"load-case", StaticsFormat::kOneLoadCase,
         [](Model& m, const COleDataObject& d) { return m.run->GetLoadCaseList()->Paste(d); },
         [](Model& m) { return m.Last(m.run->GetLoadCases())->CopyToClipboard(); }},
        {"combinations", StaticsFormat::kAllCombinations,
         [](Model& m, const COleDataObject& d) {
             return static_cast<CKombinasjonerKBList*>(m.run->GetCombinations())->Paste(d);
         },
         [](Model& m) { return m.run->GetCombinations()->CopyToClipboard(); }},
        {"combination", StaticsFormat::kOneCombination,
         [](Model& m, const COleDataObject& d) {
             return static_cast<CKombinasjonerKBList*>(m.run->GetCombinations())->Paste(d);
         },
         [](Model& m) { return m.Last(m.run->GetCombinations())->CopyToClipboard(); }},
    };
    return commands;
}

// The bytes on the clipboard under the format.
void Offer(StaticsFormat format, const BYTE* data, std::size_t size)
{
    CSharedFile file;
    if (size)
        file.Write(data, static_cast<UINT>(size));
    auto* source = new COleDataSource;
    source->CacheGlobalData(static_cast<CLIPFORMAT>(StaticsClipboardFormat(format)), file.Detach());
    source->SetClipboard();
}

bool PasteFromClipboard(const Command& command, Model& model)
{
    COleDataObject data;
    return data.AttachClipboard() && command.paste(model, data);
}

Bytes ClipboardBytes(StaticsFormat format)
{
    COleDataObject data;
    data.AttachClipboard();
    const std::unique_ptr<CFile> file(data.GetFileData(static_cast<CLIPFORMAT>(StaticsClipboardFormat(format))));
    Bytes bytes(file ? static_cast<std::size_t>(file->GetLength()) : 0);
    if (!bytes.empty())
        file->Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void WriteSeed(const char* folder, const std::string& name, std::size_t command, COleDataSource* source)
{
    if (!source)
        return;
    source->SetClipboard();
    Bytes bytes = ClipboardBytes(Commands()[command].format);
    bytes.insert(bytes.begin(), static_cast<BYTE>(command));
    const std::string path = std::string(folder) + "/" + name;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

// What each copy command writes of the model; for one load case also an
// ordinary one besides the self-weight case.
void WriteSeeds(const char* folder)
{
    const std::vector<Command>& commands = Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        Model model;
        WriteSeed(folder, commands[i].name, i, commands[i].copy(model));
        if (commands[i].format == StaticsFormat::kOneLoadCase)
            WriteSeed(folder, std::string(commands[i].name) + "-ordinary", i,
                      model.run->GetLoadCases()->GetAt(1)->CopyToClipboard());
    }
}

// Pastes the payload with the command into a model; a pasted model is
// calculated, copied and pasted again into another.
void PasteCalculateAndCopy(const Command& command, const std::uint8_t* payload, std::size_t size)
{
    Model model;
    const std::string before = Describe(model);
    Offer(command.format, payload, size);
    if (!PasteFromClipboard(command, model)) {
        if (Describe(model) != before)
            __builtin_trap(); // a refused paste changed the model
        return;
    }

    // The pasted model is calculated as the command would.
    StaticsFuzzModel::Calculate(model.run);

    // What was pasted copies, and the copy pastes into another model.
    COleDataSource* copy = command.copy(model);
    if (!copy)
        __builtin_trap(); // the pasted records cannot be copied
    copy->SetClipboard();
    Model again;
    if (!PasteFromClipboard(command, again))
        __builtin_trap(); // the program refuses what it copied itself
}

// What an input put on the clipboard and the messages it raised go with
// it: an input that frees less than it allocated is run again and searched
// for leaks, and the next input finds the clipboard and the box responder
// as every input did. An empty data source takes the clipboard, so that the
// source the input put there goes now, not in the next input.
void LeaveNothingBehind()
{
    (new COleDataSource)->SetClipboard();
    g_boxes->Reset();
}

// Runs the command's paste of the payload as an input runs it. On a thread
// of its own, the paste finds what the libraries keep per thread for the
// next walk or reading (the last class each record cast met, the vectors
// the archive and the record tree keep, the large stack) as the first input
// found it, not as the input before left it.
void RunAsInput(const Command& command, const std::uint8_t* payload, std::size_t size)
{
    ForgetCheckedTypes();
    std::thread([&] { PasteCalculateAndCopy(command, payload, size); }).join();
    LeaveNothingBehind();
}

// Every command once with what it copies itself, before the first input:
// what the libraries make on first use (the field tables of the record
// classes, the registered formats, the texts) is then there for the first
// input as for every later one, and the checker's cache no longer sees
// those first uses in the middle of an input.
void RunEveryCommandOnce()
{
    for (const Command& command : Commands()) {
        Bytes payload;
        {
            Model model;
            if (COleDataSource* source = command.copy(model)) {
                source->SetClipboard();
                payload = ClipboardBytes(command.format);
            }
        }
        RunAsInput(command, payload.data(), payload.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterCoreStrings();
    RegisterStaticsStrings();
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CMessageBoxResponder boxes;
    g_boxes = &boxes;
    SetMessageBoxPresenter(&boxes);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    RunEveryCommandOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    RunAsInput(Commands()[data[0] % Commands().size()], data + 1, size - 1);
    return 0;
}
