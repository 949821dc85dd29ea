#include "client/ui/desktop/keyboard_hook.h"

#include "client/ui/desktop/keyboard_hook_linux.h"

#include <QWidget>

// static
KeyboardHook* KeyboardHook::create(QWidget* widget)
{
    return new KeyboardHookLinux(widget);
}

KeyboardHook::KeyboardHook(QObject* parent) : QObject(parent) {}

KeyboardHook::~KeyboardHook() = default;
