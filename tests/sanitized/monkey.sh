# The monkey over the whole game in a build of its own with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-to-int overflow included): any report, error line, stuck
# scene or growth fails the test, and the seed and the script of the events are printed.
# Usage: bash monkey.sh SOURCE_DIR BUILD_DIR EVENTS SEED
set -euo pipefail
SOURCE=$1
BUILD=$2
EVENTS=$3
SEED=$4
cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFROSTCUP_SANITIZE=ON -DBUILD_TESTING=OFF \
  -DFROSTCUP_BENCH=OFF > "$BUILD.configure.log" 2>&1 || { cat "$BUILD.configure.log"; exit 1; }
grep -q 'FROSTCUP_FLOAT_CAST_CHECK:INTERNAL=1' "$BUILD/CMakeCache.txt" || echo "note: this compiler has no -fsanitize=float-cast-overflow"
# NOTE: two jobs, since this runs beside the other tests on machines with few cores.
cmake --build "$BUILD" -j 2 --target frostcup
export SDL_AUDIODRIVER=dummy
# A small quarantine keeps freed memory from looking like growth; leaks are still reported.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=16:abort_on_error=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1:halt_on_error=1"
WORK=$BUILD/monkey
mkdir -p "$WORK"
cd "$WORK"
start=$(date +%s)
set +e
"$BUILD/frostcup" --headless --assets "$SOURCE/assets" --monkey "$EVENTS" --seed "$SEED" --monkey-script "$WORK/monkey-$SEED.script" \
  > out.txt 2> err.txt
code=$?
set -e
cat out.txt
if [ "$code" -ne 0 ] || grep -qE 'runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer' err.txt; then
  echo "FAILED: the monkey (seed $SEED) exited $code after $(( $(date +%s) - start )) s:"
  grep -v '^    #' err.txt | head -40
  exit 1
fi
echo "passed: $EVENTS events under the sanitizers in $(( $(date +%s) - start )) s"
