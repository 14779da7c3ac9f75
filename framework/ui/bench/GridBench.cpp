// The grid over a long list of records: opening it, showing its first
// page, jumping to the last page and back. The grid holds only the rows it
// shows and asks the host for them, so showing a page takes the same time
// from a thousand to a hundred thousand records; "rows" counts the rows the
// host served in each step. Opening also lays out the row headers of every
// row, which grows with the count.
#include "framework/graphics/GraphicsStrings.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/ReportStrings.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/FrameworkUiStrings.h"
#include "platform/app/AppMessageLoop.h"
#include "platform/base/MessageBox.h"
#include "platform/offscreen/OffscreenEnvironment.h"
#include "platform/offscreen/OffscreenScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class CBenchLine : public CQvRecord {
    DECLARE_DYNCREATE(CBenchLine)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override
    {
        CQvRecord::DefineFields(dx);
        DefineIntField(dx, m_count, 0, {.flags = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER, .lower = 0, .upper = 50});
        DefineFloatField(dx, m_length, 1, {.format = "%.2f"});
        DefineStringField(dx, m_name, 2);
        DefineFloatField(dx, m_utilisation, 3, {.flags = QV_FIELD_ABOVE_ONE, .format = "%.2f"});
    }

    int m_count = 0;
    float m_length = 0.0f;
    CString m_name;
    float m_utilisation = 0.0f;
};

IMPLEMENT_DYNCREATE(CBenchLine, CQvRecord)
IMPLEMENT_FIELD_MAP(CBenchLine)

class CBenchRoot : public CQvRecord {
public:
    void Initialize() override
    {
        CQvRecord::Initialize();
        m_lines = new CQvRecordList;
        m_lines->SetOwned(true);
        AddChildList(m_lines);
    }
    CQvRecord* CreateChild(CQvRecordList*, int, int) override { return new CBenchLine; }

    CQvRecordList* m_lines = nullptr;
};

// A host that counts the rows it serves.
class CCountingGrid : public CSpreadControl {
public:
    long m_served = 0;

protected:
    void OnSheetDataFill(long row, long rowsWanted, long* rowsDelivered, short direction, BOOL* atTop,
                         BOOL* atBottom) override
    {
        CSpreadControl::OnSheetDataFill(row, rowsWanted, rowsDelivered, direction, atTop, atBottom);
        m_served += *rowsDelivered;
    }
};

// The records, made once for each count.
class Lines {
public:
    explicit Lines(int count)
    {
        m_root.Initialize();
        for (int i = 0; i < count; ++i) {
            auto* line = new CBenchLine;
            m_root.m_lines->AddTail(line);
            line->m_count = i % 50;
            line->m_length = 1000.0f + static_cast<float>(i);
            line->m_name.Format("Spenn %d", i + 1);
            line->m_utilisation = static_cast<float>(i % 150) / 100.0f;
        }
    }
    CQvRecordList* List() { return m_root.m_lines; }
    int Count() { return m_root.m_lines->GetCount(); }

private:
    CBenchRoot m_root;
};

// A window with a grid of four columns bound to the lines, its first page
// shown.
class GridWindow {
public:
    explicit GridWindow(Lines& lines)
    {
        m_host.CreateEx(0, nullptr, "Linjer", WS_OVERLAPPEDWINDOW, CRect(20, 20, 540, 400), nullptr, 0);
        m_grid = new CCountingGrid;
        m_grid->Create(WS_VISIBLE | WS_BORDER, CRect(0, 0, 500, 340), &m_host, 1);
        m_grid->SetMaxCols(4);
        m_grid->InitColumns(TRUE);
        m_layout.SetSource(lines.List());
        for (int column = 0; column < 4; ++column) {
            m_layout.SetColumn(column, column);
            m_grid->SetColBinding(column + 1, -1, column);
        }
        m_grid->SetSpreadInfo(&m_layout);
        m_grid->SetColCellType(SS_CELL_STATICTEXT, 4, TRUE);
        m_host.ShowWindow(SW_SHOW);
        m_grid->ReloadSheet();
    }
    ~GridWindow()
    {
        // The grid goes with its window.
        m_host.DestroyWindow();
        for (int i = 0; i < 3; ++i)
            PumpOneRoundOfMessages();
    }
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    CCountingGrid& Grid() { return *m_grid; }
    void JumpTo(long row) { m_grid->SetLongProperty(SSP_ACTIVEROW, row); }

private:
    CWnd m_host;
    CCountingGrid* m_grid = nullptr;
    CQvSpreadInfo m_layout;
};

Lines& LinesOf(int count)
{
    static std::unique_ptr<Lines> lines;
    if (!lines || lines->Count() != count)
        lines = std::make_unique<Lines>(count);
    return *lines;
}

void ReportRows(benchmark::State& state, long served)
{
    state.counters["rows"] = benchmark::Counter(static_cast<double>(served) / static_cast<double>(state.iterations()));
}

// The window made, the grid bound and its first page shown.
void BM_GridOpen(benchmark::State& state)
{
    Lines& lines = LinesOf(static_cast<int>(state.range(0)));
    long served = 0;
    for (auto _ : state) {
        auto window = std::make_unique<GridWindow>(lines);
        served += window->Grid().m_served;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    ReportRows(state, served);
}

// The rows in view asked for again and painted.
void BM_GridFirstPage(benchmark::State& state)
{
    GridWindow window(LinesOf(static_cast<int>(state.range(0))));
    const long before = window.Grid().m_served;
    for (auto _ : state) {
        window.Grid().ReloadSheet();
        window.Grid().UpdateWindow();
    }
    ReportRows(state, window.Grid().m_served - before);
}

// From the first page to the last.
void BM_GridJumpToLastPage(benchmark::State& state)
{
    GridWindow window(LinesOf(static_cast<int>(state.range(0))));
    const long last = window.Grid().GetMaxRows();
    long served = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.JumpTo(1);
        window.Grid().UpdateSheet();
        const long before = window.Grid().m_served;
        state.ResumeTiming();
        window.JumpTo(last);
        window.Grid().UpdateWindow();
        served += window.Grid().m_served - before;
    }
    ReportRows(state, served);
}

// To the end and back to the top.
void BM_GridToTheEndAndBack(benchmark::State& state)
{
    GridWindow window(LinesOf(static_cast<int>(state.range(0))));
    const long last = window.Grid().GetMaxRows();
    const long before = window.Grid().m_served;
    for (auto _ : state) {
        window.JumpTo(last);
        window.Grid().UpdateWindow();
        window.JumpTo(1);
        window.Grid().UpdateWindow();
        window.Grid().UpdateSheet(); // the rows are asked for again on the next trip
    }
    ReportRows(state, window.Grid().m_served - before);
}

} // namespace

BENCHMARK(BM_GridOpen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridFirstPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridJumpToLastPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridToTheEndAndBack)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);


// The benchmarks on the offscreen screen; a message box shown on the way
// is answered and makes the run fail.
int main(int argc, char** argv)
{
    RegisterCoreStrings();
    RegisterReportStrings();
    RegisterGraphicsStrings();
    RegisterFrameworkUiStrings();
    COffscreenScreen screen(argc, argv);
    SetMessageBoxPresenter(&OffscreenResponder());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxPresenter(nullptr);
    return OffscreenResponder().Shown().empty() ? 0 : 1;
}
