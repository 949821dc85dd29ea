#!/bin/sh
# Prints one Argon2id derivation's wall time and peak memory beside the argon2 tool's, with
# ratios. Usage: bench/crypto/run_password_hash_bench.sh [build directory]
set -e
build=${1:-build}
exec "$build/bench/crypto/password_hash_bench" --benchmark_counters_tabular=true
