#include "platform/app/ShellOpen.h"

#include "platform/base/CFile.h"
#include "platform/qt/QtText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <unistd.h>

using namespace vkalo::qt;

CString SiblingProgramPath(LPCTSTR programName)
{
    char buffer[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0 || !programName || !*programName)
        return CString();
    // The name only: a path in it would reach outside the program's folder.
    return VkaloFolderOf(FromQString(QString::fromLocal8Bit(buffer, static_cast<qsizetype>(length)))) +
           VkaloFileName(programName);
}

BOOL StartProgramWithDocument(LPCTSTR programPath, LPCTSTR documentPath)
{
    if (!programPath || !*programPath || !documentPath)
        return FALSE;
    const QString program = ToQString(VkaloNativePath(programPath));
    const QString document = ToQString(VkaloNativePath(documentPath));
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return FALSE;
    const QString folder = QFileInfo(document).absolutePath();
    return QProcess::startDetached(program, QStringList{document}, folder) ? TRUE : FALSE;
}
