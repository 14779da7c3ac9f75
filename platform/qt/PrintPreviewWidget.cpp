// The widget of the print preview window: a row of buttons (print, next
// and previous page, one or two pages, zoom in and out, close), the page
// label, and the pages as the paper they are printed on, drawn from the
// pictures the preview context kept.
#include "platform/gdi/CPreviewDC.h"
#include "platform/qt/PreviewPictures.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/window/CPreviewWnd.h"
#include "platform/window/PreviewPeer.h"
#include "platform/window/WindowHandle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace vkalo::qt {
namespace {

constexpr int kMargin = 12; // round the pages, in screen pixels
constexpr int kGap = 16;    // between two pages
// The factor for each zoom level, multiplied with the scale at which the pages just fit; level 0
// is that fit itself. If ZOOM_LEVELS grows, factors must be added here, since missing ones would
// be zero and shrink the pages to nothing.
constexpr double kZoomFactors[CPreviewWnd::ZOOM_LEVELS] = {1.0, 2.0, 4.0};

// Finds the preview window behind a handle, or null when the window is gone or is of another
// class. The widgets keep only the handle and ask again at each use, because the window may be
// destroyed before they are.
CPreviewWnd* PreviewOf(HWND hWnd)
{
    return IsLiveWindow(hWnd) ? dynamic_cast<CPreviewWnd*>(hWnd->wnd) : nullptr;
}

// The pages shown now.
class PreviewCanvas : public QWidget {
public:
    PreviewCanvas(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd) {}

    // Screen pixels per unit of the paper size. LayOutCanvas sets it together with the size of the
    // canvas, and painting relies on the two belonging together.
    double m_scale = 0.1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        CPreviewWnd* preview = PreviewOf(m_hWnd);
        if (!preview || !preview->GetPreviewDC())
            return;
        const CSize paper = preview->GetPaperSize();
        const CRect printable = preview->GetPrintableArea();
        const auto& pages = preview->GetPreviewDC()->GetPictures().pages;
        const double paperWidth = paper.cx * m_scale;
        for (int i = 0; i < preview->GetPagesShown(); ++i) {
            // The index of the page's picture in the list of the preview context. A page without a
            // picture, such as the place after the last page when two are shown, gives an index
            // outside the list and is left out.
            const int picture = preview->PagePicture(preview->GetCurrentPage() + static_cast<UINT>(i));
            if (picture < 0 || picture >= static_cast<int>(pages.size()))
                continue;
            // With a scale of 0.1 and a paper 2100 units wide, a sheet is 210 pixels wide; the
            // first starts at 12 and the second at 12 + 210 + 16 = 238.
            const QRectF sheet(kMargin + i * (paperWidth + kGap), kMargin, paperWidth, paper.cy * m_scale);
            painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            painter.setPen(Qt::black);
            painter.drawRect(sheet);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            // The origin moves to the corner of the printable area while the units are still
            // pixels, hence the products with the scale. After the scaling below, clip and picture
            // are given in units of the paper. Save and restore keep this from adding up over the
            // pages.
            painter.translate(sheet.left() + printable.left * m_scale, sheet.top() + printable.top * m_scale);
            painter.scale(m_scale, m_scale);
            painter.setClipRect(QRect(0, 0, printable.Width(), printable.Height()));
            painter.drawPicture(0, 0, *pages[static_cast<std::size_t>(picture)]);
            painter.restore();
        }
    }

private:
    HWND m_hWnd;
};

// The scroll area of the pages: a new size lays the pages out again.
class PreviewScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    std::function<void()> m_resized;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class goes first, so that the viewport has its new size when the callback
        // measures it.
        QScrollArea::resizeEvent(event);
        if (m_resized)
            m_resized();
    }
};

// Buttons call the CPreviewWnd, which holds page, zoom and number of pages. The widget keeps no
// copy of them: Update reads them back, through PeerPreviewChanged, and sets the buttons, label
// and canvas from them.
class PrintPreviewWidget : public QWidget {
public:
    PrintPreviewWidget(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* bar = new QWidget(this);
        auto* buttons = new QHBoxLayout(bar);
        buttons->setContentsMargins(4, 4, 4, 4);
        m_print = AddButton(buttons, "&Skriv ut...", [](CPreviewWnd& p) { p.Print(); });
        m_next = AddButton(buttons, "&Neste side", [](CPreviewWnd& p) { p.NextPage(); });
        m_previous = AddButton(buttons, "&Forrige side", [](CPreviewWnd& p) { p.PrevPage(); });
        m_pages = AddButton(buttons, "&To sider",
                            [](CPreviewWnd& p) { p.SetPagesShown(p.GetPagesShown() == 1 ? 2 : 1); });
        m_zoomIn = AddButton(buttons, "Zoom &inn", [](CPreviewWnd& p) { p.ZoomIn(); });
        m_zoomOut = AddButton(buttons, "Zoom &ut", [](CPreviewWnd& p) { p.ZoomOut(); });
        AddButton(buttons, "&Lukk", [](CPreviewWnd& p) { p.Close(); });
        m_label = new QLabel(bar);
        buttons->addSpacing(12);
        buttons->addWidget(m_label);
        buttons->addStretch(1);
        layout->addWidget(bar);
        m_scroll = new PreviewScroll(this);
        m_scroll->m_resized = [this] { LayOutCanvas(); };
        m_scroll->setBackgroundRole(QPalette::Dark);
        m_canvas = new PreviewCanvas(hWnd, m_scroll);
        m_scroll->setWidget(m_canvas);
        m_scroll->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_scroll, 1);
    }

    void Update()
    {
        CPreviewWnd* preview = PreviewOf(m_hWnd);
        if (!preview)
            return;
        const UINT page = preview->GetCurrentPage();
        // The pages shown are laid out before they are painted.
        for (int i = 0; i < preview->GetPagesShown(); ++i)
            preview->PagePicture(page + static_cast<UINT>(i));
        m_label->setText(ToQString(preview->GetPageText()));
        // Asks for the page after the last one shown: with pages 3 and 4 in view, page 5 must
        // exist.
        m_next->setEnabled(preview->HasPage(page + static_cast<UINT>(preview->GetPagesShown())));
        m_previous->setEnabled(page > 1);
        m_pages->setText(preview->GetPagesShown() == 1 ? QStringLiteral("&To sider") : QStringLiteral("&En side"));
        m_zoomIn->setEnabled(preview->GetZoom() < CPreviewWnd::ZOOM_LEVELS - 1);
        m_zoomOut->setEnabled(preview->GetZoom() > 0);
        LayOutCanvas();
    }

private:
    // The window is looked up when the button is clicked, not when it is made, so a click after
    // the window is gone does nothing. The action is copied into the connection.
    template <class Action>
    QPushButton* AddButton(QHBoxLayout* row, const char* text, Action action)
    {
        auto* button = new QPushButton(ToQString(text), this);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (CPreviewWnd* preview = PreviewOf(m_hWnd))
                action(*preview);
        });
        return button;
    }

    void LayOutCanvas()
    {
        CPreviewWnd* preview = PreviewOf(m_hWnd);
        if (!preview)
            return;
        const CSize paper = preview->GetPaperSize();
        const int pages = preview->GetPagesShown();
        if (paper.cx <= 0 || paper.cy <= 0)
            return;
        const QSize room = m_scroll->viewport()->size();
        // The largest scale at which the pages fit side by side. For a room 824 pixels wide and
        // two pages of 2000 units it is (824 - 24 - 16) / 4000 = 0.196. The smaller of this and
        // the scale for the height is used.
        const double across = (room.width() - 2.0 * kMargin - (pages - 1) * kGap) / (static_cast<double>(paper.cx) * pages);
        const double down = (room.height() - 2.0 * kMargin) / static_cast<double>(paper.cy);
        // A window smaller than its margins would give a zero or negative scale; the lower limit
        // keeps it positive.
        const double fit = std::max(0.01, std::min(across, down));
        m_canvas->m_scale = fit * kZoomFactors[std::clamp(preview->GetZoom(), 0, CPreviewWnd::ZOOM_LEVELS - 1)];
        const int width = static_cast<int>(2 * kMargin + pages * paper.cx * m_canvas->m_scale + (pages - 1) * kGap);
        const int height = static_cast<int>(2 * kMargin + paper.cy * m_canvas->m_scale);
        // The canvas is never smaller than the viewport, so its grey fills the whole view, and it
        // grows past it when the zoomed pages need scrolling.
        m_canvas->resize(std::max(width, room.width()), std::max(height, room.height()));
        m_canvas->update();
    }

    HWND m_hWnd;
    QPushButton* m_print = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_pages = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QLabel* m_label = nullptr;
    PreviewScroll* m_scroll = nullptr;
    PreviewCanvas* m_canvas = nullptr;
};

QWidget* CreatePrintPreviewWidget(HWND hWnd, QWidget* parent)
{
    return new PrintPreviewWidget(hWnd, parent);
}

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

WidgetFactory PrintPreviewWidgetFactory()
{
    return &vkalo::qt::CreatePrintPreviewWidget;
}

// Called with a handle that may have no preview widget; the cast then gives null and nothing
// happens.
void PeerPreviewChanged(HWND preview)
{
    if (auto* widget = dynamic_cast<vkalo::qt::PrintPreviewWidget*>(vkalo::qt::QtWidgetOf(preview)))
        widget->Update();
}

} // namespace vkalo::peer
