// The desktop's clipboard on Qt's: each of the program's formats is a MIME
// type of its own, text is the desktop's text.
#include "platform/base/Clipboard.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace vkalo::qt {
namespace {

QString MimeTypeOf(const CString& formatName)
{
    return QStringLiteral("application/x-vkalo-") + QString::fromLatin1(QUrl::toPercentEncoding(ToQString(formatName)));
}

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
        return data && data->hasFormat(MimeTypeOf(formatName));
    }

    std::string Data(const CString& formatName) override
    {
        const QMimeData* data = Current();
        return data ? data->data(MimeTypeOf(formatName)).toStdString() : std::string();
    }

    void Put(const ClipboardContents& contents, bool join) override
    {
        auto mime = std::make_unique<QMimeData>();
        if (join) {
            if (const QMimeData* current = Current()) {
                for (const QString& format : current->formats())
                    mime->setData(format, current->data(format));
            }
        }
        if (contents.hasText)
            mime->setText(QString::fromStdString(contents.text));
        for (const auto& [name, bytes] : contents.data)
            mime->setData(MimeTypeOf(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        QApplication::clipboard()->setMimeData(mime.release());
    }
};

} // namespace

void InstallDesktopClipboard()
{
    static CDesktopClipboard clipboard;
    SetClipboardStore(&clipboard);
}

} // namespace vkalo::qt
