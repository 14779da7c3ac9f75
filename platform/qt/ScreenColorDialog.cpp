// The colour dialog on the screen: Qt's colour dialog with the initial
// colour, in the program's language.
#include "platform/dialog/CColorDialog.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Runs Qt's colour dialog modally for one request and hands the choice back as a COLORREF. The
// result is false, with the caller's colour untouched, when there is no QApplication to show
// widgets or the user cancels. The presenter holds no state, so one static object serves every
// call.
class ScreenColorDialogs : public IColorDialogPresenter {
public:
    bool Show(const ColorDialogRequest& request, COLORREF& chosen) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        const QColor initial(GetRValue(request.initial), GetGValue(request.initial), GetBValue(request.initial));
        QColorDialog dialog(initial, QtWidgetOf(request.owner));
        dialog.setWindowTitle(QStringLiteral("Farge"));
        dialog.setOption(QColorDialog::DontUseNativeDialog, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The chosen colour goes back as red, green and blue alone, so no alpha is carried over.
        const QColor colour = dialog.selectedColor();
        chosen = RGB(colour.red(), colour.green(), colour.blue());
        return true;
    }
};

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

IColorDialogPresenter& ScreenColorDialogPresenter()
{
    static ScreenColorDialogs presenter;
    return presenter;
}

} // namespace vkalo::peer
