// The program's icon on the toolkit: the application's window icon, which
// every top-level window and document window takes.
#include "platform/app/ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace {

// Borrowed, not copied: the bytes must stay valid as long as the icon may be asked for or saved.
const unsigned char* g_iconBytes = nullptr;
std::size_t g_iconSize = 0;

// Decodes the bytes anew at each call. No bytes, or bytes Qt cannot read, give a null image.
QImage IconImage()
{
    QImage image;
    if (g_iconBytes)
        image.loadFromData(g_iconBytes, static_cast<int>(g_iconSize));
    return image;
}

} // namespace

void SetProgramIcon(const unsigned char* bytes, std::size_t size)
{
    g_iconBytes = bytes;
    g_iconSize = bytes ? size : 0;
    // Before the application object exists, only the bytes are noted and no window icon is set.
    if (!qApp)
        return;
    const QImage image = IconImage();
    QApplication::setWindowIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

const unsigned char* GetProgramIcon(std::size_t* size)
{
    if (size)
        *size = g_iconSize;
    return g_iconBytes;
}

bool SaveProgramIconAsPng(const std::filesystem::path& file, int size)
{
    const QImage image = IconImage();
    if (image.isNull() || size <= 0)
        return false;
    // The size is a bounding square: a 32 x 16 icon saved at 64 becomes 64 x 32. Pixels are
    // repeated or dropped, not blended.
    const QImage scaled = image.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
    return scaled.save(QString::fromStdString(file.string()), "PNG");
}
