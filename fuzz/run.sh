#!/usr/bin/env bash
# Runs the fuzz targets side by side, each for a bounded time, seeded from the
# shipped data and the saved regression inputs, and fails on any crash.
#
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET ...]     (default: every target built)
#
# BUILD_DIR is a build configured with -DGAMEDATA_BUILD_FUZZERS=ON. New inputs
# collect in BUILD_DIR/fuzz/corpus/<target>, so that later runs go on from
# there; a crash leaves its input in BUILD_DIR/fuzz/artifacts/. Save such an
# input under tests/fixtures/fuzz/<target>/ once it is fixed: the regression
# test replays that directory in every build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET ...]}" && pwd)"
seconds="${2:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET ...]}"
shift 2
work="$build/fuzz"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$work"/gamedata_fuzz_*; do
    if [ -x "$bin" ]; then targets+=("${bin##*/gamedata_fuzz_}"); fi
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz: no fuzz targets in $work" >&2; exit 2; }
rm -rf "$work/seeds" "$work/logs"
mkdir -p "$work/seeds" "$work/logs" "$work/artifacts"
python3 "$root/fuzz/seeds.py" "$root/res" "$work/seeds" >/dev/null

seeds_of() {
  case "$1" in
    table_file) echo "$work/seeds/tables" ;;
    text_table) echo "$work/seeds/texts" ;;
    settings) echo "$work/seeds/settings" ;;
    *) echo "$work/seeds/cells" ;;  # the parsed cell forms
  esac
}
# The table-file target covers every table's parser, and libFuzzer's
# entropic schedule spends most of its time weighing that many features;
# without it the target runs about nine times as many inputs.
options_of() {
  case "$1" in
    table_file) echo -entropic=0 ;;
  esac
}
max_len_of() {
  case "$1" in
    table_file | text_table) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

pids=()
for t in "${targets[@]}"; do
  bin="$work/gamedata_fuzz_$t"
  [ -x "$bin" ] || { echo "fuzz: no target $bin (build with -DGAMEDATA_BUILD_FUZZERS=ON)" >&2; exit 2; }
  mkdir -p "$work/corpus/$t"
  corpora=("$work/corpus/$t" "$(seeds_of "$t")")
  [ -d "$root/tests/fixtures/fuzz/$t" ] && corpora+=("$root/tests/fixtures/fuzz/$t")
  # A hang counts as a crash: -timeout bounds one input, the outer timeout the run.
  timeout --kill-after=30 $((seconds + 120)) "$bin" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len_of "$t")" \
    -use_value_profile=1 $(options_of "$t") -dict="$root/fuzz/$t.dict" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$t-" \
    "${corpora[@]}" \
    >"$work/logs/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  log="$work/logs/$t.log"
  ran="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
  added="$(sed -n 's/^stat::new_units_added: *//p' "$log")"
  corpus="$(find "$work/corpus/$t" -type f | wc -l)"
  echo "fuzz $t: $status, ${ran:-?} s, ${runs:-?} runs (${rate:-?}/s), ${added:-?} new inputs, corpus $corpus"
  if [ "$status" = FAILED ]; then
    grep -E '^(==[0-9]+==ERROR|SUMMARY|fuzz harness:|artifact_prefix|Test unit written)' "$log" | head -20 || true
    echo "   full log: $log"
  fi
done
exit "$failed"
