#include "client/ui/desktop/script_output_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/terminal/terminal_widget.h"
#include "ui_script_output_dialog.h"

#include <QPushButton>

ScriptOutputDialog::ScriptOutputDialog(int script_id, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ScriptOutputDialog>()), script_id_(script_id)
{
    ui_->setupUi(this);
    LOG(LS_TRACE) << "Ctor";
    ui_->output->startView(kColumns, kRows);
    ui_->status->setText(tr("The script is running..."));
    connect(ui_->button_box, &QDialogButtonBox::rejected, this, &ScriptOutputDialog::close);
    // Return typed into the view would otherwise press Close, and closing a running script's
    // window stops the script on the host.
    if (QPushButton* close_button = ui_->button_box->button(QDialogButtonBox::Close))
    {
        close_button->setAutoDefault(false);
        close_button->setDefault(false);
    }
}

ScriptOutputDialog::~ScriptOutputDialog()
{
    LOG(LS_TRACE) << "Dtor";
}

void ScriptOutputDialog::appendOutput(const QByteArray& data)
{
    DCHECK_ON_OBJECT_THREAD(this);
    ui_->output->writeOutput(data);
}

void ScriptOutputDialog::setFinished()
{
    DCHECK_ON_OBJECT_THREAD(this);
    finished_ = true;
    ui_->status->setText(tr("The script has finished."));
}

TerminalWidget* ScriptOutputDialog::output() const
{
    return ui_->output;
}

QString ScriptOutputDialog::statusText() const
{
    return ui_->status->text();
}
