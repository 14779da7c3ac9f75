#!/usr/bin/env bash
# Checks which folder includes which: the layers point down only, the model
# column knows no windows, and Qt stays in the platform's back end. Prints
# every offending line and fails when there is one. check-includes.sh [file]
# checks the include lines of the file instead of the sources'.
#
# Each folder of the table may include the folders it names ("<folder>/*"
# takes its sub-folders too). Its tests/, fuzz/ and bench/ folders may also
# include the test support, their own helpers and the helpers of the same
# kind of the folders it may include, and the platform's tests the back
# end; those of a folder without windows only the test support that has
# none.
set -euo pipefail
cd "$(dirname "$0")/.."

base="platform/base"
face="platform/base platform/app platform/window platform/dialog platform/gdi"
model="$base framework/model"
app="$face framework/model framework/app"
graphics="$app framework/graphics"
ui="$graphics framework/ui"
statics="$model statics/model"
members="$statics concrete/members"
plates="$members concrete/plates"
programs="$ui statics/model statics/ui concrete/members concrete/plates"
concrete_ui="$ui statics/model concrete/members"
views="$programs concrete/ui concrete/ui/corners"

declare -A allowed=(
  [platform/base]="$base"
  [platform/app]="$face"
  [platform/window]="$face"
  [platform/dialog]="$face"
  [platform/gdi]="$face"
  [platform/qt]="$face platform/qt"
  [platform/offscreen]="$face platform/offscreen"
  [platform/testsupport]="$face platform/qt platform/offscreen platform/testsupport"
  [framework/model]="$model"
  [framework/model/testmodel]="$model framework/model/testmodel"
  [framework/app]="$app"
  [framework/app/testprogram]="$app framework/model/testmodel platform/offscreen platform/testsupport framework/app/testprogram"
  [framework/graphics]="$graphics"
  [framework/ui]="$ui"
  [statics/model]="$statics"
  [statics]="$statics"
  [concrete/members]="$members"
  [concrete/plates]="$plates"
  [concrete/ui]="$concrete_ui"
  [concrete/ui/corners]="$programs concrete/ui/corners"
  [statics/ui]="$programs"
  [statics/ui/testprogram]="$programs platform/testsupport statics/ui/testprogram"
  [programs/vkalo]="$face programs/vkalo"
  [programs/qvdemo]="$views programs/qvdemo"
  [programs/qvbeam]="$views programs/qvbeam"
  [programs/qvbeam/model]="$members programs/qvbeam/model"
  [programs/qvbeam/ui]="$views programs/qvbeam/model programs/qvbeam/ui"
  [programs/qvbeam/shell]="$views programs/qvbeam/model programs/qvbeam/ui programs/qvbeam/shell"
  [programs/qvsoil/ui]="$views programs/qvsoil/model programs/qvsoil/ui"
  [programs/qvsoil/shell]="$views programs/qvsoil/model programs/qvsoil/ui programs/qvsoil/shell"
  [programs/qvsoil/model]="$plates programs/qvsoil/model"
  [programs/qvsect/ui]="$views programs/qvsect/model programs/qvsect/ui"
  [programs/qvsect/model]="$plates programs/qvsect/model"
  [programs/qvsect/shell]="$views programs/qvsect/model programs/qvsect/ui programs/qvsect/shell"
  [programs/qvstat/ui]="$views programs/qvstat/ui"
  [programs/qvstat/shell]="$views programs/qvstat/ui programs/qvstat/shell"
  [programs/qvpunch/ui]="$views programs/qvpunch/model programs/qvpunch/ui"
  [programs/qvpunch/shell]="$views programs/qvpunch/model programs/qvpunch/ui programs/qvpunch/shell"
  [programs/qvpunch/model]="$plates programs/qvpunch/model"
  [programs/rozezud/model]="$base programs/rozezud/model"
  [programs/rozezud/ui]="$face programs/rozezud/model programs/rozezud/ui"
  [programs/rozezud/shell]="$face framework/ui/BitmapFile.h programs/rozezud/model programs/rozezud/ui programs/rozezud/shell"
)

# What the tests, fuzz targets and benchmarks of a folder may use besides;
# of a folder that may not use windows, the shared test models and the
# headers of the test support without windows.
test_extras="platform/offscreen platform/testsupport framework/model/testmodel framework/app/testprogram statics/ui/testprogram"
windowless_test_extras="framework/model/testmodel platform/testsupport/TestSupport.h platform/testsupport/SourceFiles.h platform/offscreen/CheckedTypes.h
  platform/offscreen/OffscreenEnvironment.h platform/offscreen/StartupProcess.h"

may_include() { # <allowed folders> <included folder>
  local folder
  for folder in $1; do
    [ "$2" = "$folder" ] && return 0
  done
  return 1
}

failures=0
complain() {
  echo "$1"
  failures=$((failures + 1))
}

# The include lines, "<file>:<line>:<text>": those of the sources, or those
# of the file given (the cases of tools/check-includes-cases.sh).
include_lines() {
  if [ $# -gt 0 ]; then
    cat "$1"
  else
    git grep -n '#include' -- '*.h' '*.cpp'
  fi
}

last=""
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  text="${rest#*:}"
  if [ "$file" != "$last" ]; then
    last="$file"
    dir="${file%/*}"
    owner="$dir"
    testing=0
    kind=""
    case "$dir" in
      */tests | */fuzz | */bench) owner="${dir%/*}"; testing=1; kind="${dir##*/}" ;;
    esac
    known=1
    if [ -z "${allowed[$owner]+x}" ]; then
      complain "$file: the folder $owner has no row in tools/check-includes.sh"
      known=0
    fi
    rules="${allowed[$owner]:-} $owner"
    qt_allowed=0
    case "$owner" in platform/qt | platform/testsupport) qt_allowed=1 ;; esac
    if [ $testing -eq 1 ]; then
      # A folder's tests also share helpers of their own.
      if may_include "${allowed[$owner]:-}" platform/window; then
        rules="$rules $test_extras $dir"
      else
        rules="$rules $windowless_test_extras $dir"
      fi
      case "$owner" in platform/*) rules="$rules platform/qt"; qt_allowed=1 ;; esac
    fi
  fi
  [ $known -eq 1 ] || continue
  if [[ "$text" =~ \#include[[:space:]]*\"([^\"]+)\" ]]; then
    included="${BASH_REMATCH[1]}"
    [[ "$included" == */* ]] || continue # a file beside the source
    target="${included%/*}"
    may_include "$rules" "$target" || may_include "$rules" "$included" ||
      { [ -n "$kind" ] && [ "${target##*/}" = "$kind" ] && may_include "$rules" "${target%/*}"; } ||
      complain "$file:$line: $owner may not include $target: $text"
  elif [[ "$text" =~ \#include[[:space:]]*\<(Q[A-Za-z]+|Qt[A-Za-z]*/)[^\>]*\> ]] && [ $qt_allowed -eq 0 ]; then
    complain "$file:$line: only the platform's back end includes Qt: $text"
  fi
done < <(include_lines "$@")

if [ $failures -gt 0 ]; then
  echo "$failures include(s) break the layering"
  exit 1
fi
echo "Includes follow the layers."
