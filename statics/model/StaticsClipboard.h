// The clipboard formats of the beam statics, by name; the statics
// application registers them in this order at its start, and the same name
// always gives the same id.
#pragma once

#include "platform/base/WinTypes.h"

constexpr LPCTSTR ST_CLIP_ALL_LOAD_CASES = "VRKS DozeRovez Alle Lasttilfeller";
constexpr LPCTSTR ST_CLIP_ONE_LOAD_CASE = "VRKS DozeRovez Et Lasttilfelle";
constexpr LPCTSTR ST_CLIP_ALL_COMBINATIONS = "VRKS DozeRovez Alle Kombinasjoner";
constexpr LPCTSTR ST_CLIP_ONE_COMBINATION = "VRKS DozeRovez En Kombinasjon";

// The id of the format.
UINT StaticsClipboardFormat(LPCTSTR name);
