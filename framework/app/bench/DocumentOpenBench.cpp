// Opening a document of about 0.13, 1.3 and 16 MB (920, 9 200 and 92 000
// nodes) against reading its bytes: what the record tree costs on top of
// the disk, and how that cost grows with the size (an opening's counter
// xRead: how many times the time to read the bytes it takes), and against
// making the same records in memory. The document holds the linked model,
// nodes with a field of every type in a chain and members between them, so
// the file nests its records as deep as the model goes.
//
// The bytes are read as the opening reads them, through one buffer of the
// opening's size (CDocument::kLoadBufferSize) filled again and again: that
// is all the opening asks of the disk, and the buffer stays in the cache at
// every size. A read of the whole file into one block would instead cost
// the memory traffic of a block beyond the cache, which no opening pays.
//
//   cmake -DVKALO_BUILD_BENCH=ON ... && framework/app/vkalo_framework_app_bench
#include "framework/app/testprogram/FileProgram.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/CQvRecordList.h"
#include "platform/app/CDocument.h"
#include "platform/base/CFile.h"
#include "platform/offscreen/OffscreenEnvironment.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <vector>

namespace {

// A program whose documents hold the linked model.
class CLinkedApp : public CVrkWinApp {
public:
    CLinkedApp() : CVrkWinApp(3, 1, 4)
    {
        SetUserInitials("KLNX");
        m_pTemplate = new CQvMultiDocTemplate(3, RUNTIME_CLASS(CLinkedDoc), nullptr, nullptr);
        AddDocTemplate(m_pTemplate);
    }
    CLinkedDoc* NewDocument() { return static_cast<CLinkedDoc*>(m_pTemplate->OpenDocumentFile(nullptr)); }

private:
    CQvMultiDocTemplate* m_pTemplate;
};

CLinkedApp& App()
{
    static CLinkedApp app;
    return app;
}

// The model of that many nodes (9 200 make about 1.3 MB in a file): nodes
// in a chain, each with a text of 40 characters, and a member between each two.
void FillTheModel(CLinkedRun* run, int nodeCount)
{
    std::vector<CLinkedNode*> nodes;
    nodes.reserve(static_cast<std::size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i) {
        CLinkedNode* node = run->AddNode();
        node->m_int = i;
        node->m_double = i * 0.25;
        node->m_float = static_cast<float>(i);
        CString text;
        text.Format("Knutepunkt %06d på søyleaksen, etasje %3d", i, i % 200);
        node->m_string = text;
        nodes.push_back(node);
    }
    for (int i = 0; i + 1 < nodeCount; ++i) {
        nodes[i]->PutRecordPtr(nodes[i + 1], kNodeNext);
        run->AddMember(nodes[i], nodes[i + 1]);
    }
}

// The saved document of that model.
const CString& DocumentPath(int nodeCount)
{
    static std::map<int, CString> paths;
    CString& path = paths[nodeCount];
    if (path.IsEmpty()) {
        CLinkedDoc* doc = App().NewDocument();
        FillTheModel(doc->Run(), nodeCount);
        const CString saved = MakeTemporaryFolder() + "/stor modell.qv3";
        doc->DoSave(saved);
        doc->OnCloseDocument();
        path = saved;
    }
    return path;
}

// Reads the file at path as the opening does, through the buffer (of the
// opening's size); answers the bytes read.
std::size_t ReadThroughTheBuffer(const CString& path, std::vector<char>& buffer)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    std::size_t total = 0;
    while (const UINT got = file.Read(buffer.data(), static_cast<UINT>(buffer.size()))) {
        benchmark::DoNotOptimize(buffer.data());
        total += got;
    }
    return total;
}

// The shortest of a few reads of the file's bytes, in seconds: what
// ReadTheBytes measures, for an opening to be set against.
double SecondsToReadTheBytes(const CString& path)
{
    std::vector<char> buffer(CDocument::kLoadBufferSize);
    double shortest = 0;
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadThroughTheBuffer(path, buffer));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (i == 0 || seconds < shortest)
            shortest = seconds;
    }
    return shortest;
}

// The counter xRead: how many times the time to read the bytes at path each
// of the state's iterations took.
benchmark::Counter TimesTheRead(const CString& path, const benchmark::State& state)
{
    return benchmark::Counter(SecondsToReadTheBytes(path) * static_cast<double>(state.iterations()),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReadTheBytes(benchmark::State& state)
{
    const CString& path = DocumentPath(static_cast<int>(state.range(0)));
    std::vector<char> buffer(CDocument::kLoadBufferSize);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ReadThroughTheBuffer(path, buffer);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(ReadTheBytes)->Arg(920)->Arg(9200)->Arg(92000)->Unit(benchmark::kMillisecond);

void OpenTheDocument(benchmark::State& state)
{
    const CString& path = DocumentPath(static_cast<int>(state.range(0)));
    CFileStatus status;
    CFile::GetStatus(path, status);
    for (auto _ : state) {
        CDocument* doc = App().OpenDocumentFile(path);
        if (!doc) {
            state.SkipWithError("the document did not open");
            break;
        }
        state.PauseTiming();
        doc->OnCloseDocument();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * status.m_size);
    state.counters["MB"] = status.m_size / 1e6;
    state.counters["xRead"] = TimesTheRead(path, state);
}
BENCHMARK(OpenTheDocument)->Arg(920)->Arg(9200)->Arg(92000)->Unit(benchmark::kMillisecond);

// The same records made in memory, with no file, for an opening to be set
// against. MakeTheModel fills an empty document's model through the model's
// own calls, as the saved document was filled. MakeTheRecords only
// constructs its nodes and members, with no field set and no record linked:
// what no reader of these records can go below. Both have the counter xRead
// of the saved document.
void MakeTheModel(benchmark::State& state)
{
    const int nodeCount = static_cast<int>(state.range(0));
    const CString& path = DocumentPath(nodeCount);
    for (auto _ : state) {
        state.PauseTiming();
        CLinkedDoc* doc = App().NewDocument();
        state.ResumeTiming();
        FillTheModel(doc->Run(), nodeCount);
        state.PauseTiming();
        doc->OnCloseDocument();
        state.ResumeTiming();
    }
    state.counters["xRead"] = TimesTheRead(path, state);
}
BENCHMARK(MakeTheModel)->Arg(920)->Arg(9200)->Arg(92000)->Unit(benchmark::kMillisecond);

void MakeTheRecords(benchmark::State& state)
{
    const int nodeCount = static_cast<int>(state.range(0));
    const CString& path = DocumentPath(nodeCount);
    std::vector<CLinkedNode*> nodes(static_cast<std::size_t>(nodeCount));
    std::vector<CLinkedMember*> members(static_cast<std::size_t>(nodeCount));
    for (auto _ : state) {
        for (int i = 0; i < nodeCount; ++i) {
            nodes[i] = new CLinkedNode;
            members[i] = new CLinkedMember;
        }
        benchmark::DoNotOptimize(nodes.data());
        benchmark::DoNotOptimize(members.data());
        state.PauseTiming();
        for (int i = 0; i < nodeCount; ++i) {
            delete nodes[i];
            delete members[i];
        }
        state.ResumeTiming();
    }
    state.counters["xRead"] = TimesTheRead(path, state);
}
BENCHMARK(MakeTheRecords)->Arg(920)->Arg(9200)->Arg(92000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RegisterCoreStrings();
    PrepareOffscreenEnvironment();
    SetMessageBoxPresenter(&OffscreenResponder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    // The saved documents go with their folders.
    RemoveTemporaryFolders();
    return OffscreenResponder().Shown().empty() ? 0 : 1;
}
