#ifndef BASE_UPDATE_ELEVATE_UTIL_H
#define BASE_UPDATE_ELEVATE_UTIL_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

// Runs another copy of this program with root rights (the updater, the update-server editor)
// and reports how it ended. While an elevator exists its owner counts as busy: the idle lock
// looks for one among the descendants of the top-level windows.
//
// GUI thread; owned by its Qt parent, which hands it out through a guarded pointer.
class ElevateUtil : public QObject
{
    Q_OBJECT

public:
    // The copy's exit code; -1 when it crashed or could not be started, -2 when the user
    // dismissed the authentication.
    using Callback = std::function<void(int exit_code)>;

    ~ElevateUtil() override;

    static QPointer<ElevateUtil> create(QObject* parent);

    // Starts the copy with |arguments| and |input| on its standard input (then the end of the
    // input). False when nothing was started (this process already runs privileged: do the work
    // here). Otherwise |callback| runs once on the GUI thread when the copy has ended, unless
    // this object goes first.
    virtual bool runElevated(const QStringList& arguments, quint64 window_id,
                             const QByteArray& input, Callback callback) = 0;

    // How an elevated copy tells its starter its result; here the process's exit code already
    // is that report.
    static void reportExitCode(int exit_code);

protected:
    explicit ElevateUtil(QObject* parent);

private:
    Q_DISABLE_COPY(ElevateUtil)
};

#endif  // BASE_UPDATE_ELEVATE_UTIL_H
