/*
 * Checks for an update, shows what was found, and carries the install through, either in this
 * process or in an elevated second one. The check starts in the constructor; its result fills
 * update_, which the later steps read. From there onUpdateNow branches: a privileged process
 * creates the package file, downloads into it and installs, while any other starts an elevated
 * instance and waits for its exit code. Success on both paths ends in accept(), and done() then
 * exits the application. The pointers checker_, downloader_ and elevator_ tell closeEvent what is
 * still running.
 */
#include "common/ui/update_dialog.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/process_util.h"
#include "base/threading/thread_checker.h"
#include "base/update/elevate_util.h"
#include "base/update/http_file_downloader.h"
#include "base/update/update_checker.h"
#include "base/update/update_installer.h"
#include "base/version_constants.h"
#include "common/ui/msg_box.h"
#include "ui_update_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace
{

// A static local shared by all dialogs, built on first use. While it is empty, exitApplication
// falls back to QCoreApplication::exit.
std::function<void(int)>& applicationExit()
{
    static std::function<void(int)> exit;
    return exit;
}

void exitApplication(int code)
{
    if (applicationExit())
        applicationExit()(code);
    else
        QCoreApplication::exit(code);
}

// The manifest's address goes into rich text: as the link target and as its visible text.
QString linkTo(const QString& url)
{
    // toHtmlEscaped leaves the single quote alone, but the href below is enclosed in single
    // quotes: a'b has to become a&#39;b or the attribute would end early.
    const QString escaped =
        QUrl(url).toString().toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return QStringLiteral("<a href='%1'>%1</a>").arg(escaped);
}

}  // namespace

UpdateDialog::UpdateDialog(const QString& update_server, const QByteArray& public_key,
                           const QString& channel, const QString& package,
                           const ProxySettings& proxy, const QVersionNumber& maximum_version,
                           Action action, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui_UpdateDialog>()),
      channel_(channel),
      proxy_(proxy),
      action_(action)
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);

    ui->label_icon->setPixmap(
        GuiApplication::svgPixmap(QStringLiteral(":/img/restart.svg"), QSize(32, 32)));
    QPalette error_palette = ui->label_error->palette();
    error_palette.setColor(QPalette::All, QPalette::WindowText, QColor(229, 72, 77));
    ui->label_error->setPalette(error_palette);
    ui->label_error->setVisible(false);
    setDownloading(false);

    connect(ui->button_update, &QPushButton::clicked, this, &UpdateDialog::onUpdateNow);
    connect(ui->button_close, &QPushButton::clicked, this, &UpdateDialog::close);

    ui->label_current->setText(kCurrentVersion.toString());
    ui->label_available->setText(tr("Receiving information..."));

    checker_ = std::make_unique<UpdateChecker>(channel, package);
    checker_->setServer(update_server);
    checker_->setProxy(proxy);
    checker_->setMaximumVersion(maximum_version);
    // With an empty key the checker's keys are left as it set them up.
    if (!public_key.isEmpty())
        checker_->setPublicKeys({public_key});

    // Connected before start(), so that a quick result is not missed.
    connect(checker_.get(), &UpdateChecker::sig_checkFinished, this,
            &UpdateDialog::onUpdateCheckFinished);
    connect(checker_.get(), &UpdateChecker::sig_checkFailed, this,
            &UpdateDialog::onUpdateCheckFailed);
    checker_->start(QThread::InheritPriority);
}

// The downloader is deleted by hand because QObject deletes children in the order they were added,
// and startInstall adds the installer first. Deleting a null pointer does nothing when no download
// is active.
UpdateDialog::~UpdateDialog()
{
    LOG(LS_INFO) << "Dtor";
    // The download's thread ends before the installer removes the file it writes.
    delete downloader_.data();
}

void UpdateDialog::done(int result)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const bool accepted = result == QDialog::Accepted;
    // A CHECK_AND_INSTALL dialog passes its outcome on as an exit code, 0 for accepted and 1 for
    // anything else; onPrivilegedInstanceFinished gives these two numbers the same meaning.
    if (action_ == CHECK_AND_INSTALL)
        ElevateUtil::reportExitCode(accepted ? 0 : 1);
    QDialog::done(result);
    // Only an accepted dialog ends the application; cancelling or closing leaves it running.
    if (accepted)
        exitApplication(0);
}

// static
void UpdateDialog::setApplicationExitForTesting(std::function<void(int)> exit)
{
    applicationExit() = std::move(exit);
}

void UpdateDialog::setUnsavedWorkQuestion(std::function<QString()> question)
{
    // The function is called on each attempt to update. An empty text means that nothing would be
    // lost; other text is shown as the last line of the question.
    unsaved_work_question_ = std::move(question);
}

void UpdateDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would answer Escape with reject(), which bypasses closeEvent. Going through close()
    // lets Escape cancel a download or be refused during an elevated install, just like the
    // window's close button.
    if (event->key() == Qt::Key_Escape)
    {
        LOG(LS_INFO) << "[ACTION] Escape key pressed";
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UpdateDialog::closeEvent(QCloseEvent* event)
{
    LOG(LS_INFO) << "Close event";
    // The first close during a download only cancels it and keeps the dialog open; a second one
    // closes it.
    if (downloader_)
    {
        LOG(LS_INFO) << "[ACTION] Cancel downloading";
        stopDownload();
        event->ignore();
        return;
    }
    // Refused while the elevated instance is at work. setInstalling(false) clears elevator_ and so
    // makes closing possible again.
    if (elevator_)
    {
        event->ignore();
        return;
    }
    if (checker_)
    {
        LOG(LS_INFO) << "Distroy checker...";
        checker_.reset();
    }
    QDialog::closeEvent(event);
}

// Runs on a click and also straight from onUpdateCheckFinished for CHECK_AND_INSTALL. Every early
// return leaves the dialog as it was, so the user can try again.
void UpdateDialog::onUpdateNow()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Update now";

    if (!UpdateInstaller::isSupported(update_.format))
    {
        MsgBox::plainInformation(this, tr("Install the update yourself: %1").arg(update_.url));
        return;
    }

    // The install ends this program: what the caller would lose is asked about first.
    const QString unsaved = unsaved_work_question_ ? unsaved_work_question_() : QString();
    // CHECK_AND_OFFER asks each time; other actions ask only when there is unsaved work. A
    // CHECK_AND_INSTALL dialog without any goes on with no question.
    if (action_ == CHECK_AND_OFFER || !unsaved.isEmpty())
    {
        QStringList lines;
        if (action_ == CHECK_AND_OFFER)
        {
            lines = {tr("An update will be downloaded. After the download is complete, the "
                        "application will automatically close."),
                     tr("All connected sessions will be terminated. You cannot establish a "
                        "connection until the update is complete."),
                     tr("All unsaved data will be lost.")};
        }
        // The caller's text takes the place of the plain closing question, so an offered update
        // shows four lines either way, and other actions show the caller's text alone.
        lines.append(unsaved.isEmpty() ? tr("Continue?") : unsaved);
        if (MsgBox::question(this, lines.join(QLatin1Char('\n')), MsgBox::Yes | MsgBox::No) !=
            MsgBox::Yes)
        {
            LOG_IF(LS_INFO, !unsaved.isEmpty()) << "[ACTION] Update with unsaved changes rejected";
            return;
        }
        LOG(LS_INFO) << "[ACTION] Update confirmed by user";
    }

    setError(QString());
    // A privileged process does the download itself. Otherwise nothing is downloaded here, and the
    // elevated instance takes over.
    if (ProcessUtil::isPrivileged())
        startInstall();
    else
        startPrivilegedInstance();
}

void UpdateDialog::onUpdateCheckFinished(const UpdateInfo& update)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // Stored first because onUpdateNow, setDownloading and startInstall read update_, not the
    // argument.
    update_ = update;

    if (update_.has_update)
    {
        LOG(LS_INFO) << "New version available:" << update_.version.toString();
        ui->label_available->setText(update_.version.toString());
        ui->edit_description->setPlainText(update_.description);
        ui->label_url->setText(linkTo(update_.url));
        ui->button_update->setEnabled(true);
        if (action_ == CHECK_AND_INSTALL)
            onUpdateNow();
    }
    else
    {
        LOG(LS_INFO) << "No updates available";
        ui->label_available->setText(kCurrentVersion.toString());
        ui->edit_description->setPlainText(tr("No updates available."));
    }

    destroyChecker();
}

void UpdateDialog::onUpdateCheckFailed()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_ERROR) << "Error while retrieving update information";
    ui->label_available->setText(tr("Unknown"));
    setError(tr("Error retrieving update information."));
    destroyChecker();
}

void UpdateDialog::onDownloadProgress(int percentage)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A report that was already queued when the download was stopped can still arrive, since
    // disconnecting does not take back queued calls. A null downloader_ marks it as stale.
    if (downloader_)
        ui->progress_bar->setValue(percentage);
}

void UpdateDialog::onDownloadError(const QString& error)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // A late error after a cancel must not put a message in the dialog.
    if (!downloader_)
        return;
    LOG(LS_ERROR) << "Error while downloading update:" << error;
    stopDownload();
    setError(tr("An error occurred while downloading the update: %1").arg(error));
}

void UpdateDialog::onDownloadCompleted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (!downloader_)
        return;
    LOG(LS_INFO) << "Update downloaded";

    // The downloader is let go before install() runs. With downloader_ null, closeEvent no longer
    // treats a close as cancelling a download.
    downloader_->disconnect(this);
    downloader_->deleteLater();
    downloader_.clear();

    // A missing installer counts as a failed install, so the code below has one path for reporting
    // errors.
    const int result = installer_ ? installer_->install() : UpdateInstaller::kFailed;
    // accept() leads through done() to the application's exit. installer_ is not dropped on this
    // path, because that would remove the package.
    if (result == UpdateInstaller::kStarted)
    {
        accept();
        return;
    }

    // Dropping the installer removes the package.
    if (installer_)
        installer_->deleteLater();
    installer_.clear();
    // Brings the Update button back while update_ still holds an update, so the user can retry
    // after the error.
    setDownloading(false);
    setError(result == UpdateInstaller::kDamaged
                 ? tr("The downloaded file is damaged.")
                 : tr("An error occurred while installing the update."));
}

void UpdateDialog::setError(const QString& text)
{
    ui->label_error->setText(text);
    ui->label_error->setVisible(!text.isEmpty());
}

void UpdateDialog::destroyChecker()
{
    // Not inside the checker's own signal.
    QTimer::singleShot(0, this,
                       [this]()
                       {
                           // closeEvent may have dropped the checker before this delayed call
                           // runs.
                           if (!checker_)
                               return;
                           LOG(LS_INFO) << "Destroy update checker";
                           checker_.reset();
                       });
}

// Both buttons are off while the elevated instance works. Passing false also releases elevator_,
// which closeEvent looks at, so it has to be called on every end that keeps the dialog open.
void UpdateDialog::setInstalling(bool installing)
{
    if (installing)
    {
        ui->edit_description->setPlainText(tr("Installing the update. Please wait."));
    }
    else
    {
        ui->edit_description->setPlainText(update_.description);
        // Deleted later, not at once, because this runs inside the elevator's own finish callback.
        if (elevator_)
            elevator_->deleteLater();
        elevator_.clear();
    }
    ui->button_update->setEnabled(!installing);
    ui->button_close->setEnabled(!installing);
}

void UpdateDialog::setDownloading(bool downloading)
{
    ui->label_title->setText(downloading ? tr("Downloading the update")
                                         : tr("Checking for updates"));
    ui->progress_bar->setValue(0);
    ui->widget_progress->setVisible(downloading);
    ui->button_close->setText(downloading ? tr("Cancel") : tr("Close"));
    // The button reads Cancel during a download, and Enter must not press it by accident. Turning
    // off autoDefault is not enough if the button is already the default, so that is cleared too.
    ui->button_close->setAutoDefault(!downloading);
    if (downloading)
        ui->button_close->setDefault(false);
    // Needs a known update as well, so the button stays off when a check finds none or fails.
    ui->button_update->setEnabled(!downloading && update_.has_update);
}

void UpdateDialog::stopDownload()
{
    if (downloader_)
    {
        // Disconnected first, so that the stopped download sends no new reports. deleteLater is
        // needed because onDownloadError calls this while handling the downloader's signal;
        // objects released this way are deleted in the order of the calls.
        downloader_->disconnect(this);
        downloader_->deleteLater();
    }
    downloader_.clear();
    // After the downloader: its thread stops before the package it writes goes.
    if (installer_)
        installer_->deleteLater();
    installer_.clear();
    setDownloading(false);
}

// Begins a fresh attempt and replaces what an earlier one left. The package file has to exist
// before the downloader is made, which takes its path as the place to write to.
void UpdateDialog::startInstall()
{
    if (installer_)
        installer_->deleteLater();
    installer_ = new UpdateInstaller(UpdateInstaller::Mode::DEFAULT, this);

    const QString package_file = installer_->createPackageFile(update_);
    // An empty path means the file could not be created. The installer is dropped and no download
    // starts, so the buttons need no change.
    if (package_file.isEmpty())
    {
        installer_->deleteLater();
        installer_.clear();
        setError(tr("An error occurred while installing the update."));
        return;
    }

    if (downloader_)
    {
        downloader_->disconnect(this);
        downloader_->deleteLater();
    }
    downloader_ = new HttpFileDownloader(update_.url, package_file, this);
    downloader_->setProxy(proxy_);
    connect(downloader_, &HttpFileDownloader::sig_downloadProgress, this,
            &UpdateDialog::onDownloadProgress);
    connect(downloader_, &HttpFileDownloader::sig_downloadError, this,
            &UpdateDialog::onDownloadError);
    connect(downloader_, &HttpFileDownloader::sig_downloadCompleted, this,
            &UpdateDialog::onDownloadCompleted);
    setDownloading(true);
    // Started last, when the proxy is set and all the signals are connected.
    downloader_->start(QThread::InheritPriority);
}

void UpdateDialog::startPrivilegedInstance()
{
    if (elevator_)
        elevator_->deleteLater();
    elevator_ = ElevateUtil::create(this);
    // Without an elevator there is no way to install from here; elevator_ stays null and the
    // dialog can still be closed.
    if (!elevator_)
    {
        setError(tr("An error occurred while installing the update."));
        return;
    }

    const GuiApplication* application = GuiApplication::instance();
    QStringList arguments = {
        QStringLiteral("--channel=") + channel_,
        QStringLiteral("--locale=") + (application ? application->currentLocale() : QString())};

    // The settings go on the command line without the password; the password follows as the
    // one line of the updater's standard input, so that no process listing shows it.
    QByteArray input;
    if (proxy_.enabled)
    {
        arguments.append(QStringLiteral("--proxy=") + ProxySettings::proxyArgument(proxy_));
        // A line is sent whenever there is a user name: the password abc gives the four bytes abc
        // and a newline, and an empty password gives the newline alone. Without a user name or
        // with the proxy off, input stays empty.
        if (!proxy_.user_name.isEmpty())
            input = proxy_.password.toString().toUtf8() + '\n';
    }

    const bool started =
        elevator_->runElevated(arguments, static_cast<quint64>(winId()), input,
                               [this](int exit_code) { onPrivilegedInstanceFinished(exit_code); });
    std::memset(input.data(), 0, size_t(input.size()));

    if (started)
    {
        setInstalling(true);
        return;
    }
    // elevator_ has to be cleared when nothing was started, as closeEvent would otherwise keep
    // refusing to close the dialog.
    elevator_->deleteLater();
    elevator_.clear();
}

void UpdateDialog::onPrivilegedInstanceFinished(int exit_code)
{
    LOG(LS_INFO) << "Privileged instance finished with code:" << exit_code;
    // 0 means the other instance accepted its dialog, so this one accepts too and the application
    // exits.
    if (exit_code == 0)
    {
        accept();
        return;
    }
    // The buttons and the description come back for every other code. With 1 or -2 that is all the
    // user sees; a code such as 5 adds the error text.
    setInstalling(false);
    // 1: the updater's dialog was closed without installing; -2: the authentication was
    // dismissed. Neither is an error to the user.
    if (exit_code != 1 && exit_code != -2)
        setError(tr("An error occurred while installing the update."));
}
