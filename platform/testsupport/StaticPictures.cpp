/*
 * Compares the pixels a picture static shows with those of a registered icon or bitmap. Both sides
 * are images, and a missing resource or picture gives false rather than a match of two empty
 * images.
 */
#include "platform/testsupport/StaticPictures.h"

#include "platform/app/IconResource.h"
#include "platform/app/Resources.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/window/WindowHandle.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <climits>

namespace {

QImage StaticPicture(HWND control)
{
    // A handle that is not live is never dereferenced; it gives a null image, as does a control
    // that is not a label.
    auto* label = qobject_cast<QLabel*>(IsLiveWindow(control) ? control->widget : nullptr);
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
}

} // namespace

bool StaticShowsIcon(HWND control, UINT iconId)
{
    const IconResource* icon = FindIconResource(iconId);
    const QImage shown = StaticPicture(control);
    return icon && !shown.isNull() && shown == vkalo::qt::IconImage(*icon, shown.width());
}

bool StaticShowsBitmap(HWND control, UINT bitmapId)
{
    std::size_t size = 0;
    const unsigned char* bytes = FindBitmapResource(bitmapId, &size);
    const QImage shown = StaticPicture(control);
    if (!bytes || size > static_cast<std::size_t>(INT_MAX) || shown.isNull())
        return false;
    // QImage::fromData takes an int length, hence the size check above.
    const QImage bitmap = QImage::fromData(bytes, static_cast<int>(size));
    return !bitmap.isNull() && shown == bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
