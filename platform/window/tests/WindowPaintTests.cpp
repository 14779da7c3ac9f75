// Windows painted through device contexts: views drawing in their mapping
// modes, scroll views drawing scrolled, rubber bands drawn twice, erasing
// with the class background, controls in the colours their dialog gives,
// bitmap resources in bitmaps and image lists, and what the window shows on
// the screen.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CClientDC.h"
#include "platform/window/CControlBar.h"
#include "platform/app/CCreateContext.h"
#include "platform/dialog/CDialog.h"
#include "platform/gdi/CFont.h"
#include "platform/window/CFrameWnd.h"
#include "platform/gdi/CImageList.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/gdi/CPen.h"
#include "platform/window/CScrollView.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/qt/ImageListPeer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"
#include "platform/app/Resources.h"
#include "platform/base/SysColor.h"
#include "platform/testsupport/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QWidget>

#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vkalo::qt;

namespace {

void Process()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// What a window shows on the screen.
QImage Picture(const CWnd* wnd)
{
    return QtWidgetOf(wnd)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 100;
}

// Dark pixels in a box of the picture.
int DarkIn(const QImage& image, const QRect& box)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += Dark(image, x, y) ? 1 : 0;
    return count;
}

std::unique_ptr<CFont> MakeFont(int height, LPCTSTR face)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = 400;
    std::strcpy(lf.lfFaceName, face);
    auto font = std::make_unique<CFont>();
    font->CreateFontIndirect(&lf);
    return font;
}

// A line 25.4 mm long one inch below the top left, and a text half an inch
// below it, in tenths of millimetres.
class CMetricView : public CView {
    DECLARE_DYNCREATE(CMetricView)
public:
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_LOMETRIC);
    }
    void OnDraw(CDC* pDC) override
    {
        ++m_draws;
        pDC->MoveTo(254, -254);
        pDC->LineTo(508, -254);
        std::unique_ptr<CFont> font = MakeFont(-50, "Arial");
        CFont* old = pDC->SelectObject(font.get());
        pDC->TextOut(254, -381, "Bøyle");
        pDC->SelectObject(old);
    }
    int m_draws = 0;
};
IMPLEMENT_DYNCREATE(CMetricView, CView)

// A grid of lines, boxes and text over 1000 by 800 pixels, drawn in the
// mapping mode the test gives (y negative where it points up).
class CPatternView : public CScrollView {
    DECLARE_DYNCREATE(CPatternView)
public:
    static int s_mapMode;
    void OnInitialUpdate() override
    {
        SetScrollSizes(s_mapMode, s_mapMode == MM_TEXT ? CSize(1000, 800) : CSize(MulDiv(1000, 254, 96), MulDiv(800, 254, 96)));
    }
    void OnDraw(CDC* pDC) override
    {
        auto at = [](int x, int y) {
            return s_mapMode == MM_TEXT ? CPoint(x, y) : CPoint(MulDiv(x, 254, 96), -MulDiv(y, 254, 96));
        };
        // Lines across and down only: a slanted line that runs off the
        // device is cut there by the toolkit, which may move its pixels by
        // one where it is cut.
        for (int i = 0; i < 40; ++i) {
            pDC->MoveTo(at(i * 25 + 7, 0));
            pDC->LineTo(at(i * 25 + 7, 800));
            pDC->MoveTo(at(0, i * 20 + 3));
            pDC->LineTo(at(1000, i * 20 + 3));
        }
        CBrush black(RGB(0, 0, 0));
        for (int y = 0; y < 800; y += 90)
            for (int x = (y / 90) % 3 * 20; x < 1000; x += 110) {
                CRect box(at(x, y), at(x + 30, y + 20));
                box.NormalizeRect();
                pDC->FillRect(&box, &black);
                pDC->TextOut(at(x + 35, y).x, at(x + 35, y).y, "æøå");
            }
    }
};
int CPatternView::s_mapMode = MM_TEXT;
IMPLEMENT_DYNCREATE(CPatternView, CScrollView)

CFrameWnd* MakeFrame(CRuntimeClass* viewClass, int width = 300, int height = 200)
{
    auto* frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    if (!frame->Create(nullptr, "Tegning", WS_OVERLAPPEDWINDOW, CRect(20, 20, 20 + width, 20 + height), nullptr,
                       nullptr, 0, &context))
        return nullptr;
    frame->InitialUpdateFrame(nullptr, TRUE);
    Process();
    return frame;
}

} // namespace

TEST(WindowPainting, AViewShowsWhatItDrawsInTenthsOfMillimetres)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CMetricView));
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<CMetricView*>(frame->GetActiveView());
    const QImage picture = Picture(view);
    const int inch = ScreenPixelsPerInch().cx;

    // 254 tenths of a millimetre are an inch of the screen, to the pixel.
    EXPECT_TRUE(Dark(picture, inch + 5, inch));
    EXPECT_TRUE(Dark(picture, 2 * inch - 1, inch));
    EXPECT_FALSE(Dark(picture, 2 * inch + 1, inch));
    EXPECT_FALSE(Dark(picture, inch + 5, inch - 1));
    EXPECT_FALSE(Dark(picture, inch + 5, inch + 1));
    EXPECT_FALSE(Dark(picture, inch - 2, inch));
    // The text hangs below its point, upright: ink in the line below the
    // point, none above it.
    const int top = inch * 3 / 2;
    EXPECT_GT(DarkIn(picture, QRect(inch, top, inch, 20)), 20);
    EXPECT_EQ(DarkIn(picture, QRect(inch, top - 12, inch, 10)), 0);
    // The rest was erased white.
    EXPECT_EQ(QColor(picture.pixel(5, 5)), QColor(Qt::white));

    // Showing the window again paints nothing: its pixels are kept.
    const int draws = view->m_draws;
    EXPECT_EQ(Picture(view), picture);
    EXPECT_EQ(view->m_draws, draws);
    frame->DestroyWindow();
}

TEST(WindowPainting, InvalidatedAreasPaintOnUpdateClippedToThem)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CMetricView));
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<CMetricView*>(frame->GetActiveView());
    Picture(view);
    CRect invalid;
    EXPECT_FALSE(view->GetUpdateRect(&invalid));

    // Blacken the window from outside painting; then repaint a part of it.
    {
        CClientDC dc(view);
        CRect client;
        view->GetClientRect(&client);
        CBrush black(RGB(0, 0, 0));
        dc.FillRect(&client, &black);
    }
    const CRect part(0, 0, 50, 40);
    view->InvalidateRect(&part);
    EXPECT_TRUE(view->GetUpdateRect(&invalid));
    EXPECT_EQ(invalid, part);
    const int draws = view->m_draws;
    view->UpdateWindow();
    EXPECT_EQ(view->m_draws, draws + 1);
    EXPECT_FALSE(view->GetUpdateRect(&invalid));

    CClientDC reader(view);
    EXPECT_EQ(reader.GetPixel(10, 10), RGB(255, 255, 255)); // erased
    EXPECT_EQ(reader.GetPixel(60, 10), RGB(0, 0, 0));       // outside: as it was
    const QImage picture = Picture(view);
    EXPECT_FALSE(Dark(picture, 10, 10));
    EXPECT_TRUE(Dark(picture, 60, 10));

    // A validated area is not painted.
    view->Invalidate();
    view->ValidateRect(nullptr);
    view->UpdateWindow();
    EXPECT_EQ(view->m_draws, draws + 1);
    frame->DestroyWindow();
}

TEST(WindowPainting, AScrolledViewShowsItsContentShifted)
{
    for (int mode : {MM_TEXT, MM_LOMETRIC}) {
        SCOPED_TRACE(mode);
        CPatternView::s_mapMode = mode;
        CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CPatternView), 320, 260);
        ASSERT_NE(frame, nullptr);
        auto* view = static_cast<CPatternView*>(frame->GetActiveView());
        const QImage before = Picture(view);
        ASSERT_GT(before.width(), 150);
        ASSERT_GT(before.height(), 150);

        // Scrolled by 100 pixels across and down: the pixels move, and what
        // is uncovered is painted at the scrolled origin.
        EXPECT_TRUE(view->OnScrollBy(CSize(100, 100)));
        EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(100, 100));
        const QImage after = Picture(view);
        const int w = before.width() - 100, h = before.height() - 100;
        EXPECT_EQ(after.copy(0, 0, w, h), before.copy(100, 100, w, h));

        // All of it painted anew is the same picture.
        view->Invalidate();
        view->UpdateWindow();
        EXPECT_EQ(Picture(view), after);
        frame->DestroyWindow();
    }
    CPatternView::s_mapMode = MM_TEXT;
}

namespace {

// All of 1000 by 500 units in the window: the right half black.
class CFitView : public CScrollView {
    DECLARE_DYNCREATE(CFitView)
public:
    void OnInitialUpdate() override { SetScaleToFitSize(CSize(1000, 500)); }
    void OnDraw(CDC* pDC) override
    {
        CBrush black(RGB(0, 0, 0));
        const CRect half(500, 0, 1000, 500);
        pDC->FillRect(&half, &black);
    }
};
IMPLEMENT_DYNCREATE(CFitView, CScrollView)

} // namespace

TEST(WindowPainting, AViewScaledToFitShowsAllOfItsSize)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CFitView), 300, 220);
    ASSERT_NE(frame, nullptr);
    CView* view = frame->GetActiveView();
    const QImage picture = Picture(view);
    const int w = picture.width(), h = picture.height();
    EXPECT_FALSE(Dark(picture, w / 2 - 2, h / 2));
    EXPECT_TRUE(Dark(picture, w / 2 + 1, h / 2));
    EXPECT_TRUE(Dark(picture, w - 1, h - 1));
    EXPECT_TRUE(Dark(picture, w - 1, 0));
    frame->DestroyWindow();
}

TEST(WindowPainting, RubberBandsDrawnTwiceOnClientContextsLeaveTheWindowAsItWas)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CMetricView));
    ASSERT_NE(frame, nullptr);
    CView* view = frame->GetActiveView();
    const QImage original = Picture(view);

    auto xorLine = [&] {
        CClientDC dc(view);
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 0);
        dc.LineTo(200, 120); // across the line and the text
        dc.SelectObject(old);
    };
    auto rubberRectangle = [&] {
        // Default black pen and white brush: the outline inverts, the fill
        // leaves the picture as it is.
        CDC* dc = view->GetDC();
        dc->SetROP2(R2_NOTXORPEN);
        dc->Rectangle(80, 80, 190, 150);
        EXPECT_EQ(view->ReleaseDC(dc), 1);
    };
    xorLine();
    const QImage once = Picture(view);
    EXPECT_NE(once, original);
    EXPECT_NE(QColor(once.pixel(50, 30)), QColor(Qt::white));
    xorLine();
    EXPECT_EQ(Picture(view), original);

    rubberRectangle();
    const QImage band = Picture(view);
    EXPECT_TRUE(Dark(band, 80, 100));
    EXPECT_EQ(QColor(band.pixel(130, 140)), QColor(original.pixel(130, 140)));
    rubberRectangle();
    EXPECT_EQ(Picture(view), original);

    CDC other;
    EXPECT_EQ(view->ReleaseDC(&other), 0); // not one of the window's
    frame->DestroyWindow();
}

namespace {

// A window that erases its own background, and one that leaves it to be
// painted (answers 0).
class CEraseProbe : public CWnd {
public:
    bool m_eraseOwn = true;
    std::vector<std::string> m_log;
    BOOL m_fErase = -1;

protected:
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        m_log.push_back("erase");
        if (!m_eraseOwn)
            return FALSE;
        CRect box;
        pDC->GetClipBox(&box);
        pDC->FillSolidRect(&box, RGB(0, 0, 255));
        return TRUE;
    }
    void OnPaint()
    {
        CPaintDC dc(this);
        m_log.push_back("paint");
        m_fErase = dc.m_ps.fErase;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEraseProbe, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A bar that draws a scale in its DoPaint.
class CScaleBar : public CControlBar {
public:
    void DoPaint(CDC* pDC) override
    {
        ++m_paints;
        pDC->MoveTo(0, 5);
        pDC->LineTo(100, 5);
    }
    int m_paints = 0;
};

} // namespace

TEST(WindowPainting, BackgroundsAreErasedBeforePaintingWhenAskedFor)
{
    CEraseProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, "AfxWnd", "Probe", WS_POPUP, CRect(0, 0, 120, 80), nullptr, 0));
    probe.ShowWindow(SW_SHOWNA);
    probe.UpdateWindow();
    Process();
    EXPECT_EQ(probe.m_log, (std::vector<std::string>{"erase", "paint"}));
    EXPECT_FALSE(probe.m_fErase); // erased by the window
    EXPECT_EQ(QColor(Picture(&probe).pixel(60, 40)), QColor(0, 0, 255));

    // Invalidated without erasing: painted only.
    probe.m_log.clear();
    probe.InvalidateRect(nullptr, FALSE);
    probe.UpdateWindow();
    EXPECT_EQ(probe.m_log, (std::vector<std::string>{"paint"}));

    // A window that leaves erasing undone learns so from fErase.
    probe.m_log.clear();
    probe.m_eraseOwn = false;
    probe.Invalidate();
    probe.UpdateWindow();
    EXPECT_EQ(probe.m_log, (std::vector<std::string>{"erase", "paint"}));
    EXPECT_TRUE(probe.m_fErase);

    // The default erases with the class background: the window colour of a
    // plain window, the button face of a control bar; the default paint
    // leaves the window valid.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, "AfxWnd", "", WS_POPUP, CRect(0, 0, 40, 30), nullptr, 0));
    {
        CClientDC dc(&plain);
        dc.FillSolidRect(0, 0, 40, 30, RGB(0, 0, 0));
    }
    plain.ShowWindow(SW_SHOWNA);
    plain.Invalidate();
    plain.UpdateWindow();
    CRect invalid;
    EXPECT_FALSE(plain.GetUpdateRect(&invalid));
    EXPECT_EQ(CClientDC(&plain).GetPixel(20, 15), GetSysColor(COLOR_WINDOW));
    plain.DestroyWindow();
    probe.DestroyWindow();
}

TEST(WindowPainting, ControlBarsPaintTheirContentsOnTheFaceOfBars)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CMetricView));
    ASSERT_NE(frame, nullptr);
    auto* bar = new CScaleBar;
    bar->m_bAutoDelete = TRUE;
    ASSERT_TRUE(bar->CreateEx(0, "AfxControlBar", "Skala", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 12), frame, 0x1234));
    const QImage picture = Picture(bar);
    EXPECT_GE(bar->m_paints, 1);
    EXPECT_TRUE(Dark(picture, 50, 5));
    // On the face of the screen's bars and dialogs.
    EXPECT_EQ(QColor(picture.pixel(50, 9)), QApplication::palette().color(QPalette::Window));
    frame->DestroyWindow();
}

TEST(WindowPainting, ContextsOfAWindowThatIsGoneDrawNothing)
{
    auto* wnd = new CWnd;
    ASSERT_TRUE(wnd->CreateEx(0, "AfxWnd", "", WS_POPUP, CRect(0, 0, 40, 30), nullptr, 0));
    auto dc = std::make_unique<CClientDC>(wnd);
    dc->FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0));
    EXPECT_EQ(dc->GetPixel(5, 5), RGB(0, 0, 0));
    wnd->DestroyWindow();
    delete wnd;
    Process();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dc->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0));
    EXPECT_EQ(dc->GetPixel(5, 5), CLR_INVALID);
    dc.reset();
}

// A frame with a view that draws a small figure, saved as a picture to look
// at: a beam on two supports with its span, and a text with æ ø å.
namespace {

class CBeamView : public CView {
    DECLARE_DYNCREATE(CBeamView)
public:
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        CView::OnPrepareDC(pDC, pInfo);
        pDC->SetMapMode(MM_LOMETRIC);
    }
    void OnDraw(CDC* pDC) override
    {
        CBrush grey(RGB(190, 190, 190));
        CPen outline(PS_SOLID, 5, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&outline);
        CBrush* oldBrush = pDC->SelectObject(&grey);
        pDC->Rectangle(100, -250, 700, -300); // the beam
        const POINT left[] = {{150, -300}, {110, -370}, {190, -370}};
        const POINT right[] = {{650, -300}, {610, -370}, {690, -370}};
        pDC->Polygon(left, 3);
        pDC->Polygon(right, 3);
        CPen thin(PS_SOLID, 1, RGB(0, 0, 160));
        pDC->SelectObject(&thin);
        pDC->MoveTo(150, -420);
        pDC->LineTo(650, -420);
        pDC->MoveTo(150, -400);
        pDC->LineTo(150, -440);
        pDC->MoveTo(650, -400);
        pDC->LineTo(650, -440);
        std::unique_ptr<CFont> font = MakeFont(-45, "Arial");
        CFont* oldFont = pDC->SelectObject(font.get());
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextAlign(TA_CENTER | TA_BOTTOM);
        pDC->TextOut(400, -425, "L = 5,00 m");
        pDC->SetTextAlign(TA_LEFT | TA_TOP);
        pDC->TextOut(100, -100, "Bjelke på to opplegg: bøyle, Æ Ø Å");
        pDC->SelectObject(oldFont);
        pDC->SelectObject(oldBrush);
        pDC->SelectObject(oldPen);
    }
};
IMPLEMENT_DYNCREATE(CBeamView, CView)

} // namespace

TEST(WindowPainting, AFrameWithAFigureIsSavedAsAPicture)
{
    CFrameWnd* frame = MakeFrame(RUNTIME_CLASS(CBeamView), 360, 240);
    ASSERT_NE(frame, nullptr);
    const QImage picture = QtOuterWidgetOf(frame->m_hWnd)->grab().toImage();
    const CString path = TestOutputFolder() + "/window-figure.png";
    ASSERT_TRUE(picture.save(ToQString(path), "PNG"));
    // The beam is grey with a black outline where it should be.
    const QImage view = Picture(frame->GetActiveView());
    const int inch = ScreenPixelsPerInch().cx;
    EXPECT_EQ(QColor(view.pixel(400 * inch / 254, 275 * inch / 254)), QColor(190, 190, 190));
    frame->DestroyWindow();
}

namespace {

constexpr UINT IDD_COLOURS = 230;
constexpr int IDC_NOTE = 100;
constexpr int IDC_VALUE = 101;
constexpr int IDC_RESULT = 102;
constexpr int IDC_OPTION = 103;

const DialogItemTemplate kColourItems[] = {
    {"Static", "Merknad", IDC_NOTE, WS_VISIBLE | SS_LEFT, 7, 7, 80, 10},
    {"Edit", "12,5", IDC_VALUE, WS_VISIBLE | WS_BORDER, 7, 20, 60, 12},
    {"Edit", "3,14", IDC_RESULT, WS_VISIBLE | WS_BORDER | ES_READONLY, 7, 36, 60, 12},
    {"Button", "Valg", IDC_OPTION, WS_VISIBLE | BS_AUTOCHECKBOX, 7, 52, 60, 10},
    {"Button", "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON, 7, 66, 50, 14},
};

const DialogTemplate kColourDialog{WS_POPUP | WS_CAPTION, 0, 0, 120, 90, "Farger", "MS Sans Serif", 8,
                                   kColourItems, std::size(kColourItems)};

// Paints the note blue on red, the read-only result on yellow and itself on
// green; leaves the rest to the system.
class CColourDialog : public CDialog {
public:
    std::set<std::pair<int, UINT>> m_asked;
    CBrush m_red{RGB(255, 0, 0)};
    CBrush m_yellow{RGB(255, 255, 0)};
    CBrush m_green{RGB(0, 128, 0)};

protected:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        const HBRUSH system = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        m_asked.insert({pWnd->GetDlgCtrlID(), nCtlColor});
        if (pWnd->GetDlgCtrlID() == IDC_NOTE) {
            pDC->SetTextColor(RGB(0, 0, 255));
            pDC->SetBkMode(TRANSPARENT);
            return m_red;
        }
        if (pWnd->GetDlgCtrlID() == IDC_RESULT)
            return m_yellow;
        if (nCtlColor == CTLCOLOR_DLG)
            return m_green;
        return system;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

} // namespace

TEST(WindowPainting, DialogsGiveTheirControlsColours)
{
    RegisterDialogResource(IDD_COLOURS, kColourDialog);
    CColourDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_COLOURS, nullptr));
    dialog.ShowWindow(SW_SHOW);
    Process();
    const QImage note = QtWidgetOf(dialog.GetDlgItem(IDC_NOTE))->grab().toImage();
    const QImage value = QtWidgetOf(dialog.GetDlgItem(IDC_VALUE))->grab().toImage();
    QtWidgetOf(dialog.GetDlgItem(IDC_RESULT))->grab();
    QtWidgetOf(dialog.GetDlgItem(IDC_OPTION))->grab();
    QtWidgetOf(dialog.GetDlgItem(IDOK))->grab();

    // Each control asked as its kind does.
    const std::set<std::pair<int, UINT>> kinds = {{0, CTLCOLOR_DLG},         {IDC_NOTE, CTLCOLOR_STATIC},
                                                  {IDC_VALUE, CTLCOLOR_EDIT},   {IDC_RESULT, CTLCOLOR_STATIC},
                                                  {IDC_OPTION, CTLCOLOR_STATIC}, {IDOK, CTLCOLOR_BTN}};
    EXPECT_EQ(dialog.m_asked, kinds);

    // The note: blue text on the red brush.
    EXPECT_EQ(QColor(note.pixel(note.width() - 2, 1)), QColor(255, 0, 0));
    int blue = 0;
    for (int y = 0; y < note.height(); ++y)
        for (int x = 0; x < note.width(); ++x)
            blue += QColor(note.pixel(x, y)).blue() > 200 && QColor(note.pixel(x, y)).red() < 100 ? 1 : 0;
    EXPECT_GT(blue, 5);
    // The read-only result on yellow; the plain edit as the system draws it.
    const QWidget* result = QtWidgetOf(dialog.GetDlgItem(IDC_RESULT));
    EXPECT_EQ(result->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_NE(QColor(value.pixel(value.width() - 4, value.height() / 2)), QColor(255, 255, 0));
    EXPECT_EQ(QtWidgetOf(dialog.GetDlgItem(IDC_VALUE))->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    // The dialog itself is erased with the brush it answers for itself.
    EXPECT_EQ(QColor(Picture(&dialog).pixel(2, 2)), QColor(0, 128, 0));
    dialog.DestroyWindow();
}

namespace {

constexpr UINT IDB_MARKS = 240;
constexpr UINT IDB_DAMAGED = 241;

// Three marks of 16 by 16 pixels on magenta, as a BMP file.
const QByteArray& MarkImages()
{
    static const QByteArray bytes = [] {
        QImage strip(48, 16, QImage::Format_RGB32);
        strip.fill(QColor(255, 0, 255));
        const QColor colours[] = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200)};
        for (int i = 0; i < 3; ++i)
            for (int y = 4; y < 12; ++y)
                for (int x = 4; x < 12; ++x)
                    strip.setPixelColor(16 * i + x, y, colours[i]);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        strip.save(&buffer, "BMP");
        return data;
    }();
    return bytes;
}

} // namespace

TEST(WindowPainting, BitmapResourcesLoadIntoBitmapsAndImageLists)
{
    RegisterBitmapResource(IDB_MARKS, reinterpret_cast<const unsigned char*>(MarkImages().constData()),
                           static_cast<std::size_t>(MarkImages().size()));
    static const unsigned char damaged[] = {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0};
    RegisterBitmapResource(IDB_DAMAGED, damaged, sizeof damaged);

    CBitmap marks;
    ASSERT_TRUE(marks.LoadBitmap(IDB_MARKS));
    EXPECT_EQ(marks.GetSize(), CSize(48, 16));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&marks);
    EXPECT_EQ(memory.GetPixel(20, 8), RGB(0, 160, 0));
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(255, 0, 255));
    memory.SelectObject(old);

    CBitmap byName;
    EXPECT_TRUE(byName.LoadBitmap("#240"));
    EXPECT_EQ(byName.GetSize(), CSize(48, 16));
    for (LPCTSTR name : {"MARKS", "#", "#240x", "#99999"}) {
        CBitmap none;
        EXPECT_FALSE(none.LoadBitmap(name)) << name;
    }
    CBitmap none;
    EXPECT_FALSE(none.LoadBitmap(IDB_DAMAGED));
    EXPECT_FALSE(none.LoadBitmap(999));

    // Into an image list: magenta is transparent.
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_EQ(images.Add(&marks, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 3);
    const QImage second = ImageListPixmap(images, 1).toImage();
    EXPECT_EQ(second.pixelColor(8, 8), QColor(0, 160, 0));
    EXPECT_EQ(second.pixelColor(1, 1).alpha(), 0);

    // With a mask bitmap: its white pixels are transparent.
    std::vector<DWORD> maskBits(48 * 16, 0x000000);
    maskBits[0] = 0xFFFFFF;
    CBitmap mask;
    ASSERT_TRUE(mask.CreateBitmap(48, 16, 1, 32, maskBits.data()));
    EXPECT_EQ(images.Add(&marks, &mask), 3);
    EXPECT_EQ(images.GetImageCount(), 6);
    const QImage fourth = ImageListPixmap(images, 3).toImage();
    EXPECT_EQ(fourth.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(fourth.pixelColor(1, 1), QColor(255, 0, 255));
    EXPECT_EQ(images.Add(nullptr, RGB(255, 0, 255)), -1);
}
