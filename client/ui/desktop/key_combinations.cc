#include "client/ui/desktop/key_combinations.h"

QList<KeyCombination> KeyCombinations::forHost(HostOs os)
{
    switch (os)
    {
        case HostOs::WINDOWS:
            return {
                {"Ctrl+Shift+Esc", Qt::CTRL | Qt::SHIFT | Qt::Key_Escape},
                {"Alt+Tab", Qt::ALT | Qt::Key_Tab},
                {"Alt+F4", Qt::ALT | Qt::Key_F4},
                {"Win", QKeyCombination(Qt::Key_Meta)},
                {"Win+R", Qt::META | Qt::Key_R},
                {"Win+D", Qt::META | Qt::Key_D},
                {"Win+E", Qt::META | Qt::Key_E},
                {"PrintScreen", QKeyCombination(Qt::Key_Print)},
                {"Alt+PrintScreen", Qt::ALT | Qt::Key_Print},
            };

        case HostOs::MACOS:
            return {
                {"Cmd+Tab", Qt::META | Qt::Key_Tab},
                {"Cmd+Space", Qt::META | Qt::Key_Space},
                {"Cmd+Q", Qt::META | Qt::Key_Q},
                {"Cmd+Option+Esc", Qt::META | Qt::ALT | Qt::Key_Escape},
                {"Ctrl+Cmd+Q", Qt::CTRL | Qt::META | Qt::Key_Q},
                {"Cmd+Shift+3", Qt::META | Qt::SHIFT | Qt::Key_3},
                {"Cmd+Shift+4", Qt::META | Qt::SHIFT | Qt::Key_4},
            };

        case HostOs::LINUX:
            return {
                {"Alt+Tab", Qt::ALT | Qt::Key_Tab},
                {"Super", QKeyCombination(Qt::Key_Meta)},
                {"Alt+F2", Qt::ALT | Qt::Key_F2},
                {"Alt+F4", Qt::ALT | Qt::Key_F4},
                {"Ctrl+Alt+T", Qt::CTRL | Qt::ALT | Qt::Key_T},
            };

        case HostOs::UNKNOWN:
        case HostOs::ANDROID:
            break;
    }
    return {};
}
