#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a folder of their own and runs each
# for a bounded time (LNGSIM_FUZZ_SECONDS, default 60 in all). Skips, without
# failing, where clang or its libFuzzer runtime is missing.
set -euo pipefail
src="@CMAKE_SOURCE_DIR@"
case "$src" in *@*) src="$(cd "$(dirname "$0")/.." && pwd)" ;; esac
out="${LNGSIM_FUZZ_BUILD:-$src/build-fuzz}"
seconds="${LNGSIM_FUZZ_SECONDS:-60}"
targets=(fuzz_link_stream)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found; fuzzing skipped"; exit 0
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long){return 0;}\n' \
  > "$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: clang's libFuzzer is not available; fuzzing skipped"; exit 0
fi

cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DLNGSIM_BUILD_FUZZ=ON -DLNGSIM_BUILD_TESTS=OFF -DLNGSIM_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" --target "${targets[@]}" --parallel "$(nproc)"

per=$(( seconds / ${#targets[@]} )); (( per > 0 )) || per=1
for t in "${targets[@]}"; do
  corpus="$out/fuzz/corpus_${t#fuzz_}"
  mkdir -p "$corpus"
  seeds="$src/fuzz/corpus/${t#fuzz_}"
  echo "fuzz: $t for ${per}s"
  "$out/fuzz/$t" -max_total_time="$per" -max_len=40000 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus" "$seeds"
done
