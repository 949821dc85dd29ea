/*
 * Builds and frees a libcurl string list.
 */
#include "base/net/scoped_curl_slist.h"

#include <curl/curl.h>

ScopedCurlSlist::~ScopedCurlSlist()
{
    curl_slist_free_all(list_);
}

bool ScopedCurlSlist::append(const char* text)
{
    curl_slist* list = curl_slist_append(list_, text);
    if (!list)
        return false;
    list_ = list;
    return true;
}

void ScopedCurlSlist::clear()
{
    curl_slist_free_all(list_);
    // Without this the destructor would free the entries a second time.
    list_ = nullptr;
}
