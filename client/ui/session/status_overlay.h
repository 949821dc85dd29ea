#ifndef CLIENT_UI_SESSION_STATUS_OVERLAY_H
#define CLIENT_UI_SESSION_STATUS_OVERLAY_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// Covers the whole of a session window while the session shows no content of its own: a centred
// message, a busy bar while something is in progress, and a Close button. The message is plain
// text, since it often carries a relay's or a router's words. It follows its parent's size and
// stays above the window's other children when the window is shown again.
//
// While shown it also keeps the keyboard from what it covers: a terminal's sign-in prompt or a
// desktop's key capture under a failed session must neither take keys nor swallow the main
// window's shortcuts. The overlay holds the focus itself (Tab reaches its Close button) and gives
// it back to the covered widget that had it once it is hidden.
//
// GUI thread only; a child of the session window, which hides it once connected.
class StatusOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit StatusOverlay(QWidget* parent);
    ~StatusOverlay() override;

    void showMessage(const QString& text, bool busy);
    void setProgress(const QString& text);
    void setError(const QString& text);

    QString message() const;
    bool isBusy() const;

    // Hiding gives the focus back to the covered widget that had it.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void sig_closeRequested();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Takes the focus when the window's focus widget is among the covered widgets.
    void keepFocus();

    QLabel* message_label_;
    QProgressBar* progress_bar_;
    QPushButton* close_button_;
    // The covered widget that had the focus when the overlay took it.
    QPointer<QWidget> covered_focus_;

    Q_DISABLE_COPY(StatusOverlay)
};

#endif  // CLIENT_UI_SESSION_STATUS_OVERLAY_H
