#!/usr/bin/env bash
# Compares the library's full load with the same files read by lua5.4 and
# luajit (load_data_set.lua), all pinned to one core, alternating runs.
#
# usage: bench/lua/compare.sh <path-to-gamedata_bench> [rounds]
# env:   GAMEDATA_BENCH_ROOT (default: the shipped res/), CORE (default 4),
#        PASSES (default 21), WARMUPS (default 3), LANG_CODE (default en)
# Needs lua5.4 and luajit (Debian: apt-get install -y lua5.4 luajit).
set -euo pipefail

bench=$(readlink -f "${1:?usage: compare.sh <path-to-gamedata_bench> [rounds]}")
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(readlink -f "${GAMEDATA_BENCH_ROOT:-$here/../../res}")
core=${CORE:-4}
passes=${PASSES:-21}
warmups=${WARMUPS:-3}
lang=${LANG_CODE:-en}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in lua5.4 luajit taskset; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install -y lua5.4 luajit)" >&2; exit 2; }
done

# The file list: the settings, the text tables of one language and the
# configuration tables. Names come from the library's own summary when its
# command-line tool sits next to the benchmark (the list the library loads);
# otherwise from the directories.
list="$work/files"
cli="$(dirname "$bench")/../gamedata"
summary="$work/summary"
if [[ -x "$cli" ]] && "$cli" --root "$root" --lang "$lang" summary >"$summary" 2>/dev/null; then
  echo "file list: from $(readlink -f "$cli") summary"
  echo "settings $root/cfg/cfg_config" >"$list"
  awk '/^text tables/{t=1;next} /^settings/{t=0} t&&/^  /{print $1}' "$summary" |
    while read -r n; do echo "text $root/cfg/localization/$lang/$n"; done >>"$list"
  awk '/^configuration tables/{t=1;next} /^text tables/{t=0} t&&/^  /{print $1}' "$summary" |
    while read -r n; do echo "table $root/cfg/$n"; done >>"$list"
else
  echo "file list: from the directories (no command-line tool next to the benchmark)"
  summary=""
  echo "settings $root/cfg/cfg_config" >"$list"
  for f in "$root/cfg/localization/$lang"/*; do [[ -f $f ]] && echo "text $f"; done >>"$list"
  for f in "$root/cfg"/*; do [[ -f $f && $(basename "$f") != cfg_config ]] && echo "table $f"; done >>"$list"
fi
nfiles=$(wc -l <"$list")
echo "files: $nfiles ($(grep -c '^table' "$list") tables, $(grep -c '^text' "$list") text tables, 1 settings)"
while read -r _ path; do [[ -f $path ]] || { echo "missing $path" >&2; exit 2; }; done <"$list"

# Check once that the Lua reader loads what the library loads: rows per
# table and keys per text table against the library's summary.
lua5.4 "$here/load_data_set.lua" "$list" 1 0 "$work/counts" >/dev/null
luajit "$here/load_data_set.lua" "$list" 1 0 "$work/counts_jit" >/dev/null
cmp -s "$work/counts" "$work/counts_jit" || { echo "lua5.4 and luajit loaded different counts" >&2; exit 3; }
if [[ -n $summary ]]; then
  awk '/^configuration tables|^text tables/{t=1;next} /^settings/{t=0} t&&/^  /{print $1, $2}' "$summary" | sort >"$work/want"
  awk '{print $1, $2}' "$work/counts" | sort >"$work/got"
  if diff "$work/want" "$work/got" >"$work/diff"; then
    echo "counts: every table's rows and every text table's keys match the library ($(awk '{s+=$2} END{print s}' "$work/got") in all)"
  else
    echo "counts differ from the library's summary (< library, > Lua):"; cat "$work/diff"
  fi
fi
awk 'NF==3 && $2!=$3 {n++} END{printf "first-column index: %d of the tables have a first column that is not unique (the map keeps one row per value)\n", n}' "$work/counts"

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), pinned to core $core"
echo "commands:"
echo "  cd $(dirname "$root") && GAMEDATA_BENCH_ROOT=$root taskset -c $core $bench --benchmark_filter=BM_FullLoad --benchmark_repetitions=9 --benchmark_report_aggregates_only=true"
echo "  taskset -c $core lua5.4 $here/load_data_set.lua <file list> $passes $warmups"
echo "  taskset -c $core luajit $here/load_data_set.lua <file list> $passes $warmups"
echo

median_of() { # benchmark name -> median real time in ms
  awk -v n="$1_median" '$1==n { v=$2; u=$3; if (u=="us") v/=1000; else if (u=="ns") v/=1e6; else if (u=="s") v*=1000; printf "%.3f", v }' "$2"
}

printf "%-5s %10s %10s %10s %10s %10s %9s %9s %9s\n" round "floor_ms" "lib_ms" "lua54_ms" "luajit_ms" "jit_wall" "lib/floor" "lua54/lib" "jit/lib"
declare -a L F P J
for ((r = 1; r <= rounds; r++)); do
  (cd "$(dirname "$root")" && GAMEDATA_BENCH_ROOT=$root taskset -c "$core" "$bench" \
    --benchmark_filter='BM_FullLoad' --benchmark_repetitions=9 --benchmark_report_aggregates_only=true) \
    >"$work/bench$r" 2>"$work/bench$r.err"
  taskset -c "$core" lua5.4 "$here/load_data_set.lua" "$list" "$passes" "$warmups" >"$work/lua$r"
  taskset -c "$core" luajit "$here/load_data_set.lua" "$list" "$passes" "$warmups" >"$work/jit$r"
  lib=$(median_of 'BM_FullLoad/threads:1/real_time' "$work/bench$r")
  flo=$(median_of 'BM_FullLoadFloor/real_time' "$work/bench$r")
  lua=$(sed -n 's/^median_ms=\([0-9.]*\).*/\1/p' "$work/lua$r")
  jit=$(sed -n 's/^median_ms=\([0-9.]*\).*/\1/p' "$work/jit$r")
  jw=$(sed -n 's/^wall_median_ms=\([0-9.]*\).*/\1/p' "$work/jit$r")
  L[r]=$lib; F[r]=$flo; P[r]=$lua; J[r]=$jit
  awk -v r="$r" -v f="$flo" -v l="$lib" -v p="$lua" -v j="$jit" -v w="$jw" 'BEGIN{
    printf "%-5s %10.3f %10.3f %10.3f %10.3f %10.3f %8.2fx %8.2fx %8.2fx\n", r, f, l, p, j, w, l/f, p/l, j/l }'
done
med() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END{ if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2 }'; }
mf=$(med "${F[@]}"); ml=$(med "${L[@]}"); mp=$(med "${P[@]}"); mj=$(med "${J[@]}")
rp=(); rj=(); for ((r = 1; r <= rounds; r++)); do
  rp+=("$(awk -v a="${P[r]}" -v b="${L[r]}" 'BEGIN{print a/b}')"); rj+=("$(awk -v a="${J[r]}" -v b="${L[r]}" 'BEGIN{print a/b}')")
done
awk -v f="$mf" -v l="$ml" -v p="$mp" -v j="$mj" -v rp="$(med "${rp[@]}")" -v rj="$(med "${rj[@]}")" 'BEGIN{
  printf "%-5s %10.3f %10.3f %10.3f %10.3f %10s %8.2fx %8.2fx %8.2fx\n", "med", f, l, p, j, "", l/f, p/l, j/l
  printf "median over rounds of the per-round ratios: lua54/lib %.2fx, luajit/lib %.2fx\n", rp, rj }'
echo
echo "details of the last round:"
grep -E '^BM_FullLoad(Floor)?[/_]' "$work/bench$rounds" | grep -E '_median|_cv' || cat "$work/bench$rounds.err"
sed 's/^/  lua5.4: /' "$work/lua$rounds"
sed 's/^/  luajit: /' "$work/jit$rounds"
