// The geometry and the member record of each element kind, as the run
// record makes them for its lists 112 and 111.
#pragma once

class CQvRecord;

// The program's geometry record of the kind; null for a code that is no
// element kind.
CQvRecord* CreateSectGeometry(int kind);
// The member of the kind, whose cross-section is the kind's; null for a
// code that is no element kind.
CQvRecord* CreateSectMember(int kind);
