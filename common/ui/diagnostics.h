#ifndef COMMON_UI_DIAGNOSTICS_H
#define COMMON_UI_DIAGNOSTICS_H

#include <QString>

// Checks for known problems of the machine that support wants to see in the About box.
class Diagnostics
{
public:
    struct Problem
    {
        QString description;
        QString url;  // a page that explains the problem
        bool detected = false;
    };

    Diagnostics() = delete;

    // Processor microcode without the fix for CVE-2023-20593. The processor is not examined on
    // this system, so the problem is never reported as detected.
    static Problem checkZenbleed();
};

#endif  // COMMON_UI_DIAGNOSTICS_H
