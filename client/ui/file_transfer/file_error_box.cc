#include "client/ui/file_transfer/file_error_box.h"

#include "common/ui/msg_box.h"

#include <QAbstractButton>
#include <QPushButton>

#include <memory>

// static
MsgBox* FileErrorBox::open(QWidget* widget, const QString& text, const QList<Choice>& choices,
                           int skip_action, int abort_action,
                           const std::function<void(int)>& answer, Buttons* buttons)
{
    MsgBox* box = new MsgBox(widget->window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(MsgBox::tr("Warning"));
    box->setIcon(MsgBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);

    auto actions = std::make_shared<QMap<QAbstractButton*, int>>();
    *buttons = Buttons();
    for (const Choice& choice : choices)
    {
        QPushButton* button = box->addButton(choice.text, MsgBox::ActionRole);
        actions->insert(button, choice.action);
        if (choice.action == skip_action)
            buttons->skip = button;
        if (choice.action == abort_action)
            buttons->abort = button;
    }
    if (choices.isEmpty())
        box->setStandardButtons(MsgBox::Ok);

    auto answered = std::make_shared<bool>(false);
    QObject::connect(box, &MsgBox::buttonClicked, box,
                     [actions, answered, answer, abort_action](QAbstractButton* button)
                     {
                         if (*answered)
                             return;
                         *answered = true;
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

    box->show();
    return box;
}
