// Reports of 5, 50 and 500 pages: writing the print file, replaying it page
// by page as printing and the preview do, and showing a page far into the
// report in the preview, page 40 and page 400 (the pages before it are laid
// out once).
//
//   cmake -DVKALO_BUILD_BENCH=ON ... && framework/graphics/vkalo_framework_graphics_bench
#include "framework/graphics/CQvPrinter.h"
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/ReportStrings.h"
#include "framework/model/testmodel/TestModel.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/CPreviewDC.h"
#include "platform/gdi/CPrinterDC.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"
#include "platform/window/CPrintInfo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRowsPerChapter = 100;

// The model a report prints: rows of every kind of number.
struct Model {
    TestModel model;
    CQvSpreadInfo layout;
    CKjoringRecord run;

    Model()
    {
        for (int i = 0; i < kRowsPerChapter; ++i) {
            CTestItem* item = model.AddItem();
            item->m_value = i * 37;
            item->m_length = 1000.0f + static_cast<float>(i) * 12.5f;
            item->m_util = 0.5f + static_cast<float>(i % 60) / 100.0f;
            item->m_amount = i * 0.125;
            CString name;
            name.Format("Snitt %d på søyle", i + 1);
            item->m_name = name;
        }
        model.doc.SetCalcState(0x2); // the results are valid
        layout.SetSource(&model.Items());
        layout.SetColumn(0, kName);
        layout.SetColumn(1, kValue);
        layout.SetColumn(2, kLength);
        layout.SetColumn(3, kUtil);
        layout.SetColumn(4, kAmount);
        run.Initialize();
        run.LoadDefaultPageLayout();
    }
    ~Model() { layout.SetSource(nullptr); }
};

Model& TheModel()
{
    static Model model;
    return model;
}

// A report of chapters, each a heading, a paragraph and the table of the
// model's rows.
std::unique_ptr<CVrkPrintFile> WriteReport(int chapters)
{
    Model& m = TheModel();
    auto file = std::make_unique<CVrkPrintFile>();
    file->SetRunRecord(&m.run);
    file->Open(nullptr, SPOOL_IN_MEMORY | SPOOL_DELETE_WHEN_DONE);
    for (int chapter = 0; chapter < chapters; ++chapter) {
        CString title;
        title.Format("Kapittel %d", chapter + 1);
        file->WriteHeading(title, 0);
        file->NewLines(1);
        file->SelectFont(PF_FIXED_TEXT);
        file->WriteText("Tverrsnittene kontrolleres for moment, skjær og riss.");
        file->NewLines(1);
        const int table = file->AddTable(&m.layout, 0, 1, 0, 0, 0, TABLE_ROW_NUMBERS);
        file->AddTableColumn(table, 0, 0, 0, 0, 0, 0, 0, 0);
        file->AddTableColumn(table, 1, 0, 0, 0, 0, 0, 0, 0);
        file->AddTableColumn(table, 2, 0, 0, 0, 0, 0, 0, 0);
        file->AddTableColumn(table, 3, 0, 0, 0, 0, 0, 0, 0);
        file->AddTableColumn(table, 4, 0, 0, 0, 0, 0, 0, 0);
        file->WriteTables();
    }
    file->WriteEnd();
    return file;
}

// Replays every page on a preview context with the printer's metrics;
// answers the number of pages.
int ReplayAll(CVrkPrintFile& file)
{
    static const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForDefaultPrinter();
    CPreviewDC dc(*printer);
    CPrintInfo info;
    CQvPrinter replay;
    replay.AttachPrintFile(&file);
    replay.BeginPrinting(&dc, &info);
    for (int page = 1; page <= replay.GetLastPage(); ++page) {
        info.m_nCurPage = static_cast<UINT>(page);
        dc.BeginPagePicture();
        const BOOL printed = replay.PrintPage(&dc, &info);
        dc.EndPagePicture();
        if (!printed)
            break;
    }
    return replay.GetLastPage();
}

// A chapter (its heading, a line of text and a table of 100 rows) fills
// some 1.7 pages of A4, which holds about 60 rows. Rounded to the nearest,
// so that ten times the pages is about ten times the chapters at 5 pages too.
int ChaptersFor(int pages)
{
    return (pages * 10 + 8) / 17;
}

void WriteTheReport(benchmark::State& state)
{
    const int chapters = ChaptersFor(static_cast<int>(state.range(0)));
    int pages = 0;
    {
        auto file = WriteReport(chapters);
        pages = ReplayAll(*file);
    }
    for (auto _ : state) {
        auto file = WriteReport(chapters);
        benchmark::DoNotOptimize(file.get());
    }
    state.counters["pages"] = pages;
    state.counters["us/page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(WriteTheReport)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void ReplayTheReport(benchmark::State& state)
{
    auto file = WriteReport(ChaptersFor(static_cast<int>(state.range(0))));
    int pages = 0;
    for (auto _ : state)
        pages = ReplayAll(*file);
    state.counters["pages"] = pages;
    state.counters["us/page"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(ReplayTheReport)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// The preview opens on pages 1 and 2, then the user goes to a page far
// into the report (40 or 400 of 500): it shows that page and the next.
void PreviewPage(benchmark::State& state)
{
    const int far = static_cast<int>(state.range(0));
    auto file = WriteReport(ChaptersFor(500));
    static const std::unique_ptr<CPrinterDC> printer = CPrinterDC::ForDefaultPrinter();
    long laidOut = 0;
    for (auto _ : state) {
        CPreviewDC dc(*printer);
        CPrintInfo info;
        CQvPrinter replay;
        replay.AttachPrintFile(file.get());
        replay.BeginPrinting(&dc, &info);
        for (const int page : {1, 2, far, far + 1}) {
            info.m_nCurPage = static_cast<UINT>(page);
            dc.BeginPagePicture();
            replay.PrintPage(&dc, &info);
            dc.EndPagePicture();
        }
        laidOut = replay.GetPagesLaidOut();
        if (replay.GetRewindCount() != 0 || laidOut != far + 1)
            state.SkipWithError("the pages before the far page were laid out more than once");
    }
    state.counters["pages laid out"] = static_cast<double>(laidOut);
}
BENCHMARK(PreviewPage)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    COffscreenScreen screen(argc, argv);
    SetMessageBoxPresenter(&OffscreenResponder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return OffscreenResponder().Shown().empty() ? 0 : 1;
}
