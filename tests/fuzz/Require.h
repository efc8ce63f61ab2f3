#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken property is a crash to libFuzzer: it keeps the input that broke it.
inline void require(bool holds, const char* property, const QString& detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, qUtf8Printable(detail));
    std::abort();
}
