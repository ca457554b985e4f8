# Builds the libFuzzer targets with clang (ASan and UBSan too) in a build of their own and runs
# each for a short while from its seed corpus in tests/fuzz/corpus. Exit 77 (skipped) without
# clang. A crash leaves its input in the work folder and fails the test.
# Usage: bash run_fuzzers.sh SOURCE_DIR BUILD_DIR SECONDS_EACH
set -euo pipefail
SOURCE=$1
BUILD=$2
SECONDS_EACH=$3
if ! command -v clang++ > /dev/null; then
  echo "skipped: clang++ is not installed (tools/setup.sh installs it)"
  exit 77
fi
cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFROSTCUP_SANITIZE=ON -DFROSTCUP_FUZZ=ON -DBUILD_TESTING=OFF -DFROSTCUP_BENCH=OFF > "$BUILD.configure.log" 2>&1 ||
  { cat "$BUILD.configure.log"; exit 1; }
# NOTE: two jobs, since this runs beside the other tests on machines with few cores.
cmake --build "$BUILD" -j 2 --target scene_file_fuzz compose_fuzz settings_fuzz script_fuzz
# The address sanitizer's allocator keeps what it freed: with its default 256 MB held back and
# nothing handed back to the system, composition's process grew past 1 GB in 20 s with 27 MB
# alive (seen in CI). Held back less and handed back often, it stays near 550 MB.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=32:allocator_release_to_os_interval_ms=500"
failed=0
# Each target with the memory (MB) and the time for one input (s) it may use. Composition alone
# is held to less memory than the others: its worst refused file takes about 110 MB without the
# sanitizers, and the address sanitizer adds its margins and what it holds back, so a file that
# grows without end (1 GB in 2 s before composition had its limits) is a finding.
# Composition's longest refusals take 3 s under the sanitizers, so the two targets that compose
# have more time (a stall took 70 s or more).
for entry in scene_file:2048:30 compose:1536:30 settings:2048:10 script:2048:10; do
  IFS=: read -r target rss_mb timeout <<< "$entry"
  work=$BUILD/work/$target
  mkdir -p "$work/corpus"
  # New inputs go to the work corpus; the seeds in the repository stay as they are.
  if (cd "$work" && "$BUILD/tests/fuzz/${target}_fuzz" -max_total_time="$SECONDS_EACH" -timeout="$timeout" -rss_limit_mb="$rss_mb" \
        -print_final_stats=1 corpus "$SOURCE/tests/fuzz/corpus/$target" > log.txt 2>&1); then
    echo "passed: $target ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | grep -o '[0-9]*$') inputs in $SECONDS_EACH s)"
  else
    echo "FAILED: $target; the input that broke it is in $work:"; grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$work/log.txt" | head -20
    failed=1
  fi
done
exit $failed
