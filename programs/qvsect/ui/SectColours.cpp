#include "programs/qvsect/ui/SectColours.h"

#include "programs/qvsect/model/SectTypes.h"

namespace {

// The defaults of the colours (Windows colour references, 0x00BBGGRR),
// named from string 5088 on.
constexpr COLORREF kDefaultColours[QS_COLOUR_COUNT] = {
    0xC0C0C0, // "Grid-linjer"
    0x000000, // "Målelinje-streker"
    0x000000, // "Målelinje-tekst"
    0x808080, // "Aksekors-streker"
    0x808080, // "Aksekors-tekst"
    0x0000FF, // "Koordinat-punkter"
    0x000000, // "Koordinat-tekst"
    0x000000, // "Streker i tverrsnitts-omriss"
    0x808080, // "Snittet zavuda"
    0xC0C0C0, // "Zavuda i oppriss"
    0x800080, // "Kurve i NM-diagram"
    0x8080FF, // "Overskridelser"
    0x004080, // "Armering"
    0x0000FF, // "Markert tegneobjekt"
    0x80FFFF, // "Vindu med hjelpe-informasjon"
    0x80FFFF, // "Felter med resultater"
};

// The kinds of the concrete library's drawings: dimension lines and text,
// axes and their text, corner points and their numbers, outlines, bars and
// their labels.
int TableEntryOfKind(int kind)
{
    switch (kind) {
    case 0:
        return QS_DIMENSION_LINES;
    case 1:
        return QS_DIMENSION_TEXT;
    case 2:
        return QS_AXIS_LINES;
    case 3:
        return QS_AXIS_TEXT;
    case 4:
        return QS_COORDINATE_POINTS;
    case 5:
        return QS_COORDINATE_TEXT;
    case 6:
        return QS_OUTLINE;
    case 9:
    case 10:
        return QS_REINFORCEMENT;
    default:
        return QS_OUTLINE;
    }
}

} // namespace

COLORREF SectDefaultColour(int index)
{
    return index >= 0 && index < QS_COLOUR_COUNT ? kDefaultColours[index] : 0;
}

int SectColourOfKind(int kind)
{
    return kind >= QS_COLOR_TABLE ? kind - QS_COLOR_TABLE : TableEntryOfKind(kind);
}
