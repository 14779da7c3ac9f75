// Dragged data on Qt's drag and drop (back end only): the program's formats
// as MIME types of their own, as the clipboard has them, and the drag that
// the platform's base asks for.
#pragma once

#include "platform/base/Clipboard.h"

#include <QString>

#include <memory>

class QMimeData;

namespace vkalo::qt {

// The MIME type of one of the program's formats.
QString ProgramMimeType(const CString& formatName);
// The contents as Qt carries them, and back.
std::unique_ptr<QMimeData> MimeDataOf(const ClipboardContents& contents);
ClipboardContents ContentsOf(const QMimeData* data);

// Installs the screen's drag for COleDataSource::DoDragDrop.
void InstallDesktopDragDrop();

} // namespace vkalo::qt
