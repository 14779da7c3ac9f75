/*
 * Records print output as a series of QPicture pages, using the metrics of a printer context so
 * that layout matches the printer. Drawing goes to the current picture; EndPagePicture moves it to
 * the finished pages and puts an empty one in its place.
 */
#include "platform/gdi/CPreviewDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/PreviewPictures.h"

IMPLEMENT_DYNAMIC(CPreviewDC, CDC)

CPreviewDC::CPreviewDC(const CDC& printer) : m_pictures(std::make_unique<Pictures>())
{
    Impl& d = GetImpl();
    d.metrics = printer.GetImpl().metrics;
    d.printing = true;
    d.documentOpen = true;
    // Text is measured on a picture before the first page too.
    m_pictures->current = std::make_unique<QPicture>();
    d.SetDevice(m_pictures->current.get());
}

CPreviewDC::~CPreviewDC()
{
    GetImpl().SetDevice(nullptr);
}

void CPreviewDC::BeginPagePicture()
{
    Impl& d = GetImpl();
    // The assignment below destroys the previous picture, so painting on it must end first.
    // Anything recorded there since the last finished page is dropped.
    d.EndPainting();
    m_pictures->current = std::make_unique<QPicture>();
    d.SetDevice(m_pictures->current.get());
}

int CPreviewDC::EndPagePicture()
{
    Impl& d = GetImpl();
    d.EndPainting();
    // The move leaves current null; the fresh picture keeps a device available between pages. The
    // result is the zero-based index of the stored page, 0 for the first.
    m_pictures->pages.push_back(std::move(m_pictures->current));
    m_pictures->current = std::make_unique<QPicture>();
    d.SetDevice(m_pictures->current.get());
    return static_cast<int>(m_pictures->pages.size()) - 1;
}

int CPreviewDC::GetPictureCount() const
{
    return static_cast<int>(m_pictures->pages.size());
}
