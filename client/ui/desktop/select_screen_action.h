#ifndef CLIENT_UI_DESKTOP_SELECT_SCREEN_ACTION_H
#define CLIENT_UI_DESKTOP_SELECT_SCREEN_ACTION_H

#include "messages/desktop_screen.pb.h"

#include <QAction>

// A tool bar entry that shows one of the host's monitors, or the whole desktop, and carries the
// host's description of it unchanged, to be sent back when the user picks it.
//
// GUI thread; a child of the tool bar.
class SelectScreenAction : public QAction
{
    Q_OBJECT

public:
    // "Monitor |number|", with "(primary)" for the host's primary monitor.
    SelectScreenAction(const proto::screen::Screen& screen, int number, bool primary,
                       QObject* parent);
    // "Full Desktop": a screen with only the id -1.
    explicit SelectScreenAction(QObject* parent);
    ~SelectScreenAction() override;

    const proto::screen::Screen& screen() const { return screen_; }

private:
    proto::screen::Screen screen_;

    Q_DISABLE_COPY(SelectScreenAction)
};

#endif  // CLIENT_UI_DESKTOP_SELECT_SCREEN_ACTION_H
