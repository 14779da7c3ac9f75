// Feeds arbitrary bytes to the document reader: the header, the calculation
// state and the record tree of a small model (nodes, members that point to
// them, records with lists of their own, classes with the hooks of older
// files). Reading must end in the document or in a refusal, never in a
// crash, a hang, a leak or an allocation of a size taken from the bytes. A
// document that was read must write a file that reads back to the same file.
//
// With VKALO_WRITE_SEEDS=<folder> in the environment the target writes its
// seed documents there and ends.
#include "framework/model/CKjoringRecord.h"
#include "framework/app/CVrkDocument.h"
#include "framework/app/CVrkWinApp.h"
#include "platform/base/CArchive.h"
#include "platform/base/CException.h"
#include "platform/base/CMemFile.h"
#include "platform/base/MessageBox.h"
#include "platform/base/ProgramStarter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A node: one of every field type.
class CFuzzNode : public CQvRecord {
    DECLARE_SERIAL(CFuzzNode)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        DefineByteField(dx, m_byte, 0);
        DefineBoolField(dx, m_bool, 1);
        DefineIntField(dx, m_int, 2);
        DefineLongField(dx, m_long, 3);
        DefineFloatField(dx, m_float, 4);
        DefineDoubleField(dx, m_double, 5);
        DefineStringField(dx, m_string, 6, {.flags = QV_FIELD_HAS_DEFAULT, .initial = "node"});
        DefineTimeField(dx, m_time, 7);
        DefinePtrField(dx, m_next, 20);
    }
    BYTE m_byte = 0;
    int m_bool = 0;
    int m_int = 0;
    LONG m_long = 0;
    float m_float = 0;
    double m_double = 0;
    CString m_string;
    CTime m_time;
    CQvRecordPtr m_next;
};
IMPLEMENT_SERIAL(CFuzzNode, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFuzzNode)

// A member between two nodes, with a list of parts of its own. Files before
// 600 hold a spare 16-bit value after the start node; files before 610 have
// the pointer ids of back-references one lower; files before 500 have no
// parts; files newer than 612 written by a newer program are refused.
class CFuzzMember : public CQvRecord {
    DECLARE_SERIAL(CFuzzMember)
    DECLARE_FIELD_MAP()
public:
    ~CFuzzMember() override
    {
        // The parts are a member: they leave the child lists first.
        RemoveChildList(&m_parts);
    }
    void Initialize() override
    {
        CQvRecord::Initialize();
        m_parts.SetOwned(false);
        AddChildList(&m_parts);
    }
    void DefineFields(CQvDataExchange& dx) override
    {
        DefinePtrField(dx, m_start, 0);
        DefinePtrField(dx, m_end, 1);
        DefineFloatField(dx, m_length, 2);
        DefineIntField(dx, m_kind, 18);
    }
    int GetFileFormatFlags(int& flags) override
    {
        const int version = GetFileDataVersion();
        if (version > 612)
            return QvGetApp()->GetProgramVersion() < version ? 0 : CQvRecord::GetFileFormatFlags(flags);
        const int accepted = CQvRecord::GetFileFormatFlags(flags);
        if (version < 600)
            flags |= QV_FILE_FIELD_HOOK;
        if (version < 610)
            flags |= QV_FILE_SHIFT_FIELD_IDS;
        if (version < 500)
            flags |= QV_FILE_ASK_FIELDS;
        return accepted;
    }
    void OnFieldRead(int fieldId, CArchive& ar) override
    {
        if (fieldId == 0) {
            short spare = 0;
            ar >> spare;
        }
    }
    int GetFieldIdShift(int) const override { return 1; }
    bool IsMemberInFile(CObject* member) const override { return member != &m_parts || GetFileDataVersion() >= 500; }

    CQvRecordPtr m_start;
    CQvRecordPtr m_end;
    float m_length = 0;
    int m_kind = 0;
    CQvRecordList m_parts;
};
IMPLEMENT_SERIAL(CFuzzMember, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CFuzzMember)

class CFuzzRun : public CKjoringRecord {
    DECLARE_DYNCREATE(CFuzzRun)
    DECLARE_FIELD_MAP()
public:
    void Initialize() override
    {
        CKjoringRecord::Initialize();
        m_nodes = new CQvRecordList;
        m_nodes->SetOwned(true);
        AddChildList(m_nodes);
        m_members = new CQvRecordList;
        m_members->SetOwned(true);
        AddChildList(m_members);
    }
    void DefineFields(CQvDataExchange& dx) override
    {
        CKjoringRecord::DefineFields(dx);
        DefineIntField(dx, m_count, 40);
    }
    CQvRecord* CreateChild(CQvRecordList* list, int, int) override
    {
        if (list == m_members)
            return new CFuzzMember;
        return new CFuzzNode;
    }
    int m_count = 0;
    CQvRecordList* m_nodes = nullptr;
    CQvRecordList* m_members = nullptr;
};
IMPLEMENT_DYNCREATE(CFuzzRun, CKjoringRecord)
IMPLEMENT_FIELD_MAP(CFuzzRun)

class CFuzzDoc : public CVrkDocument {
public:
    CFuzzDoc()
    {
        auto* run = new CFuzzRun;
        run->SetDocument(this);
        run->Initialize();
        SetRootRecord(run);
    }
    CFuzzRun* Run() { return static_cast<CFuzzRun*>(GetRootRecord()); }
    // What the template does once a document was read.
    void SetCurrentFormat() { SetCurrentVersion(); }
};

class CFuzzApp : public CVrkWinApp {
public:
    CFuzzApp() : CVrkWinApp(3, 1, 4) { SetUserInitials("FUZ"); }
};

CMessageBoxResponder* g_boxes = nullptr;
CProgramStartRecorder* g_starts = nullptr;

Bytes Store(CFuzzDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = &doc;
    doc.Serialize(ar);
    ar.Close();
    return file.Detach();
}

// Reads the bytes into the document as opening does; false when refused.
bool Load(CFuzzDoc& doc, const Bytes& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CQvDocumentOperationScope opening(QV_DOCOP_OPENING);
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &doc;
        doc.Serialize(ar);
    } catch (const CException&) {
        return false;
    }
    doc.GetRunRecord()->ResolveLinks("");
    doc.SetCurrentFormat();
    return true;
}

// The place of the time of the save in a written header.
std::size_t SavedTimeAt(const Bytes& bytes)
{
    std::size_t at = 4;
    const auto skipText = [&] {
        if (at >= bytes.size())
            return;
        std::size_t length = bytes[at];
        at += 1;
        if (length == 0xFF && at + 2 <= bytes.size()) {
            length = bytes[at] | (bytes[at + 1] << 8);
            at += 2;
        }
        at += length;
    };
    skipText();   // title
    at += 12 + 4; // module, design code, language, created
    skipText();   // creator
    return at;
}

void SameFileOrTrap(const Bytes& first, Bytes second)
{
    const std::size_t at = SavedTimeAt(first);
    if (second.size() == first.size() && at + 4 <= first.size())
        std::memcpy(second.data() + at, first.data() + at, 4);
    if (second != first)
        __builtin_trap();
}

// Seeds: an empty document, and a model with shared nodes, a chain of
// pointers, members with parts, in the current and in older versions.
void WriteSeeds(const char* folder)
{
    const auto write = [&](const char* name, const Bytes& bytes) {
        const std::string path = std::string(folder) + "/" + name;
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    };
    {
        CFuzzDoc doc;
        doc.OnNewDocument();
        write("empty", Store(doc));
    }
    CFuzzDoc doc;
    doc.OnNewDocument();
    doc.SetDescription("Rammehjørne");
    CFuzzRun* run = doc.Run();
    std::vector<CFuzzNode*> nodes;
    for (int i = 0; i < 3; ++i) {
        auto* node = static_cast<CFuzzNode*>(run->m_nodes->GetRecordAt(run->m_nodes->AddTail(nullptr)));
        node->PutInt(-i, 2);
        node->PutDouble(1.5 * i, 5);
        node->PutString(i == 1 ? "Søyle" : "Knute", 6);
        if (!nodes.empty())
            nodes.back()->PutRecordPtr(node, 20);
        nodes.push_back(node);
    }
    for (int i = 0; i < 2; ++i) {
        auto* member = static_cast<CFuzzMember*>(run->m_members->GetRecordAt(run->m_members->AddTail(nullptr)));
        member->PutRecordPtr(nodes[i], 0);
        member->PutRecordPtr(nodes[i + 1], 1);
        member->PutFloat(2500.0f, 2);
        auto* part = new CFuzzNode;
        member->m_parts.AddTail(part);
        part->PutRecordPtr(nodes[0], 20);
    }
    run->PutInt(3, 40);
    doc.SetCalcState(0x6);
    Bytes bytes = Store(doc);
    write("model", bytes);
    for (const int version : {0, 499, 599, 609, 650}) {
        const int word = 1234567890 + version;
        std::memcpy(bytes.data(), &word, 4);
        write(("model-" + std::to_string(version)).c_str(), bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/vkalo-fuzz-config", 1);
    static CFuzzApp app;
    static CMessageBoxResponder boxes;
    static CProgramStartRecorder starts;
    g_boxes = &boxes;
    g_starts = &starts;
    SetMessageBoxPresenter(&boxes);
    SetProgramStarter(&starts);
    if (const char* folder = std::getenv("VKALO_WRITE_SEEDS")) {
        WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_boxes->Reset();
    g_starts->Reset();
    const Bytes input(data, data + size);
    CFuzzDoc doc;
    if (!Load(doc, input))
        return 0;
    const Bytes written = Store(doc);
    CFuzzDoc again;
    if (!Load(again, written))
        __builtin_trap(); // the program refuses what it wrote itself
    SameFileOrTrap(written, Store(again));
    return 0;
}
