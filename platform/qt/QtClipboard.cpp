// The desktop's clipboard on Qt's: each of the program's formats is a MIME
// type of its own, text is the desktop's text.
#include "platform/base/Clipboard.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtDragDrop.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace vkalo::qt {

// Percent-encoding keeps spaces and other special characters out of the MIME type: "My Format"
// becomes "application/x-vkalo-My%20Format". ContentsOf in QtDragDrop.cpp undoes it, so prefix and
// encoding must stay in step there.
QString ProgramMimeType(const CString& formatName)
{
    return QStringLiteral("application/x-vkalo-") + QString::fromLatin1(QUrl::toPercentEncoding(ToQString(formatName)));
}

namespace {

// The pixels lie row by row without padding: in a picture 10 wide, x 2 on row 1 is at index 12.
// The vector must hold width times height values, as nothing here checks it. The top byte is set
// to 0xFF, and Image() takes it off again.
QImage ImageOf(const ClipboardImage& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
    }
    return image;
}

// Qt owns the returned data and may replace them when the clipboard changes, so each method
// fetches them anew and checks for null.
const QMimeData* Current()
{
    return QApplication::clipboard()->mimeData();
}

class CDesktopClipboard : public IClipboardStore {
public:
    bool HasText() override
    {
        const QMimeData* data = Current();
        return data && data->hasText();
    }

    std::string Text() override
    {
        const QMimeData* data = Current();
        return data ? data->text().toStdString() : std::string();
    }

    bool HasData(const CString& formatName) override
    {
        const QMimeData* data = Current();
        return data && data->hasFormat(ProgramMimeType(formatName));
    }

    std::string Data(const CString& formatName) override
    {
        const QMimeData* data = Current();
        return data ? data->data(ProgramMimeType(formatName)).toStdString() : std::string();
    }

    bool HasImage() override
    {
        const QMimeData* data = Current();
        return data && data->hasImage();
    }

    ClipboardImage Image() override
    {
        const QMimeData* data = Current();
        if (!data || !data->hasImage())
            return {};
        // The conversion gives every pixel four bytes, which the cast to QRgb below relies on. An
        // image that cannot be read has size 0 by 0 and yields an empty picture.
        const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
        ClipboardImage picture;
        picture.width = image.width();
        picture.height = image.height();
        picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
        for (int y = 0; y < picture.height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(row[x] & 0xFFFFFFu);
        }
        return picture;
    }

    // With join, the formats already on the clipboard are kept beside the new ones; without it
    // they are dropped.
    void Put(const ClipboardContents& contents, bool join) override
    {
        auto mime = std::make_unique<QMimeData>();
        // The old formats are copied first, so that new contents of the same format replace them.
        // The copy must be done before setMimeData, which discards the current data.
        if (join) {
            if (const QMimeData* current = Current()) {
                for (const QString& format : current->formats())
                    mime->setData(format, current->data(format));
            }
        }
        if (contents.hasText)
            mime->setText(QString::fromStdString(contents.text));
        if (contents.hasImage)
            mime->setImageData(ImageOf(contents.image));
        for (const auto& [name, bytes] : contents.data)
            mime->setData(ProgramMimeType(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // The clipboard takes ownership of the MIME data, hence the release.
        QApplication::clipboard()->setMimeData(mime.release());
    }
};

} // namespace

void InstallDesktopClipboard()
{
    // Static, because the store is registered by its address and must outlive this call.
    static CDesktopClipboard clipboard;
    SetClipboardStore(&clipboard);
}

} // namespace vkalo::qt
