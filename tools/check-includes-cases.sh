#!/usr/bin/env bash
# The cases of tools/check-includes.sh: one include line at a time, each
# kept or refused as the layers say. Prints every case the script answers
# otherwise and fails when there is one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
lines="$(mktemp)"
trap 'rm -f "$lines"' EXIT
failures=0

expect() { # <kept|refused> <including file> <included file>
  printf '%s:1:#include "%s"\n' "$2" "$3" > "$lines"
  local answer=refused
  if "$here/check-includes.sh" "$lines" > /dev/null; then
    answer=kept
  fi
  if [ "$answer" != "$1" ]; then
    echo "$2 including $3: $answer, should be $1"
    failures=$((failures + 1))
  fi
}

# The tests, fuzz targets and benchmarks of a folder without windows use
# the test support without windows alone.
expect refused programs/qvsoil/model/fuzz/SoilDocumentFuzzer.cpp framework/app/testprogram/DocumentBytes.h
expect refused statics/model/fuzz/StaticsDocumentFuzzer.cpp framework/app/testprogram/FileProgram.h
expect refused programs/qvsect/model/tests/FileTests.cpp statics/ui/testprogram/StatikkTestProgram.h
expect refused concrete/members/bench/MembersBench.cpp platform/testsupport/WindowsTestSupport.h
expect refused framework/model/tests/RecordTests.cpp platform/offscreen/OffscreenScreen.h
expect refused programs/qvbeam/model/fuzz/BeamPasteFuzzer.cpp programs/qvbeam/ui/CQvBeamDoc.h
expect refused programs/qvbeam/model/fuzz/BeamPasteFuzzer.cpp programs/qvbeam/ui/fuzz/BeamViews.h
expect kept programs/qvsoil/model/tests/FileTests.cpp platform/testsupport/TestSupport.h
expect kept programs/qvsoil/model/fuzz/SoilPasteFuzzer.cpp platform/offscreen/CheckedTypes.h
expect kept statics/model/tests/RunTests.cpp framework/model/testmodel/TestModel.h
expect kept platform/base/tests/FileTests.cpp platform/testsupport/TestSupport.h

# Those of a folder with windows use all of the test support, and the
# helpers of the same kind of the folders they may include.
expect kept programs/qvbeam/ui/tests/ViewTests.cpp platform/testsupport/WindowsTestSupport.h
expect kept programs/qvsoil/shell/fuzz/SoilDocumentFuzzer.cpp framework/app/testprogram/DocumentFuzzing.h
expect kept framework/app/testprogram/DamagedFileTest.h platform/testsupport/WindowsTestSupport.h
expect kept programs/qvsoil/shell/fuzz/SoilDocumentFuzzer.cpp programs/qvsoil/model/fuzz/SoilFuzzModels.h
expect kept programs/qvstat/shell/fuzz/StaticsDocumentFuzzer.cpp statics/model/fuzz/StaticsFuzzModel.h
expect refused programs/qvsoil/shell/tests/DocumentTests.cpp programs/qvsoil/model/fuzz/SoilFuzzModels.h
expect refused programs/qvstat/shell/fuzz/StaticsDocumentFuzzer.cpp programs/qvbeam/model/fuzz/BeamFuzzModels.h

if [ $failures -gt 0 ]; then
  echo "$failures case(s) of the include check answered wrongly"
  exit 1
fi
echo "The include check answers every case."
