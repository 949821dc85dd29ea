#ifndef CLIENT_UI_ROUTER_ADMIN_DISMISS_BOXES_TEST_UTIL_H
#define CLIENT_UI_ROUTER_ADMIN_DISMISS_BOXES_TEST_UTIL_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace test
{

// How the operator turns a question down.
enum class Dismiss
{
    NO,
    ESCAPE,
    CLOSE
};

inline const char* dismissName(Dismiss how)
{
    switch (how)
    {
        case Dismiss::NO:
            return "No";
        case Dismiss::ESCAPE:
            return "Escape";
        case Dismiss::CLOSE:
            return "close";
    }
    return "";
}

// Runs |action| and turns down every message box it opens in the way |how| says: the No button,
// the Escape key or closing the box; gives the boxes' texts.
inline QStringList dismissBoxes(const std::function<void()>& action, Dismiss how)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (!box || !box->isVisible() || box->property("dismissed").toBool())
                             return;
                         box->setProperty("dismissed", true);
                         texts.append(box->text());
                         switch (how)
                         {
                             case Dismiss::NO:
                                 box->button(QMessageBox::No)->click();
                                 break;
                             case Dismiss::ESCAPE:
                                 QTest::keyClick(box, Qt::Key_Escape);
                                 break;
                             case Dismiss::CLOSE:
                                 box->close();
                                 break;
                         }
                     });
    poll.start();
    action();
    return texts;
}

}  // namespace test

#endif  // CLIENT_UI_ROUTER_ADMIN_DISMISS_BOXES_TEST_UTIL_H
