#ifndef BASE_LINUX_UTIL_H
#define BASE_LINUX_UTIL_H

// Small questions about the Linux distribution the program runs on.
class LinuxUtil
{
public:
    // True on ALT Linux, whose packages are RPMs installed through apt-get.
    static bool isAltLinux();

private:
    LinuxUtil() = delete;
};

#endif  // BASE_LINUX_UTIL_H
