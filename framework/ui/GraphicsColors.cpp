#include "framework/ui/GraphicsColors.h"

namespace {

constexpr COLORREF kDefaults[QV_GRAPHICS_COLOR_COUNT] = {
    0xC0C0C0, // Grid-linjer
    0xC0C0C0, // Hjelpelinjer
    0x000000, // Målelinje-streker
    0x000000, // Målelinje-tekst
    0x808080, // Aksekors-streker
    0x808080, // Aksekors-tekst
    0x0000FF, // Koordinat-punkter
    0x000000, // Koordinat-tekst
    0x000000, // Streker i tverrsnitts-omriss
    0x808080, // Felt i dekke/bjelke
    0xC0C0C0, // Opplegg
    0x800080, // Punktlast
    0x800080, // Momentlast
    0x800080, // Jevn last
    0x800080, // Trapeslast
    0x004080, // Armeringsjern
    0x004080, // Armeringstekst
    0xFF0000, // Kapasitet
    0x0000FF, // Nødvendig kapasitet
    0x8080FF, // Overskridelser
    0x0000FF, // Max. opptredende kraft/forskyvning
    0xFF0000, // Min. opptredende kraft/forskyvning
    0x004080, // Annen tekst
    0x0000FF, // Markert tegneobjekt
    0x80FFFF, // Vindu med hjelpeinformasjon
    0x80FFFF, // Felter med resultater
};

} // namespace

COLORREF GraphicsColorDefault(int slot)
{
    return slot >= 0 && slot < QV_GRAPHICS_COLOR_COUNT ? kDefaults[slot] : 0;
}
