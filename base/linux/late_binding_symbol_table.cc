#include "base/linux/late_binding_symbol_table.h"

#include "base/logging.h"

#include <dlfcn.h>

namespace
{

const char* loaderError(const char* error)
{
    return error ? error : "No error";
}

}  // namespace

void* internalLoadDll(const char* dll_name)
{
    void* handle = dlopen(dll_name, RTLD_NOW);
    if (!handle)
        LOG(LS_ERROR) << "Can't load" << dll_name << ":" << loaderError(dlerror());
    return handle;
}

bool internalLoadSymbols(void* handle, int count, const char* const symbol_names[], void* symbols[])
{
    // A null address can be a valid answer, so only the loader's error state tells failure
    // apart; start from a clean one.
    dlerror();

    for (int i = 0; i < count; ++i)
    {
        symbols[i] = dlsym(handle, symbol_names[i]);

        const char* error = dlerror();
        if (error)
        {
            LOG(LS_ERROR) << "Error loading symbol" << symbol_names[i] << ":" << error;
            return false;
        }
        if (!symbols[i])
        {
            LOG(LS_ERROR) << "Symbol" << symbol_names[i] << "is NULL";
            return false;
        }
    }
    return true;
}

void internalUnloadDll(void* handle)
{
    if (dlclose(handle) != 0)
        LOG(LS_ERROR) << loaderError(dlerror());
}
