// Linked into the targets whose inputs meet password keys: Argon2id at the program's cost
// (128 MiB, four passes) takes about a second for each derivation, which would leave a ten-minute
// run a few hundred inputs. argon2_ctx is interposed here with the same function at the smallest
// cost; the seeds are sealed under keys derived the same way.

#include <argon2.h>
#include <dlfcn.h>

#include <cstdlib>

extern "C" int argon2_ctx(argon2_context* context, argon2_type type)
{
    using Function = int (*)(argon2_context*, argon2_type);
    static const auto real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "argon2_ctx"));
    if (!real)
        abort();
    argon2_context cheap = *context;
    cheap.t_cost = 1;
    cheap.m_cost = 8 * cheap.lanes;
    return real(&cheap, type);
}
