#ifndef BENCH_CPU_REFERENCE_H
#define BENCH_CPU_REFERENCE_H

namespace bench
{

// The calling thread's CPU clock, in seconds.
double threadCpuSeconds();

// CPU seconds of one g^e mod N in the 8192-bit SRP group with a fresh 1024-bit e (the size of a
// client's private value), averaged over |rounds|: the unit the handshake figures are given in.
double modExp8192Seconds(int rounds);

}  // namespace bench

#endif  // BENCH_CPU_REFERENCE_H
