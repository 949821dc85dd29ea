#ifndef COMMON_UI_UPDATE_DIALOG_H
#define COMMON_UI_UPDATE_DIALOG_H

#include "base/net/proxy_settings.h"
#include "base/update/update_info.h"

#include <QDialog>
#include <QPointer>
#include <QVersionNumber>

#include <functional>
#include <memory>

class ElevateUtil;
class HttpFileDownloader;
class UpdateChecker;
class UpdateInstaller;
class Ui_UpdateDialog;

// Checks the update server for a newer client, shows what it found and installs it. In the
// client (CHECK_AND_OFFER) it asks, then starts the elevated updater and waits for it; in the
// elevated updater (CHECK_AND_INSTALL), or in a client that already runs privileged, it
// downloads the package, verifies it and starts the package manager. Accepted means installed:
// the application is then asked to quit.
//
// GUI thread; shown modally by its caller. The checker and the downloader report from threads
// of their own through queued signals.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum Action
    {
        CHECK_AND_OFFER = 0,
        CHECK_AND_INSTALL = 1
    };
    Q_ENUM(Action)

    UpdateDialog(const QString& update_server, const QByteArray& public_key, const QString& channel,
                 const QString& package, const ProxySettings& proxy,
                 const QVersionNumber& maximum_version, Action action, QWidget* parent = nullptr);
    ~UpdateDialog() override;

    void done(int result) override;

    // What an accepted dialog does with the application: QCoreApplication::exit by default.
    // Tests keep their process's event loops usable; null restores the default.
    static void setApplicationExitForTesting(std::function<void(int)> exit);

    // Asked on "Update now!", before anything is installed, for work of the caller's that the
    // program's end would drop: a question ("... Install the update without saving?") while there
    // is some, else empty. That question ends the confirmation in place of "Continue?", so that
    // one answer covers both; No installs nothing and leaves the dialog as it was.
    void setUnsavedWorkQuestion(std::function<QString()> question);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void onUpdateNow();
    void onUpdateCheckFinished(const UpdateInfo& update);
    void onUpdateCheckFailed();
    void onDownloadProgress(int percentage);
    void onDownloadError(const QString& error);
    void onDownloadCompleted();

private:
    void setError(const QString& text);
    void destroyChecker();
    void setInstalling(bool installing);
    void setDownloading(bool downloading);
    void stopDownload();
    void startInstall();
    void startPrivilegedInstance();
    void onPrivilegedInstanceFinished(int exit_code);

    std::unique_ptr<Ui_UpdateDialog> ui;
    const QString channel_;
    const ProxySettings proxy_;
    const Action action_;
    UpdateInfo update_;
    std::unique_ptr<UpdateChecker> checker_;
    QPointer<UpdateInstaller> installer_;
    QPointer<HttpFileDownloader> downloader_;
    QPointer<ElevateUtil> elevator_;
    std::function<QString()> unsaved_work_question_;

    Q_DISABLE_COPY(UpdateDialog)
};

#endif  // COMMON_UI_UPDATE_DIALOG_H
