#ifndef CLIENT_APP_CLIENT_MODE_H
#define CLIENT_APP_CLIENT_MODE_H

// The client proper, one of the start-up modes main() chooses between: builds the application
// object, runs the start-up steps and returns the process's exit code. Runs on the main thread,
// between main()'s start and end of logging; owns nothing beyond the call.
class ClientMode
{
public:
    static int run(int& argc, char* argv[]);

private:
    ClientMode() = delete;
};

#endif  // CLIENT_APP_CLIENT_MODE_H
