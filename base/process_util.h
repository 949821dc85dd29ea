#ifndef BASE_PROCESS_UTIL_H
#define BASE_PROCESS_UTIL_H

class ProcessUtil
{
public:
    // True for a process started by root or with set-user-id rights.
    static bool isPrivileged();
};

#endif // BASE_PROCESS_UTIL_H
