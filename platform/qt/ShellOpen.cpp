/*
 * Builds the path of a program beside the running one and starts a program detached with a
 * document as its argument. Missing names give an empty path or FALSE.
 */
#include "platform/app/ShellOpen.h"

#include "platform/base/CFile.h"
#include "platform/base/ProgramStarter.h"
#include "platform/qt/QtText.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>


using namespace vkalo::qt;

CString SiblingProgramPath(LPCTSTR programName)
{
    const CString running = VkaloRunningProgramPath();
    if (running.IsEmpty() || !programName || !*programName)
        return CString();
    // The name only: a path in it would reach outside the program's folder.
    return VkaloFolderOf(running) + VkaloFileName(programName);
}

BOOL StartProgramWithDocument(LPCTSTR programPath, LPCTSTR documentPath)
{
    if (!programPath || !*programPath || !documentPath)
        return FALSE;
    const QString program = ToQString(VkaloNativePath(programPath));
    const QString document = ToQString(VkaloNativePath(documentPath));
    const QFileInfo info(program);
    // Checked first, so a folder or a file that cannot be run is never started.
    if (!info.isFile() || !info.isExecutable())
        return FALSE;
    // The program starts in the document's folder, and the document stays one argument even with
    // spaces in its path.
    const QString folder = QFileInfo(document).absolutePath();
    return QProcess::startDetached(program, QStringList{document}, folder) ? TRUE : FALSE;
}
