/*
 * Runs message boxes whose standard buttons get their texts just before an answer is sought. The
 * static functions build a box on the heap, set its text format and hand it to run(), which asks
 * the user through exec() or the function installed by a test, and then deletes the box.
 * importantQuestion() also picks the default button and starts the countdown before run(), so
 * either way of answering meets the confirming button already disabled.
 */
#include "common/ui/msg_box.h"

#include "base/threading/thread_checker.h"
#include "common/ui/standard_button_texts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace
{

// One function shared by all boxes of the process; a local static is built on first use, whatever
// the order of global initialisation.
MsgBox::AnswerFunction& answerForTesting()
{
    static MsgBox::AnswerFunction function;
    return function;
}

}  // namespace

MsgBox::MsgBox(QWidget* parent) : QMessageBox(parent) {}

MsgBox::MsgBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
               QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
}

MsgBox::~MsgBox() = default;

int MsgBox::exec()
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Running this on each exec() also covers buttons added after construction.
    doTranslateButtons();
    return QMessageBox::exec();
}

void MsgBox::doTranslateButtons()
{
    for (const StandardButtonText& row : standardButtonTexts())
    {
        // The cast works because QMessageBox and QDialogButtonBox give their standard buttons the
        // same values.
        if (QAbstractButton* standard = button(static_cast<StandardButton>(row.button)))
            standard->setText(tr(row.msg_box_text));
    }
}

// static
void MsgBox::setAnswerForTesting(AnswerFunction function)
{
    answerForTesting() = std::move(function);
}

// static
QMessageBox::StandardButton MsgBox::run(MsgBox* box, StandardButtons buttons)
{
    if (const AnswerFunction& answer = answerForTesting())
    {
        box->doTranslateButtons();
        const StandardButton result = answer(box);
        delete box;
        return result;
    }

    // exec() runs a nested event loop in which the parent may be destroyed and take the box with
    // it. The guard then turns null; deleting through the raw pointer would free the box twice.
    QPointer<MsgBox> guard(box);
    const int result = box->exec();
    if (guard)
    {
        delete box;
        return static_cast<StandardButton>(result);
    }

    // The parent went away while the box ran: never a positive answer.
    if (buttons & No)
        return No;
    // No comes first, so Yes, No and Cancel together give No. A box with Ok alone falls through to
    // NoButton.
    if (buttons & Cancel)
        return Cancel;
    return NoButton;
}

// static
QMessageBox::StandardButton MsgBox::runNew(Icon icon, const QString& title, const QString& text,
                                           Qt::TextFormat format, StandardButtons buttons,
                                           QWidget* parent)
{
    auto* box = new MsgBox(icon, title, text, buttons, parent);
    box->setTextFormat(format);
    return run(box, buttons);
}

// static
QMessageBox::StandardButton MsgBox::warning(QWidget* parent, const QString& text,
                                            StandardButtons buttons)
{
    return runNew(Warning, tr("Warning"), text, Qt::AutoText, buttons, parent);
}

// static
QMessageBox::StandardButton MsgBox::information(QWidget* parent, const QString& text,
                                                StandardButtons buttons)
{
    return runNew(Information, tr("Information"), text, Qt::AutoText, buttons, parent);
}

// static
QMessageBox::StandardButton MsgBox::plainWarning(QWidget* parent, const QString& text,
                                                 StandardButtons buttons)
{
    return runNew(Warning, tr("Warning"), text, Qt::PlainText, buttons, parent);
}

// static
QMessageBox::StandardButton MsgBox::plainInformation(QWidget* parent, const QString& text,
                                                     StandardButtons buttons)
{
    return runNew(Information, tr("Information"), text, Qt::PlainText, buttons, parent);
}

// static
QMessageBox::StandardButton MsgBox::question(QWidget* parent, const QString& text,
                                             StandardButtons buttons)
{
    return runNew(Question, tr("Confirmation"), text, Qt::PlainText, buttons, parent);
}

// static
QMessageBox::StandardButton MsgBox::importantQuestion(QWidget* parent, const QString& text,
                                                      std::chrono::seconds delay,
                                                      StandardButtons buttons)
{
    auto* box = new MsgBox(Question, tr("Confirmation"), text, buttons, parent);
    box->setTextFormat(Qt::PlainText);

    // With neither No nor Cancel the choice of default is left to QMessageBox.
    if (auto* no = qobject_cast<QPushButton*>(box->button(No)))
        box->setDefaultButton(no);
    else if (auto* cancel = qobject_cast<QPushButton*>(box->button(Cancel)))
        box->setDefaultButton(cancel);

    box->doStartCountdown(delay);
    return run(box, buttons);
}

void MsgBox::doStartCountdown(std::chrono::seconds delay)
{
    // Just one button is guarded: Yes when present, even if the box has Ok too.
    QAbstractButton* guarded = button(Yes);
    if (!guarded)
        guarded = button(Ok);
    if (!guarded || delay.count() <= 0)
        return;

    // As a child of the button the timer is destroyed with it.
    auto* timer = new QTimer(guarded);
    guarded->setEnabled(false);

    struct Countdown
    {
        QPointer<QTimer> timer;
        QPointer<QAbstractButton> button;
        QString saved_text;
        long long remaining;
    };
    // The state must outlive this function, so the connected lambda shares its ownership and keeps
    // it between timeouts.
    auto state = std::make_shared<Countdown>(Countdown{timer, guarded, QString(), delay.count()});

    connect(timer, &QTimer::timeout, guarded,
            [state]()
            {
                if (!state->timer || !state->button)
                    return;
                // An empty saved_text marks the first timeout, which does not count down. A delay
                // of 2 shows "(2)" at once and "(1)" a second later; the third timeout reaches 0
                // and restores the button.
                if (state->saved_text.isEmpty())
                {
                    // By the first timeout exec() has translated the button's text.
                    state->saved_text = state->button->text();
                    state->timer->setInterval(1000);
                }
                else if (--state->remaining <= 0)
                {
                    state->timer->stop();
                    state->button->setText(state->saved_text);
                    state->button->setEnabled(true);
                    return;
                }
                state->button->setText(
                    QStringLiteral("%1 (%2)").arg(state->saved_text).arg(state->remaining));
            });
    // An interval of 0 fires once the event loop runs, so the number shows without a second's
    // wait; the first timeout then sets the one-second pace.
    timer->start(0);
}
