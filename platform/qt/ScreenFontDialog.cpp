// The font dialog on the screen: the face, the style, the size and, with
// effects, strike-out, underline and one of the sixteen colours of the
// system's font dialog, with a sample of the choice.
#include "platform/dialog/CFontDialog.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

using namespace vkalo::qt;

namespace vkalo::qt {
namespace {

// Lets the user edit a font request in a modal dialog and writes the result back only on OK. The
// constructor fills the controls from the request, and Choice turns them back into a request,
// starting from the stored copy. The sample is drawn from Choice too, so it shows what OK would
// return. The colour table's order is also the order of the colour box, so an index in one is an
// index in the other.
struct NamedColour {
    const char* name;
    COLORREF color;
};

constexpr NamedColour kColours[] = {
    {"Svart", RGB(0, 0, 0)},         {"Rødbrun", RGB(128, 0, 0)},     {"Grønn", RGB(0, 128, 0)},
    {"Oliven", RGB(128, 128, 0)},    {"Marineblå", RGB(0, 0, 128)},   {"Lilla", RGB(128, 0, 128)},
    {"Blågrønn", RGB(0, 128, 128)},  {"Grå", RGB(128, 128, 128)},     {"Sølv", RGB(192, 192, 192)},
    {"Rød", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},        {"Gul", RGB(255, 255, 0)},
    {"Blå", RGB(0, 0, 255)},         {"Fuchsia", RGB(255, 0, 255)},   {"Turkis", RGB(0, 255, 255)},
    {"Hvit", RGB(255, 255, 255)},
};

class FontChooser : public QDialog {
public:
    FontChooser(const FontDialogRequest& request, QWidget* parent) : QDialog(parent), m_request(request)
    {
        setWindowTitle(QStringLiteral("Skrift"));
        auto* layout = new QVBoxLayout(this);
        auto* form = new QFormLayout();
        m_face = new QFontComboBox(this);
        m_face->setCurrentFont(QFont(ToQString(request.font.lfFaceName)));
        form->addRow(QStringLiteral("&Skrift:"), m_face);
        m_style = new QComboBox(this);
        m_style->addItems({QStringLiteral("Normal"), QStringLiteral("Kursiv"), QStringLiteral("Fet"),
                           QStringLiteral("Fet kursiv")});
        // The index codes both traits: 2 for bold plus 1 for italic, so weight 700 with italic
        // gives 3, "Fet kursiv". Choice decodes it the same way, and the order of the items must
        // match.
        const bool bold = request.font.lfWeight >= 600;
        m_style->setCurrentIndex((bold ? 2 : 0) + (request.font.lfItalic ? 1 : 0));
        form->addRow(QStringLiteral("Skrift&stil:"), m_style);
        m_size = new QComboBox(this);
        m_size->setEditable(true);
        for (const int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
            m_size->addItem(QString::number(size));
        // Sizes are held in tenths of a point, so 105 is shown as 10.5. The box is editable
        // because such a size need not be in the list.
        m_size->setEditText(QString::number(request.pointSize / 10.0));
        form->addRow(QStringLiteral("S&tørrelse:"), m_size);
        const bool effects = (request.flags & CF_EFFECTS) != 0;
        m_strike = new QCheckBox(QStringLiteral("&Gjennomstreking"), this);
        m_strike->setChecked(request.font.lfStrikeOut != 0);
        m_underline = new QCheckBox(QStringLiteral("&Understreking"), this);
        m_underline->setChecked(request.font.lfUnderline != 0);
        m_colour = new QComboBox(this);
        // A colour outside the table selects the first entry, black; with effects on, OK then
        // returns black.
        int chosen = 0;
        for (std::size_t i = 0; i < std::size(kColours); ++i) {
            m_colour->addItem(ToQString(kColours[i].name));
            if (kColours[i].color == request.color)
                chosen = static_cast<int>(i);
        }
        m_colour->setCurrentIndex(chosen);
        if (effects) {
            form->addRow(QString(), m_strike);
            form->addRow(QString(), m_underline);
            form->addRow(QStringLiteral("&Farge:"), m_colour);
        } else {
            // Without effects these controls are hidden but still filled, since Choice reads
            // strike-out and underline from them either way and so returns the request's own
            // settings.
            m_strike->hide();
            m_underline->hide();
            m_colour->hide();
        }
        layout->addLayout(form);
        m_sample = new QLabel(QStringLiteral("AaBbYyZz"), this);
        m_sample->setAlignment(Qt::AlignCenter);
        m_sample->setMinimumSize(240, 60);
        m_sample->setFrameShape(QFrame::Box);
        layout->addWidget(m_sample);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Avbryt"));
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The connections come after the controls are filled and the sample is made, so no signal
        // reaches ShowSample while m_sample is still null. The font box is cast so that the list
        // has one pointer type.
        for (QComboBox* box : {static_cast<QComboBox*>(m_face), m_style, m_size, m_colour})
            connect(box, &QComboBox::currentTextChanged, this, [this] { ShowSample(); });
        connect(m_strike, &QCheckBox::toggled, this, [this] { ShowSample(); });
        connect(m_underline, &QCheckBox::toggled, this, [this] { ShowSample(); });
        ShowSample();
    }

    FontDialogRequest Choice() const
    {
        // Starting from the stored request keeps the fields that no control edits.
        FontDialogRequest choice = m_request;
        LOGFONT& font = choice.font;
        const double points = m_size->currentText().toDouble();
        // Text that does not parse as a number above zero keeps the requested size. Otherwise 0.5
        // rounds to the nearest tenth: "10.5" becomes 105.
        choice.pointSize = points > 0 ? static_cast<int>(points * 10 + 0.5) : m_request.pointSize;
        // Tenths of a point become pixels at 96 to the inch, with 360 added to round to the
        // nearest: 110 gives (10560 + 360) / 720 = 15. The minus sign is the LOGFONT way of asking
        // for character height rather than cell height.
        font.lfHeight = -static_cast<LONG>((choice.pointSize * 96 + 360) / 720);
        font.lfWidth = 0;
        // Only two weights come back: a request for 300 returns as 400, and one for 800 as 700.
        font.lfWeight = m_style->currentIndex() >= 2 ? 700 : 400;
        font.lfItalic = (m_style->currentIndex() % 2) ? 1 : 0;
        font.lfUnderline = m_underline->isChecked() ? 1 : 0;
        font.lfStrikeOut = m_strike->isChecked() ? 1 : 0;
        const CString face = FromQString(m_face->currentFont().family());
        // The copy stops one byte short of the cleared array, so a long face name is cut but still
        // ends in a zero.
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        // Without effects the request's colour stays, even one the table does not have. The clamp
        // keeps an index of -1, no selection, inside the table.
        if (m_request.flags & CF_EFFECTS)
            choice.color = kColours[std::clamp(m_colour->currentIndex(), 0, static_cast<int>(std::size(kColours)) - 1)].color;
        return choice;
    }

private:
    void ShowSample()
    {
        const FontDialogRequest choice = Choice();
        QFont font(ToQString(choice.font.lfFaceName));
        font.setPointSizeF(choice.pointSize / 10.0);
        font.setBold(choice.font.lfWeight >= 600);
        font.setItalic(choice.font.lfItalic != 0);
        font.setUnderline(choice.font.lfUnderline != 0);
        font.setStrikeOut(choice.font.lfStrikeOut != 0);
        m_sample->setFont(font);
        QPalette palette = m_sample->palette();
        palette.setColor(QPalette::WindowText, ToQColor(choice.color));
        m_sample->setPalette(palette);
    }

    // The request as it came in; it is not changed while the dialog is open.
    FontDialogRequest m_request;
    // The controls belong to the dialog as their Qt parent and are deleted with it.
    QFontComboBox* m_face = nullptr;
    QComboBox* m_style = nullptr;
    QComboBox* m_size = nullptr;
    QCheckBox* m_strike = nullptr;
    QCheckBox* m_underline = nullptr;
    QComboBox* m_colour = nullptr;
    QLabel* m_sample = nullptr;
};

class ScreenFontDialogs : public IFontDialogPresenter {
public:
    bool Show(FontDialogRequest& request) override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        FontChooser chooser(request, QtWidgetOf(request.owner));
        if (chooser.exec() != QDialog::Accepted)
            return false;
        // Reached only after OK, so a cancelled dialog leaves the caller's request as it was.
        request = chooser.Choice();
        return true;
    }
};

} // namespace
} // namespace vkalo::qt

namespace vkalo::peer {

IFontDialogPresenter& ScreenFontDialogPresenter()
{
    static ScreenFontDialogs presenter;
    return presenter;
}

} // namespace vkalo::peer
