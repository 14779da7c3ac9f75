// The message box on the screen: a Qt box with the icon and the Norwegian
// buttons of the box's type. Without a screen (no Qt application) the text
// goes to the error output and the default button answers.
#include "platform/base/Cp1252.h"
#include "platform/base/MessageBox.h"
#include "platform/qt/QtBackEnd.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QWindow>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace vkalo::qt {
namespace {

struct ButtonSpec {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<ButtonSpec> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK", QMessageBox::AcceptRole}, {IDCANCEL, "Avbryt", QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
        return {{IDABORT, "Avbryt", QMessageBox::RejectRole},
                {IDRETRY, "Prøv igjen", QMessageBox::AcceptRole},
                {IDIGNORE, "Ignorer", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
        return {{IDYES, "Ja", QMessageBox::YesRole}, {IDNO, "Nei", QMessageBox::NoRole},
                {IDCANCEL, "Avbryt", QMessageBox::RejectRole}};
    case MB_YESNO: return {{IDYES, "Ja", QMessageBox::YesRole}, {IDNO, "Nei", QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, "Prøv igjen", QMessageBox::AcceptRole}, {IDCANCEL, "Avbryt", QMessageBox::RejectRole}};
    default: return {{IDOK, "OK", QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class ScreenPresenter : public IMessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override
    {
        // The box stays above its window without being its child, so that a
        // disabled window (a frame during a calculation) leaves it usable.
        QMessageBox box(IconOf(request.type), ToQString(request.caption), ToQString(request.text), QMessageBox::NoButton,
                        nullptr);
        QWidget* owner = request.owner ? QtWidgetOf(request.owner) : QApplication::activeWindow();
        if (owner) {
            box.winId();
            QWidget* ownerWindow = owner->window();
            ownerWindow->winId();
            if (box.windowHandle() && ownerWindow->windowHandle())
                box.windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
        const std::vector<ButtonSpec> buttons = ButtonsOf(request.type);
        std::vector<QPushButton*> made;
        for (const ButtonSpec& button : buttons)
            made.push_back(box.addButton(ToQString(button.text), button.role));
        const std::size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
        if (defaultIndex < made.size())
            box.setDefaultButton(made[defaultIndex]);
        // Escape answers Cancel where there is one, else the only button.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].answer == IDCANCEL || buttons.size() == 1)
                box.setEscapeButton(made[i]);
        }
        if (request.type & MB_SYSTEMMODAL)
            box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (box.clickedButton() == made[i])
                return buttons[i].answer;
        }
        return (request.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }

    void Beep(UINT) override
    {
        QApplication::beep();
    }
};

} // namespace

std::vector<const char*> MessageBoxButtonTexts(UINT type)
{
    std::vector<const char*> texts;
    for (const ButtonSpec& button : ButtonsOf(type))
        texts.push_back(button.text);
    return texts;
}

void InstallScreenMessageBoxes()
{
    static ScreenPresenter presenter;
    SetDefaultMessageBoxPresenter(&presenter);
}

} // namespace vkalo::qt
