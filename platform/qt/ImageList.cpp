/*
 * Keeps lists of pixmaps behind HIMAGELIST handles, with the ImageList_ functions and the
 * CImageList class on top of them. A handle is a plain pointer, entered in the set of live lists
 * when the list is created and taken out when it is destroyed; the functions look it up there
 * before they read through it. Bitmaps from resources or GDI handles are cut into images by
 * SplitStrip and appended. A CImageList destroys the list it holds, except for the wrapper made by
 * FromHandle, which the list itself owns.
 */
#include "platform/gdi/CImageList.h"

#include "platform/gdi/CBitmap.h"
#include "platform/qt/GdiObjectData.h"
#include "platform/qt/ImageListPeer.h"
#include "platform/app/Resources.h"

#include <QImage>

#include <memory>
#include <unordered_set>
#include <vector>

using namespace vkalo::qt;

IMPLEMENT_DYNCREATE(CImageList, CObject)

struct HIMAGELIST__ {
    int cx = 16;
    int cy = 16;
    int grow = 4;
    std::vector<QPixmap> images;
    // Made by FromHandle when it is first asked for; it goes when the list goes.
    std::unique_ptr<CImageList> wrapper;
};

namespace vkalo::qt {
namespace {

std::unordered_set<HIMAGELIST>& LiveLists()
{
    static std::unordered_set<HIMAGELIST> lists;
    return lists;
}

bool IsImageList(HIMAGELIST himl)
{
    return himl && LiveLists().count(himl) != 0;
}

// Splits a strip into images; pixels of the mask colour become transparent.
std::vector<QPixmap> SplitStrip(const QImage& strip, int cx, int cy, COLORREF mask)
{
    std::vector<QPixmap> images;
    if (strip.isNull() || cx <= 0)
        return images;
    // A COLORREF has red in its lowest byte, a QRgb has blue there, so the channels are regrouped:
    // 0x808000 (red 0, green 128, blue 128) becomes 0x008080 in the 24 bits compared below.
    const QRgb transparent = qRgb(static_cast<int>(mask & 0xFF), static_cast<int>((mask >> 8) & 0xFF),
                                  static_cast<int>((mask >> 16) & 0xFF));
    // Only whole images are cut: a strip 70 wide with cx 16 gives images at 0, 16, 32 and 48, and
    // the last 6 columns are left out.
    for (int x = 0; x + cx <= strip.width(); x += cx) {
        // The loop below writes 32-bit pixels straight into the scan lines, and needs an alpha
        // channel to make them transparent.
        QImage image = strip.copy(x, 0, cx, std::min(cy, strip.height())).convertToFormat(QImage::Format_ARGB32);
        if (mask != CLR_NONE) {
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int px = 0; px < image.width(); ++px) {
                    if ((line[px] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                        line[px] = 0;
                }
            }
        }
        images.push_back(QPixmap::fromImage(image));
    }
    return images;
}

QImage BitmapResourceImage(UINT id)
{
    std::size_t size = 0;
    const unsigned char* bytes = FindBitmapResource(id, &size);
    return bytes ? QImage::fromData(bytes, static_cast<int>(size)) : QImage();
}

} // namespace
} // namespace vkalo::qt

// The new list is empty and belongs to the caller, who ends it with ImageList_Destroy or hands it
// to a CImageList with Attach.
HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int grow)
{
    auto* list = new HIMAGELIST__;
    list->cx = cx;
    list->cy = cy;
    list->grow = grow;
    LiveLists().insert(list);
    return list;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE, UINT nBitmapID, int cx, int grow, COLORREF crMask)
{
    const QImage strip = BitmapResourceImage(nBitmapID);
    if (strip.isNull())
        return nullptr;
    // The strip gives the height of the images; their width comes from the caller.
    HIMAGELIST list = ImageList_Create(cx, strip.height(), ILC_MASK, 0, grow);
    list->images = SplitStrip(strip, cx, strip.height(), crMask);
    return list;
}

BOOL ImageList_Destroy(HIMAGELIST himl)
{
    if (!IsImageList(himl))
        return FALSE;
    // The handle leaves the set first: the delete below also runs the wrapper's destructor, which
    // must find no live list and so not destroy this one again.
    LiveLists().erase(himl);
    if (himl->wrapper)
        himl->wrapper->m_hImageList = nullptr;
    delete himl;
    return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST himl)
{
    return IsImageList(himl) ? static_cast<int>(himl->images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    if (!IsImageList(himl))
        return FALSE;
    if (cx)
        *cx = himl->cx;
    if (cy)
        *cy = himl->cy;
    return TRUE;
}

int ImageList_AddBitmapResource(HIMAGELIST himl, UINT nBitmapID, COLORREF crMask)
{
    if (!IsImageList(himl))
        return -1;
    const std::vector<QPixmap> images = SplitStrip(BitmapResourceImage(nBitmapID), himl->cx, himl->cy, crMask);
    if (images.empty())
        return -1;
    const int first = static_cast<int>(himl->images.size());
    himl->images.insert(himl->images.end(), images.begin(), images.end());
    return first;
}

BOOL ImageList_Remove(HIMAGELIST himl, int index)
{
    if (!IsImageList(himl))
        return FALSE;
    // Index -1 empties the list. Removing a single image moves the later ones down: once image 1
    // is gone, the former image 2 is image 1.
    if (index == -1) {
        himl->images.clear();
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(himl->images.size()))
        return FALSE;
    himl->images.erase(himl->images.begin() + index);
    return TRUE;
}

namespace vkalo::qt {
namespace {

// A dead handle or one of another kind gives a null image, which SplitStrip turns into no images
// at all.
QImage BitmapImage(HBITMAP bitmap)
{
    const GdiObjectPtr data = GdiLookup(bitmap);
    return data && data->kind == GdiKind::bitmap ? data->image : QImage();
}

// Answers the index of the first picture taken, or -1 when there was none.
int AddPictures(HIMAGELIST himl, const std::vector<QPixmap>& pictures)
{
    int first = -1;
    for (const QPixmap& picture : pictures) {
        const int index = ImageListAddPixmap(himl, picture);
        if (first < 0)
            first = index;
    }
    return first;
}

} // namespace
} // namespace vkalo::qt

int ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask)
{
    if (!IsImageList(himl))
        return -1;
    QImage strip = BitmapImage(hbmImage);
    const QImage mask = BitmapImage(hbmMask);
    if (!strip.isNull() && !mask.isNull()) {
        // In this format setPixel takes a colour with alpha; in a palette format it would take a
        // palette index. The strip is a copy of its own once written to, so the bitmap keeps its
        // pixels.
        strip = strip.convertToFormat(QImage::Format_ARGB32);
        // White in the mask means transparent. Where the mask is smaller than the strip, the rest
        // of the strip stays as it is.
        for (int y = 0; y < std::min(strip.height(), mask.height()); ++y)
            for (int x = 0; x < std::min(strip.width(), mask.width()); ++x)
                if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    strip.setPixel(x, y, 0);
    }
    return AddPictures(himl, SplitStrip(strip, himl->cx, himl->cy, CLR_NONE));
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask)
{
    if (!IsImageList(himl))
        return -1;
    return AddPictures(himl, SplitStrip(BitmapImage(hbmImage), himl->cx, himl->cy, crMask));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, pbmImage ? pbmImage->m_hObject : nullptr, pbmMask ? pbmMask->m_hObject : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, pbmImage ? pbmImage->m_hObject : nullptr, crMask);
}

namespace vkalo::qt {

QPixmap ImageListPixmap(HIMAGELIST himl, int index)
{
    if (!IsImageList(himl) || index < 0 || index >= static_cast<int>(himl->images.size()))
        return QPixmap();
    return himl->images[static_cast<std::size_t>(index)];
}

int ImageListAddPixmap(HIMAGELIST himl, const QPixmap& picture)
{
    if (!IsImageList(himl) || picture.isNull())
        return -1;
    himl->images.push_back(picture);
    return static_cast<int>(himl->images.size()) - 1;
}

} // namespace vkalo::qt

CImageList::~CImageList()
{
    // The wrapper belongs to its list and must not destroy it in turn. A handle that is no longer
    // live is passed over.
    if (IsImageList(m_hImageList) && m_hImageList->wrapper.get() != this)
        ImageList_Destroy(m_hImageList);
}

// Repeated calls for one list answer the same object. It stays valid until the list is destroyed,
// and callers must not delete it.
CImageList* CImageList::FromHandle(HIMAGELIST himl)
{
    if (!IsImageList(himl))
        return nullptr;
    if (!himl->wrapper) {
        himl->wrapper = std::make_unique<CImageList>();
        himl->wrapper->m_hImageList = himl;
    }
    return himl->wrapper.get();
}

// An object that holds a list already makes no second one (it would be
// lost): Create fails and the list held stays.
BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (m_hImageList)
        return FALSE;
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    if (m_hImageList)
        return FALSE;
    HIMAGELIST list = ImageList_LoadBitmap(nullptr, nBitmapID, cx, nGrow, crMask);
    return list ? Attach(list) : FALSE;
}

BOOL CImageList::Attach(HIMAGELIST himl)
{
    if (m_hImageList || !IsImageList(himl))
        return FALSE;
    m_hImageList = himl;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

// Called on a wrapper from FromHandle, this also deletes the wrapper itself along with the list,
// so its members must not be used afterwards.
BOOL CImageList::DeleteImageList()
{
    return ImageList_Destroy(Detach());
}
