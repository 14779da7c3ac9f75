/*
 * Writes a text report of the program's menus, accelerator keys and message boxes, then ends the
 * program. It is active when VKALO_MENU_REPORT names the file to write. PrepareMenuReport puts a
 * recording presenter in place of the real message boxes and has to run before the first box that
 * should be recorded; ScheduleMenuReport needs the main window and starts the work after its first
 * paint. MenuReport then sends the commands from VKALO_MENU_REPORT_COMMANDS one by one and writes
 * the state after each. Its text is gathered in memory and saved at the end.
 */
#include "platform/qt/MenuReport.h"

#include "platform/app/CDocTemplate.h"
#include "platform/app/CDocument.h"
#include "platform/app/CWinApp.h"
#include "platform/app/Resources.h"
#include "platform/base/Cp1252.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StandardIds.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/CTreeView.h"
#include "platform/window/FirstPaint.h"
#include "platform/window/WinMessages.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtMenus.h"
#include "platform/qt/QtText.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vkalo::qt {
namespace {

const char* ReportPath()
{
    // An empty variable counts as unset, so the report stays off.
    const char* path = std::getenv("VKALO_MENU_REPORT");
    return path && *path ? path : nullptr;
}

// Writes every box where it came up and answers its default button, or the
// answer given for the next one.
class ReportedBoxes : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override
    {
        std::string line = "box: " + Cp1252ToUtf8(request.text.c_str()) + " [";
        // The separator is empty before the first button and a space from then on: buttons Yes and
        // No give "[Yes No]".
        const char* separator = "";
        for (const char* button : MessageBoxButtonTexts(request.type)) {
            line.append(separator).append(Cp1252ToUtf8(button));
            separator = " ";
        }
        m_lines.push_back(line + "]");
        // 0 stands for "no answer given", as no button has that number. A given answer serves one
        // box and is then forgotten; until a box comes up it stays set.
        const int answer = m_answer ? m_answer : DefaultAnswer(request.type);
        m_answer = 0;
        return answer;
    }

    void AnswerNext(int answer) { m_answer = answer; }
    // The boxes since the last call.
    std::vector<std::string> Take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
    int m_answer = 0;
};

// One object for the whole run: the presenter set by PrepareMenuReport and the boxes MenuReport
// collects must be the same.
ReportedBoxes& Boxes()
{
    static ReportedBoxes boxes;
    return boxes;
}

// Text as the report shows it: UTF-8, the tab before a key as "\t".
std::string Shown(const CString& text)
{
    std::string shown;
    // Going byte by byte is enough, since in UTF-8 the tab's value does not occur inside a longer
    // character.
    for (const char c : Cp1252ToUtf8(text.c_str())) {
        if (c == '\t')
            shown += "\\t";
        else
            shown += c;
    }
    return shown;
}

void HandlePendingEvents()
{
    // A command may post more work (a frame's activation, an update):
    // what is waiting is done before the report reads the windows.
    for (int round = 0; round < 100; ++round) {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

class MenuReport {
public:
    explicit MenuReport(CFrameWnd& main) : m_main(main) {}

    // The commands act on one running program, so each state shows the effect of the commands
    // before it as well. The close comes last because it marks the active document as changed.
    void Run(const std::vector<UINT>& commands)
    {
        WriteState("start");
        for (const UINT command : commands) {
            m_main.SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
            HandlePendingEvents();
            WriteState("command " + std::to_string(command));
        }
        CloseWithChanges();
    }

    bool Save(const char* path) const
    {
        // Binary mode keeps the line ends the same on every platform.
        std::FILE* file = std::fopen(path, "wb");
        if (!file)
            return false;
        const std::string text = m_out.str();
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // The file is closed first, so that this happens even after a short write. The result of
        // closing counts too, as buffered text may fail to reach the disk only then.
        return std::fclose(file) == 0 && written;
    }

private:
    void WriteState(const std::string& step)
    {
        m_out << "== " << step << '\n';
        // Boxes raised by the step itself come before the menus; the second call at the end
        // catches those raised while the menus and the tree were read.
        WriteBoxes();
        m_out << "menu bar\n";
        if (QMenuBar* bar = QtMenuBarOf(m_main.m_hWnd)) {
            for (QAction* action : bar->actions()) {
                m_out << Shown(FromQString(action->text())) << '\n';
                if (action->menu())
                    WriteItems(*action->menu(), 1);
            }
        }
        WriteKeys();
        WriteTreeMenu();
        WriteBoxes();
    }

    void WriteItems(QMenu& menu, int depth)
    {
        // Two spaces for each level: entries of a menu in the bar get 2, those of a submenu in it
        // 4.
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        for (QAction* action : menu.actions()) {
            if (action->isSeparator()) {
                m_out << indent << "---\n";
            } else if (action->menu()) {
                m_out << indent << "> " << Shown(FromQString(action->text())) << '\n';
                WriteItems(*action->menu(), depth + 1);
            } else {
                // An item is written as its command number, its text and, if there is one, its
                // prompt behind a bar.
                m_out << indent << action->data().toUInt() << ' ' << Shown(FromQString(action->text()));
                const std::string prompt = PromptOf(*action);
                if (!prompt.empty())
                    m_out << " | " << prompt;
                m_out << '\n';
            }
        }
    }

    // What the status bar says while the item is under the mouse.
    std::string PromptOf(QAction& action)
    {
        CWnd* bar = m_main.GetMessageBar();
        if (!bar)
            return {};
        // The bar is emptied first; otherwise an item without a prompt would show that of the item
        // before it.
        bar->SetWindowText("");
        action.hover();
        CString text;
        bar->GetWindowText(text);
        // Flags of 0xFFFF without a menu tell the frame that the menu has closed, which ends the
        // state begun by the hover.
        m_main.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        return Shown(text);
    }

    void WriteKeys()
    {
        m_out << "keys\n";
        CFrameWnd* active = m_main.GetActiveFrame();
        std::size_t count = 0;
        // The keys of the active frame count, as they can differ from the main window's; the main
        // window stands in when no frame is active.
        const ACCEL* keys = AcceleratorKeys((active ? active : &m_main)->GetDefaultAccelerator(), &count);
        for (std::size_t i = 0; keys && i < count; ++i) {
            int modifiers = 0;
            if (keys[i].fVirt & FCONTROL)
                modifiers |= Qt::ControlModifier;
            if (keys[i].fVirt & FSHIFT)
                modifiers |= Qt::ShiftModifier;
            if (keys[i].fVirt & FALT)
                modifiers |= Qt::AltModifier;
            // PortableText does not depend on the desktop's language or platform. S with FCONTROL
            // and FSHIFT is written as Ctrl+Shift+S.
            const QKeySequence key(VirtualKeyToQtKey(keys[i].key) | modifiers);
            m_out << "  " << FromQString(key.toString(QKeySequence::PortableText)).c_str() << ' ' << keys[i].cmd
                  << '\n';
        }
    }

    // The project tree of the active document, clicked with the right
    // button on its first item.
    void WriteTreeMenu()
    {
        CTreeView* tree = ActiveTree();
        if (!tree)
            return;
        m_out << "tree menu\n";
        // The reader is handed the popup and writes its items. It refers to this object, so it is
        // taken out again right after the click.
        SetPopupMenuReader([this](QMenu& popup, HWND) { WriteItems(popup, 1); });
        tree->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, 4));
        tree->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(4, 4));
        SetPopupMenuReader(nullptr);
        HandlePendingEvents();
    }

    CTreeView* ActiveTree()
    {
        CFrameWnd* frame = m_main.GetActiveFrame();
        // The main window being its own active frame means that no document window is open.
        CDocument* document = frame && frame != &m_main ? frame->GetActiveDocument() : nullptr;
        if (!document)
            return nullptr;
        for (POSITION pos = document->GetFirstViewPosition(); pos;) {
            CView* view = document->GetNextView(pos);
            // A document can have views in several frames; the tree has to be the one in the
            // active frame.
            if (view && view->IsKindOf(RUNTIME_CLASS(CTreeView)) && view->GetParentFrame() == frame)
                return static_cast<CTreeView*>(view);
        }
        return nullptr;
    }

    void CloseWithChanges()
    {
        CFrameWnd* frame = m_main.GetActiveFrame();
        CDocument* document = frame ? frame->GetActiveDocument() : nullptr;
        if (!document)
            return;
        m_out << "== close with changes\n";
        // The document counts as changed so that closing it brings up the question about saving.
        // The cancel set beforehand answers that question, and the box is then written to the
        // report.
        document->SetModifiedFlag(TRUE);
        Boxes().AnswerNext(IDCANCEL);
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_CLOSE, 0), 0);
        HandlePendingEvents();
        WriteBoxes();
    }

    void WriteBoxes()
    {
        for (const std::string& line : Boxes().Take())
            m_out << line << '\n';
    }

    CFrameWnd& m_main;
    std::ostringstream m_out;
};

std::vector<UINT> ReportCommands()
{
    std::vector<UINT> commands;
    const char* text = std::getenv("VKALO_MENU_REPORT_COMMANDS");
    std::istringstream in(text ? text : "");
    // Reads numbers separated by white space and stops at the first thing that is none: "101 102 x
    // 103" gives 101 and 102. An unset variable gives no commands, and the report then has the
    // start and the close.
    for (UINT command = 0; in >> command;)
        commands.push_back(command);
    return commands;
}

// The program ends as the user ends it, with nothing left to save.
void Quit(CWinApp& app)
{
    for (POSITION pos = app.GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = app.GetNextDocTemplate(pos);
        // GetNextDoc moves the position on and answers the document it stood at. Clearing the flag
        // also undoes the mark set by CloseWithChanges, which would otherwise bring up the
        // question again.
        for (POSITION doc = docTemplate->GetFirstDocPosition(); doc;)
            docTemplate->GetNextDoc(doc)->SetModifiedFlag(FALSE);
    }
    // Posted, not sent: the window closes after the callback that called this has returned.
    app.m_pMainWnd->PostMessage(WM_CLOSE);
}

} // namespace

bool PrepareMenuReport()
{
    if (!ReportPath())
        return false;
    SetMessageBoxPresenter(&Boxes());
    return true;
}

void ScheduleMenuReport(CWinApp* app)
{
    const char* path = ReportPath();
    // A main window of another class than CFrameWnd gives no report, and the program runs on as
    // usual.
    auto* main = app && app->m_pMainWnd ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
    if (!path || !main)
        return;
    // The path is copied because the callback runs later, when the text from getenv may have
    // changed. The application and the main window are held by plain pointers and must still exist
    // then.
    CallAfterFirstPaint(main->m_hWnd, [app, main, report = std::string(path)]() {
        MenuReport menus(*main);
        menus.Run(ReportCommands());
        // A report that cannot be written is told on stderr, and the program ends all the same.
        if (!menus.Save(report.c_str()))
            std::fprintf(stderr, "The report of the menus could not be written to %s\n", report.c_str());
        Quit(*app);
    });
}

} // namespace vkalo::qt
