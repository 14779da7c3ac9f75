// One repaint of a draw view and one hit test, on figures of 1000 and of
// 10 000 pieces: the view paints through its off-screen bitmap and copies
// it to the window; a hit test asks every piece for its rectangle.
//
//   cmake -DVKALO_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release ... &&
//   framework/ui/vkalo_framework_ui_bench --benchmark_filter='Repaint|PaintOffScreen|HitTest'
//
// The program's main, on the offscreen screen, is the grid benchmark's.
#include "framework/graphics/CQvDrawObject.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/graphics/CQvFigureObject.h"
#include "framework/model/CQvDrawing.h"
#include "framework/ui/CQvDrawView.h"
#include "platform/app/CCreateContext.h"
#include "platform/base/StandardIds.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CFrameWnd.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// The world of the figure, and how many of its units make a logical unit
// (0.1 mm): the whole world shows in the window.
constexpr float kWorld = 10000.0f;
constexpr float kScale = 12.0f;

// A box of the grid of boxes, with a diagonal.
class CBoxPiece : public CQvDrawObject {
public:
    CBoxPiece(float x, float y, float size)
        : CQvDrawObject(QV_PIECE_SELECTABLE | QV_PIECE_MOVABLE | QV_PIECE_HANDLES, 0), m_x(x), m_y(y), m_size(size)
    {
    }
    void OnDraw(CQvDrawing* surface) override
    {
        surface->Rectangle(m_x, m_y + m_size, m_x + m_size, m_y);
        surface->MoveTo(m_x, m_y);
        surface->LineTo(m_x + m_size, m_y + m_size);
    }

private:
    float m_x;
    float m_y;
    float m_size;
};

// A frame with a draw view showing one figure of count boxes in a square
// grid, painted once so that every box knows its place.
struct Window {
    explicit Window(int count)
    {
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CQvDrawView);
        frame = new CFrameWnd;
        frame->Create(nullptr, "Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 800), nullptr, nullptr, 0, &context);
        view = DynamicDowncast<CQvDrawView>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
        auto* figure = new CQvFigure;
        figure->SetSize(CQvSize(kWorld, kWorld));
        figure->SetModelExtent(CQvSize(kWorld, kWorld));
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        const float pitch = kWorld / side;
        for (int i = 0; i < count; ++i) {
            auto* part = new CQvFigureObject;
            part->AddPiece(new CBoxPiece((i % side) * pitch, (i / side) * pitch, pitch * 0.8f));
            figure->AddPart(part);
        }
        view->AddFigure(figure);
        frame->ShowWindow(SW_SHOW);
        view->SetScale(kWorld, kWorld, kScale, MM_LOMETRIC);
        Repaint();
        last = figure->GetPart(count - 1)->GetPiece(0);
        figure->SelectPiece(figure->GetPart(0)->GetPiece(0), FALSE, FALSE);
    }
    ~Window() { frame->DestroyWindow(); }

    void Repaint()
    {
        view->Invalidate(FALSE);
        view->UpdateWindow();
    }

    CFrameWnd* frame = nullptr;
    CQvDrawView* view = nullptr;
    CQvDrawObject* last = nullptr;
};

void Repaint(benchmark::State& state)
{
    Window window(static_cast<int>(state.range(0)));
    for (auto _ : state)
        window.Repaint();
    state.counters["pieces"] = static_cast<double>(state.range(0));
}
BENCHMARK(Repaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The figures painted into an off-screen bitmap of the window's size,
// without the copy to the window.
void PaintOffScreen(benchmark::State& state)
{
    Window window(static_cast<int>(state.range(0)));
    CRect client;
    window.view->GetClientRect(&client);
    CClientDC screen(window.view);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    for (auto _ : state)
        window.view->PaintFigures(&memory, client);
    memory.SelectObject(old);
}
BENCHMARK(PaintOffScreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A hit on the last box (every box is asked) and a miss.
void HitTest(benchmark::State& state)
{
    Window window(static_cast<int>(state.range(0)));
    const CPoint onLast = window.last->GetClientRect().CenterPoint();
    for (auto _ : state) {
        benchmark::DoNotOptimize(window.view->FindPieceAt(onLast));
        benchmark::DoNotOptimize(window.view->FindPieceAt(CPoint(-5, -5)));
    }
    if (window.view->FindPieceAt(onLast) != window.last)
        state.SkipWithError("the hit test found another box");
}
BENCHMARK(HitTest)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
