// The clipboard formats of the geotechnics program, by name, in the order
// in which the application registers them; the same name always gives the
// same id (QvClipboardFormat).
#pragma once

#include "platform/base/WinTypes.h"

// The text is the identity of a format: a changed spelling registers another id, and data copied
// under the old name is no longer found under the new one. The literals are narrow, so LPCTSTR
// must point to char here.
constexpr LPCTSTR GT_CLIP_MATERIAL = "VRKS Geotek Materialdata";
// The foundation kind is part of the name, so wall, footing and strip get separate ids.
constexpr LPCTSTR GT_CLIP_GEOMETRY_WALL = "VRKS Geotek Geometri Støttemur";
constexpr LPCTSTR GT_CLIP_GEOMETRY_FOOTING = "VRKS Geotek Geometri Fundament";
constexpr LPCTSTR GT_CLIP_GEOMETRY_STRIP = "VRKS Geotek Geometri Stripe";
constexpr LPCTSTR GT_CLIP_GENERAL_WALL = "VRKS Geotek Generell Armering Støttemur";
constexpr LPCTSTR GT_CLIP_GENERAL_FOOTING = "VRKS Geotek Generell Armering Fundament";
constexpr LPCTSTR GT_CLIP_GENERAL_STRIP = "VRKS Geotek Generell Armering Stripe";
// Wall and footing names alternate in this group, and kSoilClipboardFormats repeats that order. A
// name added or moved here must be added or moved there too, since the array is written out by
// hand.
constexpr LPCTSTR GT_CLIP_BARS_STEM = "VRKS Geotek StrekkArmering StøttemurMur";
constexpr LPCTSTR GT_CLIP_BARS_FOOTING_WIDTH = "VRKS Geotek StrekkArmering FundamentBre";
constexpr LPCTSTR GT_CLIP_BARS_BASE = "VRKS Geotek StrekkArmering StøttemurSal";
constexpr LPCTSTR GT_CLIP_BARS_FOOTING_LENGTH = "VRKS Geotek StrekkArmering FundamentLen";
constexpr LPCTSTR GT_CLIP_BARS_STRIP = "VRKS Geotek StrekkArmering Stripe";
constexpr LPCTSTR GT_CLIP_COLUMN_BARS = "VRKS Geotek SøyleArmering";
constexpr LPCTSTR GT_CLIP_WALL_SOILS = "VRKS Geotek Jorddata Støttemur";
constexpr LPCTSTR GT_CLIP_FOUNDATION_SOIL = "VRKS Geotek Jorddata Fundament";
constexpr LPCTSTR GT_CLIP_LOADS_WALL = "VRKS Geotek Laster Støttemur";
constexpr LPCTSTR GT_CLIP_LOADS_FOOTING = "VRKS Geotek Laster Fundament";
constexpr LPCTSTR GT_CLIP_LOADS_STRIP = "VRKS Geotek Laster Stripe";
// The "1 Last" names must stay different from the "Laster" names above, or a single load and the
// loads would share one id.
constexpr LPCTSTR GT_CLIP_LOAD_WALL = "VRKS Geotek 1 Last Støttemur";
constexpr LPCTSTR GT_CLIP_LOAD_FOOTING = "VRKS Geotek 1 Last Fundament";
constexpr LPCTSTR GT_CLIP_LOAD_STRIP = "VRKS Geotek 1 Last Stripe";
// No foundation kind in the name, so all three models use the same id for combinations.
constexpr LPCTSTR GT_CLIP_COMBINATIONS = "VRKS Geotek Kombinasjoner";
constexpr LPCTSTR GT_CLIP_COMBINATION = "VRKS Geotek 1 Kombinasjon";

// All 23 in their order.
constexpr LPCTSTR kSoilClipboardFormats[] = {
    GT_CLIP_MATERIAL,          GT_CLIP_GEOMETRY_WALL,       GT_CLIP_GEOMETRY_FOOTING,   GT_CLIP_GEOMETRY_STRIP,
    GT_CLIP_GENERAL_WALL,      GT_CLIP_GENERAL_FOOTING,     GT_CLIP_GENERAL_STRIP,      GT_CLIP_BARS_STEM,
    GT_CLIP_BARS_FOOTING_WIDTH, GT_CLIP_BARS_BASE,          GT_CLIP_BARS_FOOTING_LENGTH, GT_CLIP_BARS_STRIP,
    GT_CLIP_COLUMN_BARS,       GT_CLIP_WALL_SOILS,          GT_CLIP_FOUNDATION_SOIL,    GT_CLIP_LOADS_WALL,
    GT_CLIP_LOADS_FOOTING,     GT_CLIP_LOADS_STRIP,         GT_CLIP_LOAD_WALL,          GT_CLIP_LOAD_FOOTING,
    GT_CLIP_LOAD_STRIP,        GT_CLIP_COMBINATIONS,        GT_CLIP_COMBINATION};
