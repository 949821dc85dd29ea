#ifndef COMMON_UI_MSG_BOX_H
#define COMMON_UI_MSG_BOX_H

#include <QMessageBox>

#include <chrono>
#include <functional>

// The one message box of the client. The texts of its standard buttons come from the client's
// own translations (context "MsgBox") each time it runs, and importantQuestion keeps its
// confirming button disabled behind a visible countdown so that a destructive action is not
// confirmed by a reflex click.
//
// warning and information detect rich text, which the program's own messages use for markup;
// text that carries a peer's, the router's or a file's words goes through plainWarning or
// plainInformation instead, so that it is shown as it is written.
//
// GUI thread only. The static functions own their box for the time they run; boxes built with
// the constructors belong to the caller (held in an AutoQPointer).
class MsgBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit MsgBox(QWidget* parent = nullptr);
    MsgBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons = NoButton,
           QWidget* parent = nullptr);
    ~MsgBox() override;

    // Translates the standard buttons, then runs the box modally; returns the pressed button.
    int exec() override;

    static StandardButton warning(QWidget* parent, const QString& text,
                                  StandardButtons buttons = Ok);
    static StandardButton information(QWidget* parent, const QString& text,
                                      StandardButtons buttons = Ok);
    static StandardButton plainWarning(QWidget* parent, const QString& text,
                                       StandardButtons buttons = Ok);
    static StandardButton plainInformation(QWidget* parent, const QString& text,
                                           StandardButtons buttons = Ok);
    // The text is always plain.
    static StandardButton question(QWidget* parent, const QString& text,
                                   StandardButtons buttons = StandardButtons(Yes | No));
    // Like question; No (else Cancel) is the default, and Yes (else Ok) stays disabled for
    // |delay| while it counts down.
    static StandardButton importantQuestion(QWidget* parent, const QString& text,
                                            std::chrono::seconds delay,
                                            StandardButtons buttons = StandardButtons(Yes | No));

    // What answers the boxes of the static functions; by default the user, through exec(). Tests
    // put a function in its place that reads the box (made, its buttons translated and any
    // countdown started, but not shown) and returns the answer; an empty function restores the
    // default.
    using AnswerFunction = std::function<StandardButton(MsgBox* box)>;
    static void setAnswerForTesting(AnswerFunction function);

private:
    static StandardButton run(MsgBox* box, StandardButtons buttons);
    static StandardButton runNew(Icon icon, const QString& title, const QString& text,
                                 Qt::TextFormat format, StandardButtons buttons, QWidget* parent);
    void doStartCountdown(std::chrono::seconds delay);
    void doTranslateButtons();
};

#endif  // COMMON_UI_MSG_BOX_H
