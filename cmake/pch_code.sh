#!/bin/bash
# The launcher of a compile whose object is to hold a precompiled header's code: it runs the compile (for its object's
# name and its dependencies' file), then compiles the header with FLAGS into that object and runs OBJCOPY on it.
#   pch_code.sh HEADER OBJCOPY [OBJCOPY's options] -- FLAGS -- COMPILE
set -euo pipefail
header=$1
shift
copy=()
while [[ $1 != -- ]]; do copy+=("$1"); shift; done
shift
flags=()
while [[ $1 != -- ]]; do flags+=("$1"); shift; done
shift
"$@"
object=
previous=
for argument; do
  [[ $previous == -o ]] && object=$argument
  previous=$argument
done
"$1" "${flags[@]}" -c "$header" -o "$object"
"${copy[@]}" "$object"
