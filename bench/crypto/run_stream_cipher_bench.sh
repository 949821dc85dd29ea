#!/bin/sh
# Prints the stream cipher's throughput at 20 B, 1 KiB, 16 KiB and 256 KiB beside
# `openssl speed -evp aes-256-gcm` (and its -aead form) and a raw OpenSSL loop run in between,
# measured in the same run, with ratios.
# Usage: bench/crypto/run_stream_cipher_bench.sh [build directory]
set -e
build=${1:-build}
exec "$build/bench/crypto/stream_cipher_bench" --benchmark_min_time=1 \
    --benchmark_counters_tabular=true
