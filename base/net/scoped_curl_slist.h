#ifndef BASE_NET_SCOPED_CURL_SLIST_H
#define BASE_NET_SCOPED_CURL_SLIST_H

#include <QtGlobal>

struct curl_slist;

// Owns one libcurl string list, empty at first. One thread at a time.
class ScopedCurlSlist
{
public:
    ScopedCurlSlist() = default;
    ~ScopedCurlSlist();

    // Appends a copy of |text|; false, with the list unchanged, when libcurl cannot.
    bool append(const char* text);
    // Frees every entry. A handle that still points at the list must be told first.
    void clear();

    curl_slist* get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
    Q_DISABLE_COPY(ScopedCurlSlist)
};

#endif  // BASE_NET_SCOPED_CURL_SLIST_H
