#ifndef CLIENT_APP_DISPLAY_CHECK_H
#define CLIENT_APP_DISPLAY_CHECK_H

// Whether the windowing platform Qt is about to load can reach its display. Without one Qt ends
// the process with an abort (and our crash report), so the start-up asks first and says so in
// one line instead. Only the X11 platform is checked: any other one the user chose is left to
// Qt. Never instantiated; main thread, before the application object exists.
class DisplayCheck
{
public:
    static bool isAvailable(int argc, char* argv[]);

    // The line printed when it is not.
    static const char* message();

private:
    DisplayCheck() = delete;
};

#endif  // CLIENT_APP_DISPLAY_CHECK_H
