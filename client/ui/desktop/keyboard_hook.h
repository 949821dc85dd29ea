#ifndef CLIENT_UI_DESKTOP_KEYBOARD_HOOK_H
#define CLIENT_UI_DESKTOP_KEYBOARD_HOOK_H

#include <QList>
#include <QObject>

#include <memory>

class QWidget;

// Takes the keyboard for the drawing widget while it has the focus, so that the system's own key
// combinations reach the remote computer instead of this one. A hook that catches keys outside
// the toolkit's event flow reports them with sig_keyEvent.
//
// GUI thread only; a child of the widget it serves.
class KeyboardHook : public QObject
{
    Q_OBJECT

public:
    // The hook of this platform, made with |widget| as its parent.
    static KeyboardHook* create(QWidget* widget);

    ~KeyboardHook() override;

    virtual void setEnabled(bool enable) = 0;

Q_SIGNALS:
    // |modifiers| are the USB codes of the modifier keys held with the key.
    void sig_keyEvent(quint32 usb_keycode, bool pressed, const QList<quint32>& modifiers);

protected:
    explicit KeyboardHook(QObject* parent);
};

#endif  // CLIENT_UI_DESKTOP_KEYBOARD_HOOK_H
