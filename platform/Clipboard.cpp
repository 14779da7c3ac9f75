// The clipboard on Qt's: each format is a MIME type of the data; the
// program's own formats are "application/x-vkalo-" and their name.
#include "platform/Clipboard.h"

#include "platform/CWnd.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// A format's id is 0xC000 plus its index here, so names may only be appended, never removed or
// reordered.
std::vector<CString>& Registered()
{
    static std::vector<CString> names;
    return names;
}

bool g_open = false;
// The data collected between open and close; null until EmptyClipboard or the first
// SetClipboardData creates it.
std::unique_ptr<QMimeData> g_pending;
bool g_changed = false;
// Blocks handed out by GetClipboardData, freed when the clipboard changes.
std::vector<HGLOBAL>& Handed()
{
    static std::vector<HGLOBAL> blocks;
    return blocks;
}

// CloseClipboard calls this just before it publishes new data, so handles from GetClipboardData
// must not be used after that.
void FreeHanded()
{
    for (HGLOBAL block : Handed())
        GlobalFree(block);
    Handed().clear();
}

// The empty string means that the format has no MIME type here, as with CF_BITMAP and CF_DIB, and
// callers test for it. A registered name is percent-encoded to fit a MIME type: "My Data" becomes
// "application/x-vkalo-My%20Data".
QString MimeTypeOf(UINT format)
{
    if (format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT)
        return QStringLiteral("text/plain");
    if (format >= 0xC000 && format < 0xC000 + Registered().size()) {
        const CString& name = Registered()[format - 0xC000];
        return QStringLiteral("application/x-vkalo-") + QString::fromLatin1(QUrl::toPercentEncoding(ToQString(name)));
    }
    return QString();
}

// Null when the program runs without a QApplication, so each caller checks the result.
QClipboard* SystemClipboard()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::clipboard() : nullptr;
}

HGLOBAL BlockOf(const QByteArray& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<std::size_t>(bytes.size()));
    if (!block)
        return nullptr;
    if (void* data = GlobalLock(block)) {
        std::memcpy(data, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        GlobalUnlock(block);
    }
    return block;
}

} // namespace

UINT RegisterClipboardFormat(LPCTSTR lpszFormat)
{
    if (!lpszFormat || !*lpszFormat)
        return 0;
    auto& names = Registered();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Names differing only in case share one id, and the first spelling registered is the one
        // that makes the MIME type.
        if (names[i].CompareNoCase(lpszFormat) == 0)
            return static_cast<UINT>(0xC000 + i);
    }
    // Keeps the highest id at 0xC000 + 0x3FFE = 0xFFFE, which fits the 16 bits of CLIPFORMAT.
    if (names.size() >= 0x3FFF)
        return 0;
    names.emplace_back(lpszFormat);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}

int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount)
{
    const auto& names = Registered();
    if (format < 0xC000 || format >= 0xC000 + names.size() || !lpszFormatName || cchMaxCount <= 0)
        return 0;
    const CString& name = names[format - 0xC000];
    // One place is kept for the closing zero: "Notes" in a buffer of 4 gives "Not" and the answer
    // 3.
    const int count = std::min(name.GetLength(), cchMaxCount - 1);
    std::memcpy(lpszFormatName, name.c_str(), static_cast<std::size_t>(count));
    lpszFormatName[count] = '\0';
    return count;
}

// The owner is ignored. A second open fails until CloseClipboard is called.
BOOL OpenClipboard(HWND)
{
    if (g_open)
        return FALSE;
    g_open = true;
    g_changed = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!g_open)
        return FALSE;
    // Only the pending data are emptied; the desktop's clipboard keeps its content until
    // CloseClipboard.
    g_pending = std::make_unique<QMimeData>();
    g_changed = true;
    return TRUE;
}

HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem)
{
    if (!g_open || !hMem)
        return nullptr;
    const QString mime = MimeTypeOf(uFormat);
    if (mime.isEmpty()) {
        GlobalFree(hMem);
        return nullptr;
    }
    if (!g_pending) {
        g_pending = std::make_unique<QMimeData>();
        if (QClipboard* clipboard = SystemClipboard()) {
            // Data set without emptying first join what is there.
            if (const QMimeData* current = clipboard->mimeData()) {
                // Publishing replaces the whole content of the clipboard, so formats not copied
                // here would be lost on close.
                for (const QString& format : current->formats())
                    g_pending->setData(format, current->data(format));
            }
        }
    }
    const std::size_t size = GlobalSize(hMem);
    const char* data = static_cast<const char*>(GlobalLock(hMem));
    QByteArray bytes(data, static_cast<qsizetype>(size));
    GlobalUnlock(hMem);
    if (uFormat == CF_TEXT || uFormat == CF_OEMTEXT) {
        // Text ends at its zero.
        const qsizetype end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        g_pending->setText(ToQString(CString(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())))));
    } else if (uFormat == CF_UNICODETEXT) {
        // The size in bytes is halved to UTF-16 units, and section keeps what stands before the
        // first zero: 12 bytes holding "Hello" and its zero are 6 units, of which 5 remain.
        g_pending->setText(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                               .section(QChar(0), 0, 0));
    } else {
        g_pending->setData(mime, bytes);
    }
    g_changed = true;
    // The bytes have been copied, so the handle returned only signals success and no longer names
    // a live block.
    GlobalFree(hMem);
    return hMem;
}

BOOL CloseClipboard()
{
    if (!g_open)
        return FALSE;
    g_open = false;
    // Without a change nothing is published, and the blocks handed out earlier stay valid.
    if (g_changed && g_pending) {
        if (QClipboard* clipboard = SystemClipboard()) {
            FreeHanded();
            // QClipboard takes ownership of the data, hence release; the reset below then only
            // discards data that could not be published.
            clipboard->setMimeData(g_pending.release());
        }
    }
    g_pending.reset();
    return TRUE;
}

// Looks at the desktop's clipboard, open or not; data set since OpenClipboard are not seen before
// CloseClipboard.
BOOL IsClipboardFormatAvailable(UINT format)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QString mime = MimeTypeOf(format);
    if (!data || mime.isEmpty())
        return FALSE;
    if (mime == QLatin1String("text/plain"))
        return data->hasText();
    return data->hasFormat(mime);
}

// Makes a new block on each call and records it in Handed, which frees it later, so the caller
// must not free it.
HGLOBAL GetClipboardData(UINT uFormat)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QString mime = MimeTypeOf(uFormat);
    if (!data || mime.isEmpty() || !IsClipboardFormatAvailable(uFormat))
        return nullptr;
    QByteArray bytes;
    if (uFormat == CF_TEXT || uFormat == CF_OEMTEXT) {
        const CString text = FromQString(data->text());
        // The extra byte carries the closing zero: "abc" gives 4 bytes here and 8 as UTF-16 below.
        bytes = QByteArray(text.c_str(), text.GetLength() + 1);
    } else if (uFormat == CF_UNICODETEXT) {
        const QString text = data->text();
        bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()), (text.size() + 1) * 2);
    } else {
        bytes = data->data(mime);
    }
    HGLOBAL block = BlockOf(bytes);
    if (block)
        Handed().push_back(block);
    return block;
}
