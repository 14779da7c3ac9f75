#!/usr/bin/env bash
# Checks which folder includes which: the layers point down only, the model
# column knows no windows, and Qt stays in the platform's back end. Prints
# every offending line and fails when there is one.
#
# Each folder of the table may include the folders it names ("<folder>/*"
# takes its sub-folders too). Its tests/, fuzz/ and bench/ folders may also
# include the test support and their own helpers, and the platform's tests
# the back end.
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
concrete_ui="$ui concrete/members concrete/plates"
programs="$ui statics/model statics/ui concrete/members concrete/plates concrete/ui"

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
  [framework/app/testprogram]="$app framework/model/testmodel framework/app/testprogram"
  [framework/graphics]="$graphics"
  [framework/ui]="$ui"
  [statics/model]="$statics"
  [statics]="$statics"
  [concrete/members]="$members"
  [concrete/plates]="$plates"
  [concrete/ui]="$concrete_ui concrete/ui"
  [statics/ui]="$ui statics/model statics/ui concrete/members concrete/plates"
  [statics/ui/testprogram]="$programs platform/testsupport statics/ui/testprogram"
  [programs/vkalo]="$face programs/vkalo"
  [programs/qvdemo]="$programs programs/qvdemo"
  [programs/qvbeam]="$programs programs/qvbeam"
  [programs/qvbeam/model]="$members programs/qvbeam/model"
  [programs/qvbeam/ui]="$programs programs/qvbeam/model programs/qvbeam/ui"
  [programs/qvbeam/shell]="$programs programs/qvbeam/model programs/qvbeam/ui programs/qvbeam/shell"
  [programs/qvsoil/ui]="$programs programs/qvsoil/model programs/qvsoil/ui"
  [programs/qvsoil/shell]="$programs programs/qvsoil/model programs/qvsoil/ui programs/qvsoil/shell"
  [programs/qvsoil/model]="$plates programs/qvsoil/model"
  [programs/qvsect/ui]="$programs programs/qvsect/model programs/qvsect/ui"
  [programs/qvsect/model]="$plates programs/qvsect/model"
  [programs/qvsect/shell]="$programs programs/qvsect/model programs/qvsect/ui programs/qvsect/shell"
  [programs/qvstat/shell]="$programs programs/qvstat/shell"
  [programs/qvpunch/ui]="$programs programs/qvpunch/model programs/qvpunch/ui"
  [programs/qvpunch/shell]="$programs programs/qvpunch/model programs/qvpunch/ui programs/qvpunch/shell"
  [programs/qvpunch/model]="$plates programs/qvpunch/model"
  [programs/rozezud/model]="$base programs/rozezud/model"
  [programs/rozezud/ui]="$face programs/rozezud/model programs/rozezud/ui"
  [programs/rozezud/shell]="$face programs/rozezud/model programs/rozezud/ui programs/rozezud/shell"
)

# What the tests, fuzz targets and benchmarks of a folder may use besides.
test_extras="platform/offscreen platform/testsupport framework/model/testmodel framework/app/testprogram statics/ui/testprogram"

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
    case "$dir" in
      */tests | */fuzz | */bench) owner="${dir%/*}"; testing=1 ;;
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
      rules="$rules $test_extras $dir"
      case "$owner" in platform/*) rules="$rules platform/qt"; qt_allowed=1 ;; esac
    fi
  fi
  [ $known -eq 1 ] || continue
  if [[ "$text" =~ \#include[[:space:]]*\"([^\"]+)\" ]]; then
    included="${BASH_REMATCH[1]}"
    [[ "$included" == */* ]] || continue # a file beside the source
    target="${included%/*}"
    may_include "$rules" "$target" || complain "$file:$line: $owner may not include $target: $text"
  elif [[ "$text" =~ \#include[[:space:]]*\<(Q[A-Za-z]+|Qt[A-Za-z]*/)[^\>]*\> ]] && [ $qt_allowed -eq 0 ]; then
    complain "$file:$line: only the platform's back end includes Qt: $text"
  fi
done < <(git grep -n '#include' -- '*.h' '*.cpp')

if [ $failures -gt 0 ]; then
  echo "$failures include(s) break the layering"
  exit 1
fi
echo "Includes follow the layers."
