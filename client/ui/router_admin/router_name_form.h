#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_NAME_FORM_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_NAME_FORM_H

#include <QString>

#include <functional>

class PlainTextEdit;
class QLineEdit;
class QWidget;

// The name and comment fields that the router's group and space dialogs share: the lengths the
// router accepts, and the name as it is saved (trimmed), which may not be empty.
//
// GUI thread only; nothing to instantiate.
class RouterNameForm
{
public:
    static constexpr int kMaxNameLength = 64;
    static constexpr int kMaxCommentLength = 2048;

    static void setLimits(QLineEdit* name, PlainTextEdit* comment);

    // The trimmed text of |name|. When it is empty: logs |log_text|, warns |warning| over
    // |dialog|, then, if the dialog is still there, runs |show_field| (when given) and puts the
    // focus on |name|; an empty string.
    static QString nonEmptyName(QWidget* dialog, QLineEdit* name, const char* log_text,
                                const QString& warning,
                                const std::function<void()>& show_field = {});

private:
    RouterNameForm() = delete;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_NAME_FORM_H
