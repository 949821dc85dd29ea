#ifndef CLIENT_UI_FILE_TRANSFER_FILE_ERROR_BOX_H
#define CLIENT_UI_FILE_TRANSFER_FILE_ERROR_BOX_H

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class MsgBox;
class QAbstractButton;
class QWidget;

// The question a running copy or removal asks when a step fails: a window-modal warning box
// that deletes itself when closed, so that the engine keeps its thread while the user decides.
// The box holds the words of a side's paths, so its text is plain. Exactly one answer is given
// per box: the chosen button's action, or |abort_action| when the box closes without one of its
// own buttons chosen (its lone Ok, Escape, or being closed from outside), so that an engine never
// waits for an answer that cannot come.
//
// GUI thread only; the box belongs to the top-level window of |widget|.
class FileErrorBox
{
public:
    struct Choice
    {
        int action;
        QString text;
    };

    struct Buttons
    {
        QPointer<QAbstractButton> skip;
        QPointer<QAbstractButton> abort;
    };

    FileErrorBox() = delete;

    // |skip_action| and |abort_action| name the choices whose buttons are returned in |buttons|.
    static MsgBox* open(QWidget* widget, const QString& text, const QList<Choice>& choices,
                        int skip_action, int abort_action, const std::function<void(int)>& answer,
                        Buttons* buttons);
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_ERROR_BOX_H
