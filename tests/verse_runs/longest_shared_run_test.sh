#!/usr/bin/env bash
# The word-run check of the verse lists: against a Kralice text of Gn 1:1-2,
# each line's longest shared run must be found across verse numbers, case and
# punctuation, in either encoding, and a missing file must be a clear error.
#   bash longest_shared_run_test.sh SOURCE_ROOT
set -u
script=$1/tools/verse_runs/longest_shared_run.py
tmp=$(mktemp -d /tmp/kvelo-verse-runs.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0

printf '%s\n' \
  '1 Na počátku stvořil Bůh nebe a zemi. 2 Země pak byla nesličná a pustá,' \
  'a tma byla nad propastí, a Duch Boží vznášel se nad vodami.' >"$tmp/ref.txt"

# line of the list | expected "length<TAB>run" of its longest shared run
cases=(
  'Na počátku stvořil Bůh nebe a zemi. /Genesis 1:1|7	na počátku stvořil bůh nebe a zemi'
  '„NA POČÁTKU“ stvořil - Bůh! /Genesis 1:1|4	na počátku stvořil bůh'
  'Bůh stvořil nebe i zemi; země pak byla nesličná a pustá. /Genesis 1:1-2|7	zemi země pak byla nesličná a pustá'
  'a zemi. Země byla tichá /Genesis 1:1-2|3	a zemi země'
  'Hospodin je můj pastýř, nouzi mít nebudu. /Žalm 23:1|0	'
)
for c in "${cases[@]}"; do
  line=${c%%|*}
  want=${c#*|}
  printf '%s\n' "$line" >"$tmp/list.txt"
  got=$(python3 "$script" "$tmp/list.txt" "$tmp/ref.txt" | cut -f2,4)
  [ "$got" = "$want" ] || { echo "FAIL: '$line': got '$got', expected '$want'"; failures=$((failures + 1)); }
done

# The longest run over several references, the reference that holds it, and
# a list in Windows-1250 like the built program's.
printf '%s\n' 'Země pak byla pustá. /Genesis 1:2' 'Duch Boží vznášel se nad vodami. /Genesis 1:2' \
  | iconv -f UTF-8 -t CP1250 >"$tmp/list1250.txt"
printf 'Duch Boží vznášel se nad vodami\n' >"$tmp/other.txt"
got=$(python3 "$script" "$tmp/list1250.txt" "$tmp/ref.txt" "$tmp/other.txt" --lines 2 | cut -f1-3)
want=$(printf '2\t6\t%s' "$tmp/ref.txt")
[ "$got" = "$want" ] || { echo "FAIL: --lines 2 over two references: got '$got', expected '$want'"; failures=$((failures + 1)); }

# --fail-at gates on the longest run; --min hides the shorter lines.
python3 "$script" "$tmp/list1250.txt" "$tmp/ref.txt" --fail-at 7 >/dev/null
[ $? = 0 ] || { echo "FAIL: --fail-at 7 failed with runs of at most 6"; failures=$((failures + 1)); }
python3 "$script" "$tmp/list1250.txt" "$tmp/ref.txt" --fail-at 6 >/dev/null
[ $? = 1 ] || { echo "FAIL: --fail-at 6 passed a run of 6"; failures=$((failures + 1)); }
got=$(python3 "$script" "$tmp/list1250.txt" "$tmp/ref.txt" --min 6 | cut -f1)
[ "$got" = 2 ] || { echo "FAIL: --min 6 printed lines '$got', expected 2"; failures=$((failures + 1)); }

# A missing reference is an error with its name, not a traceback.
python3 "$script" "$tmp/list1250.txt" "$tmp/missing.txt" >/dev/null 2>"$tmp/err"
status=$?
if [ $status != 2 ] || ! grep -q 'missing.txt' "$tmp/err" || grep -q Traceback "$tmp/err"; then
  echo "FAIL: a missing reference exited $status with: $(cat "$tmp/err")"
  failures=$((failures + 1))
fi

[ $failures = 0 ] && echo "longest_shared_run: all cases pass"
exit $((failures > 0))
