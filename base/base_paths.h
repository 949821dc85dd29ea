#ifndef BASE_BASE_PATHS_H
#define BASE_BASE_PATHS_H

#include <QString>

// Where the program keeps its files. Nothing here creates or checks a directory: callers make
// what they need, and treat an empty result as "unknown".
class BasePaths
{
public:
    // "/etc".
    static QString genericConfigDir();
    // $HOME; empty when unset.
    static QString userHome();
    // $XDG_DATA_HOME when non-empty, else ~/.local/share, else empty.
    static QString genericUserDataDir();
    // The program's own directory below genericUserDataDir(); empty when that is unknown.
    static QString appUserDataDir();
    // The program's own directory below genericConfigDir().
    static QString appConfigDir();

private:
    BasePaths() = delete;
};

#endif  // BASE_BASE_PATHS_H
