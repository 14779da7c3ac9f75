// Picture statics: a bitmap or icon static of a dialog template shows the
// resource its text names and takes the picture's size (unless its style
// keeps the size it has); a bitmap set on it takes the resource's place.
#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/dialog/CDialog.h"
#include "platform/dialog/CStatic.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CBitmap.h"
#include "platform/qt/ControlSupport.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/window/WinStyles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <iterator>

using namespace vkalo::qt;

namespace {

constexpr UINT IDD_PICTURES = 230;
constexpr UINT IDB_PICTURE = 231;
constexpr UINT IDI_PICTURE = 232;
constexpr int IDC_BITMAP = 1100;
constexpr int IDC_ICON = 1101;
constexpr int IDC_CENTRED = 1102;
constexpr int IDC_MISSING = 1103;
constexpr int IDC_UNNAMED = 1104;
constexpr int IDC_PLAIN_NUMBER = 1105;

constexpr int kPictureWidth = 40;
constexpr int kPictureHeight = 20;

// A blue picture with a red pixel at its top left.
const QByteArray& PictureFile()
{
    // Built on the first call and kept until the program ends, so the pointer each test's fixture
    // registers stays valid after the fixture is gone.
    static const QByteArray bytes = [] {
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 255));
        // The single red pixel fixes the orientation: a picture read upside down or mirrored would
        // carry it to another corner and fail the check at (0, 0).
        image.setPixel(0, 0, qRgb(255, 0, 0));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return data;
    }();
    return bytes;
}

// The icon shape takes this array together with its length, 4, so the two change together.
const float kSquare[] = {8, 8, 40, 40};
const IconShape kIcon[] = {{IconShape::Rectangle, RGB(0, 160, 0), CLR_INVALID, 0.0f, kSquare, 4, 0.0f}};

constexpr DWORD kPicture = WS_VISIBLE;

// "#231" and "231" both name IDB_PICTURE and "#232" names IDI_PICTURE. "#239" has no resource
// registered here, and the null text names nothing at all. Positions and sizes are in dialog
// units, so they become pixels only through MapDialogRect.
const DialogItemTemplate kItems[] = {
    {"Static", "#231", IDC_BITMAP, kPicture | SS_BITMAP, 5, 5, 10, 10},
    {"Static", "#232", IDC_ICON, kPicture | SS_ICON, 5, 40, 21, 20},
    {"Static", "#231", IDC_CENTRED, kPicture | SS_BITMAP | SS_CENTERIMAGE, 80, 5, 60, 30},
    {"Static", "#239", IDC_MISSING, kPicture | SS_BITMAP, 80, 40, 30, 20},
    {"Static", nullptr, IDC_UNNAMED, kPicture | SS_BITMAP, 120, 40, 30, 20},
    {"Static", "231", IDC_PLAIN_NUMBER, kPicture | SS_BITMAP, 40, 40, 10, 10},
};

const DialogTemplate kDialog{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 160, 80, "Bilder", "MS Sans Serif", 8,
                             kItems, std::size(kItems)};

class PictureStatics : public testing::Test {
protected:
    PictureStatics()
    {
        // The template must be registered before Create looks it up by number, and the pictures
        // before the statics that name them are made. Every test runs this again with the same
        // numbers and the same data.
        RegisterBitmapResource(IDB_PICTURE, reinterpret_cast<const unsigned char*>(PictureFile().constData()),
                               static_cast<std::size_t>(PictureFile().size()));
        RegisterIconResource(IDI_PICTURE, kIcon);
        RegisterDialogResource(IDD_PICTURES, kDialog);
        // The ASSERT macros return from the function and so cannot stand in a constructor; a
        // failed Create is recorded here and the test body still runs.
        EXPECT_TRUE(m_dialog.Create(IDD_PICTURES));
        ProcessTestEvents();
    }
    ~PictureStatics() override { m_dialog.DestroyWindow(); }

    QImage Shown(int id)
    {
        // Goes past the dialog classes to the Qt label behind the window handle. The result is a
        // null image both when the control is no label and when the label holds no pixmap.
        auto* label = ControlWidget<QLabel>(m_dialog.GetDlgItem(id)->GetSafeHwnd());
        return label ? label->pixmap().toImage() : QImage();
    }
    CSize SizeOf(int id)
    {
        CRect rect;
        m_dialog.GetDlgItem(id)->GetWindowRect(&rect);
        return rect.Size();
    }
    CSize TemplateSize(int x, int y, int cx, int cy)
    {
        // The item's position goes in with its size, so that the edges are converted from the same
        // numbers as in the template. The arguments must repeat the item's line in kItems.
        CRect rect(x, y, x + cx, y + cy);
        m_dialog.MapDialogRect(&rect);
        return rect.Size();
    }

    CDialog m_dialog;
};

} // namespace

TEST_F(PictureStatics, ABitmapStaticShowsTheBitmapItsTextNamesAtTheBitmapsSize)
{
    // The number works with or without the leading "#", so both items must pass the same checks.
    for (const int id : {IDC_BITMAP, IDC_PLAIN_NUMBER}) {
        SCOPED_TRACE(id);
        const QImage shown = Shown(id);
        ASSERT_EQ(shown.size(), QSize(kPictureWidth, kPictureHeight));
        EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(255, 0, 0));
        // (20, 10) is the middle of the 40 by 20 picture, well away from the red pixel.
        EXPECT_EQ(QColor(shown.pixel(20, 10)), QColor(0, 128, 255));
        EXPECT_EQ(SizeOf(id), CSize(kPictureWidth, kPictureHeight));
    }
    // The text is still the window's text.
    CString text;
    m_dialog.GetDlgItem(IDC_BITMAP)->GetWindowText(text);
    EXPECT_EQ(text, "#231");
}

TEST_F(PictureStatics, AnIconStaticShowsTheIconAtTheDesktopsIconSize)
{
    const QImage shown = Shown(IDC_ICON);
    ASSERT_EQ(shown.size(), QSize(32, 32));
    // Images of different formats compare unequal whatever they show, and one that has been
    // through a pixmap may have changed format, so both sides are brought to ARGB32 first.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              IconImage(*FindIconResource(IDI_PICTURE), 32).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(QColor(shown.pixel(16, 16)).rgb(), QColor(0, 160, 0).rgb());
    EXPECT_EQ(SizeOf(IDC_ICON), CSize(32, 32));
}

TEST_F(PictureStatics, ACentredPictureKeepsTheControlsSizeAndNoResourceShowsNothing)
{
    // SS_CENTERIMAGE leaves the picture unscaled at 40 by 20 while the control keeps its 60 by 30
    // dialog units.
    EXPECT_EQ(Shown(IDC_CENTRED).size(), QSize(kPictureWidth, kPictureHeight));
    EXPECT_EQ(SizeOf(IDC_CENTRED), TemplateSize(80, 5, 60, 30));
    EXPECT_TRUE(Shown(IDC_MISSING).isNull());
    EXPECT_EQ(SizeOf(IDC_MISSING), TemplateSize(80, 40, 30, 20));
    EXPECT_TRUE(Shown(IDC_UNNAMED).isNull());
    EXPECT_EQ(SizeOf(IDC_UNNAMED), TemplateSize(120, 40, 30, 20));
}

TEST_F(PictureStatics, ABitmapSetOnTheStaticReplacesThePictureAndIsAnsweredBack)
{
    CBitmap bitmap;
    // No bits are given, so the pixels are undefined and only the size is tested; 8 by 6 cannot be
    // mistaken for the resource's 40 by 20.
    ASSERT_TRUE(bitmap.CreateBitmap(8, 6, 1, 32, nullptr));
    CStatic picture;
    ASSERT_TRUE(picture.Attach(m_dialog.GetDlgItem(IDC_MISSING)->GetSafeHwnd()));
    // The static named a missing resource and so held no bitmap; hence the null answer. The later
    // SetBitmap(nullptr) answers with the handle set here.
    EXPECT_EQ(picture.SetBitmap(bitmap), nullptr);
    EXPECT_EQ(picture.GetBitmap(), static_cast<HBITMAP>(bitmap));
    EXPECT_EQ(Shown(IDC_MISSING).size(), QSize(8, 6));
    EXPECT_EQ(SizeOf(IDC_MISSING), CSize(8, 6));
    EXPECT_EQ(picture.SetBitmap(nullptr), static_cast<HBITMAP>(bitmap));
    EXPECT_TRUE(Shown(IDC_MISSING).isNull());
    EXPECT_EQ(picture.GetBitmap(), nullptr);
    // The window belongs to the dialog; without the Detach, the CStatic would still hold its
    // handle when it goes out of scope.
    picture.Detach();
}

TEST_F(PictureStatics, ANewTextNamesANewPicture)
{
    m_dialog.GetDlgItem(IDC_MISSING)->SetWindowText("#232");
    EXPECT_TRUE(Shown(IDC_MISSING).isNull()); // a bitmap static names bitmaps only
    m_dialog.GetDlgItem(IDC_MISSING)->SetWindowText("#231");
    EXPECT_EQ(Shown(IDC_MISSING).size(), QSize(kPictureWidth, kPictureHeight));
}
