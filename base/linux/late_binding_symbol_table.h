#ifndef BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H
#define BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H

#include <array>
#include <cstddef>

// The dynamic loader steps behind every run-time bound library. Each failure is logged.
void* internalLoadDll(const char* dll_name);
// Stores the address of each of the first |count| names at the same index of |symbols|; stops
// at the first name that does not resolve (entries before it stay filled) and returns false.
bool internalLoadSymbols(void* handle, int count, const char* const symbol_names[],
                         void* symbols[]);
void internalUnloadDll(void* handle);

// One library bound at run time: opened on the first load() and its N functions looked up by
// name, so the program neither links against it nor fails to start without it. A library that
// cannot be opened is tried again on the next load(); one that lacks a function is given up for
// good, since it will not grow the function while the process runs.
//
// load() and unload() take no lock: one thread at a time loads a table. Once loaded, the
// addresses are only read and may be used from any thread. |dll_name| and the name texts are not
// owned and must outlive the table (they are constants).
template <size_t N>
class LateBindingSymbolTable
{
public:
    LateBindingSymbolTable(const char* dll_name, const std::array<const char*, N>& symbol_names)
        : dll_name_(dll_name), symbol_names_(symbol_names)
    {
        symbols_.fill(nullptr);
    }

    ~LateBindingSymbolTable() { unload(); }

    static constexpr size_t symbolCount() { return N; }

    bool isLoaded() const { return handle_ != nullptr; }
    bool hasLoadFailed() const { return load_failed_; }

    bool load()
    {
        if (handle_)
            return true;
        if (load_failed_)
            return false;

        handle_ = internalLoadDll(dll_name_);
        if (!handle_)
            return false;

        if (internalLoadSymbols(handle_, static_cast<int>(N), symbol_names_.data(),
                                symbols_.data()))
        {
            return true;
        }

        load_failed_ = true;
        unload();
        return false;
    }

    void unload()
    {
        if (!handle_)
            return;
        internalUnloadDll(handle_);
        handle_ = nullptr;
        symbols_.fill(nullptr);
    }

    // The address of the function at |index| of the name list; valid only after load() gave true.
    void* symbol(size_t index) const { return symbols_[index]; }

private:
    const char* const dll_name_;
    const std::array<const char*, N> symbol_names_;

    void* handle_ = nullptr;
    bool load_failed_ = false;
    std::array<void*, N> symbols_;

    LateBindingSymbolTable(const LateBindingSymbolTable&) = delete;
    LateBindingSymbolTable& operator=(const LateBindingSymbolTable&) = delete;
};

#endif  // BASE_LINUX_LATE_BINDING_SYMBOL_TABLE_H
