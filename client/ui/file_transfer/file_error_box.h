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
// per box: the chosen button's action, or the abort action when the box closes without one of
// its own buttons chosen (its lone Ok, Escape, or being closed from outside), so that an engine
// never waits for an answer that cannot come. Holds the last box it opened for the callers that
// read or answer it in place of the user.
//
// GUI thread only; the box belongs to the top-level window of the widget that opens it.
class FileErrorBox
{
public:
    struct Choice
    {
        int action;
        QString text;
    };

    // |skip_action| and |abort_action| name the choices that close() presses.
    FileErrorBox(int skip_action, int abort_action);

    // Offers the |choices| whose action bits are in |available|, in the order given.
    void open(QWidget* widget, const QString& text, const QList<Choice>& choices, quint32 available,
              const std::function<void(int)>& answer);

    // The open box's text; empty when none is open.
    QString text() const;
    // Presses Skip when |abort| is false and Skip is offered, else Abort; false when no box is
    // open or it has no such button.
    bool close(bool abort);

private:
    const int skip_action_;
    const int abort_action_;
    QPointer<MsgBox> box_;
    QPointer<QAbstractButton> skip_button_;
    QPointer<QAbstractButton> abort_button_;
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_ERROR_BOX_H
