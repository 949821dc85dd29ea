#ifndef CLIENT_UI_DESKTOP_SCRIPT_OUTPUT_DIALOG_H
#define CLIENT_UI_DESKTOP_SCRIPT_OUTPUT_DIALOG_H

#include <QByteArray>
#include <QDialog>

#include <memory>

class TerminalWidget;
namespace Ui
{
class ScriptOutputDialog;
}

// What one run of a host script prints, shown in a view-only terminal of the size the script's
// terminal on the host has, so colours, cursor movement and progress lines look as they did
// there; below it, whether the script still runs. Nothing typed or answered here reaches the
// host.
//
// GUI thread; a child of the desktop window, deleted when closed. The window gives it its title.
class ScriptOutputDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kColumns = 120;
    static constexpr int kRows = 30;

    ScriptOutputDialog(int script_id, QWidget* parent);
    ~ScriptOutputDialog() override;

    int scriptId() const { return script_id_; }
    bool isFinished() const { return finished_; }

    void appendOutput(const QByteArray& data);
    void setFinished();

    TerminalWidget* output() const;
    QString statusText() const;

private:
    std::unique_ptr<Ui::ScriptOutputDialog> ui_;
    const int script_id_;
    bool finished_ = false;

    Q_DISABLE_COPY(ScriptOutputDialog)
};

#endif  // CLIENT_UI_DESKTOP_SCRIPT_OUTPUT_DIALOG_H
