#ifndef CLIENT_UI_MAIN_WINDOW_QUICK_CONNECT_DIALOG_H
#define CLIENT_UI_MAIN_WINDOW_QUICK_CONNECT_DIALOG_H

#include "client/config/host_config.h"
#include "messages/peer.pb.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QAbstractButton;
class Ui_QuickConnectDialog;

// Opens a session to a host that need not be in the address book: a host name or IP address
// (each with an optional port) or a router host's ID, and a session type. Keeps the address
// book's own history of the last targets and remembers its geometry and the last session type.
//
// GUI thread only; run modally by the main window, which deletes it afterwards.
class QuickConnectDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxHistory = 15;

    explicit QuickConnectDialog(QWidget* parent);
    ~QuickConnectDialog() override;

    HostConfig host() const;
    proto::peer::SessionType sessionType() const;

    // |history| with |text| in front, no other entry equal to it ignoring case, at most
    // kMaxHistory entries.
    static QStringList addToHistory(QStringList history, const QString& text);
    // A host ID, or an address with a valid host and port.
    static bool isValidTarget(const QString& text);

private Q_SLOTS:
    void onLoadData();
    void onButtonBoxClicked(QAbstractButton* button);

private:
    QString target() const;

    std::unique_ptr<Ui_QuickConnectDialog> ui_;
    int session_type_ = 0;

    Q_DISABLE_COPY(QuickConnectDialog)
};

#endif  // CLIENT_UI_MAIN_WINDOW_QUICK_CONNECT_DIALOG_H
