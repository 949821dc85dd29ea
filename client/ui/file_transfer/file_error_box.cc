/*
 * Builds a warning box from the choices on offer and turns whatever ends it into one call of the
 * answer function. The handlers share their state with the box rather than with the FileErrorBox,
 * which keeps only guarded pointers to the last box and its skip and abort buttons. Those pointers
 * let text() and close() work on a box that may already be gone.
 */
#include "client/ui/file_transfer/file_error_box.h"

#include "common/ui/msg_box.h"
#include "common/ui/standard_button_texts.h"

#include <QAbstractButton>
#include <QMap>
#include <QPushButton>

#include <memory>

FileErrorBox::FileErrorBox(int skip_action, int abort_action)
    : skip_action_(skip_action), abort_action_(abort_action)
{
}

void FileErrorBox::open(QWidget* widget, const QString& text, const QList<Choice>& choices,
                        quint32 available, const std::function<void(int)>& answer)
{
    MsgBox* box = new MsgBox(widget->window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(MsgBox::tr("Warning"));
    box->setIcon(MsgBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);

    // Shared with the click handler, which runs after this function has returned.
    auto actions = std::make_shared<QMap<QAbstractButton*, int>>();
    // Buttons of an earlier box may still exist, and close() must not press them when this box
    // lacks such a choice.
    skip_button_.clear();
    abort_button_.clear();
    for (const Choice& choice : choices)
    {
        // Actions are bits: with 5 available, choices 1 and 4 get a button and 2 is left out.
        if (!(available & static_cast<quint32>(choice.action)))
            continue;
        QPushButton* button = box->addButton(choice.text, MsgBox::ActionRole);
        actions->insert(button, choice.action);
        if (choice.action == skip_action_)
            skip_button_ = button;
        if (choice.action == abort_action_)
            abort_button_ = button;
    }
    if (actions->isEmpty())
    {
        box->setStandardButtons(MsgBox::Ok);
        // The box is shown, not run by MsgBox::exec, which would give Ok the client's own text.
        for (const StandardButtonText& row : standardButtonTexts())
        {
            if (row.button == QDialogButtonBox::Ok)
                box->button(MsgBox::Ok)->setText(MsgBox::tr(row.msg_box_text));
        }
    }

    // Copied so that the handlers do not use this object, which the box may outlive.
    const int abort_action = abort_action_;
    auto answered = std::make_shared<bool>(false);
    QObject::connect(box, &MsgBox::buttonClicked, box,
                     [actions, answered, answer, abort_action](QAbstractButton* button)
                     {
                         if (*answered)
                             return;
                         *answered = true;
                         // A button not in the map, such as the lone Ok, counts as abort.
                         answer(actions->value(button, abort_action));
                     });
    QObject::connect(box, &MsgBox::finished, box,
                     [answered, answer, abort_action]()
                     {
                         if (*answered)
                             return;
                         *answered = true;
                         answer(abort_action);
                     });

    box_ = box;
    box->show();
}

QString FileErrorBox::text() const
{
    // An answered box is hidden at once and deleted a little later.
    return box_ && !box_->isHidden() ? box_->text() : QString();
}

bool FileErrorBox::close(bool abort)
{
    QAbstractButton* button = (!abort && skip_button_) ? skip_button_.data() : abort_button_.data();
    if (!box_ || box_->isHidden() || !button)
        return false;
    // A real click takes the same way as the user's, so the answer is still given once.
    button->click();
    return true;
}
