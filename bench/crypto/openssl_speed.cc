#include "bench/crypto/openssl_speed.h"

#include <cstdio>
#include <cstdlib>
#include <string>

double opensslSpeed(const std::string& args, int size, int seconds)
{
    const std::string command = "openssl speed " + args + " -mr -bytes " + std::to_string(size) +
                                " -seconds " + std::to_string(seconds) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return 0;

    // The machine-readable result line is "+F:<n>:<name>:<bytes per second>".
    double result = 0;
    char line[512];
    while (fgets(line, sizeof(line), pipe))
    {
        std::string text(line);
        if (text.rfind("+F:", 0) != 0)
            continue;
        const size_t last = text.rfind(':');
        if (last != std::string::npos)
            result = std::strtod(text.c_str() + last + 1, nullptr);
    }
    pclose(pipe);
    return result;
}
