#ifndef BASE_UPDATE_LINUX_ELEVATE_UTIL_H
#define BASE_UPDATE_LINUX_ELEVATE_UTIL_H

#include "base/threading/thread_checker.h"
#include "base/update/elevate_util.h"

// Elevation through pkexec. For as long as a copy runs, the local root user may use this
// user's X display, where the copy shows its dialog. Made only by ElevateUtil::create.
//
// GUI thread; owned by its Qt parent. The processes it starts are its children.
class LinuxElevateUtil final : public ElevateUtil
{
    Q_OBJECT

public:
    explicit LinuxElevateUtil(QObject* parent);
    ~LinuxElevateUtil() override;

    bool runElevated(const QStringList& arguments, quint64 window_id, const QByteArray& input,
                     Callback callback) override;

private:
    int running_ = 0;
    ThreadChecker thread_checker_;
};

#endif  // BASE_UPDATE_LINUX_ELEVATE_UTIL_H
