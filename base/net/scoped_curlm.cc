/*
 * Ties a libcurl multi handle's lifetime to a C++ object.
 */
#include "base/net/scoped_curlm.h"

#include "base/logging.h"

#include <curl/curl.h>

ScopedCURLM::ScopedCURLM() : multi_(curl_multi_init())
{
    CHECK(multi_);
}

ScopedCURLM::~ScopedCURLM()
{
    curl_multi_cleanup(multi_);
}
