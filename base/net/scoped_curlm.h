#ifndef BASE_NET_SCOPED_CURLM_H
#define BASE_NET_SCOPED_CURLM_H

#include <QtGlobal>

typedef void CURLM;

// Owns one libcurl multi handle. One thread at a time.
class ScopedCURLM
{
public:
    ScopedCURLM();
    ~ScopedCURLM();

    CURLM* get() const { return multi_; }

private:
    CURLM* multi_;
    Q_DISABLE_COPY(ScopedCURLM)
};

#endif  // BASE_NET_SCOPED_CURLM_H
