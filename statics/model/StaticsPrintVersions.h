// The file versions of the print contents.
#pragma once

// Up to this data version files hold no combination choices (and the
// choices hold no span choices of their own).
constexpr int PR_VERSION_WITHOUT_CHOICES = 610;
// The old-format bits the print contents add for such files.
constexpr int PR_OLD_FORMAT_FLAGS = 0x8 | 0x10;
