# Every C++ file of the tree follows .clang-format. Exit 77 (skipped) without clang-format.
# Usage: bash format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! command -v clang-format > /dev/null; then
  echo "skipped: clang-format is not installed (tools/setup.sh installs it)"
  exit 77
fi
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | grep -v '/data/' | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "passed: ${#files[@]} files follow .clang-format"
