// Linked into every fuzz target: hostile inputs are what the program logs errors about, and
// writing millions of such lines would leave the fuzzer little time for the inputs themselves.
// Only FATAL lines (failed checks) and Qt's critical and fatal messages still reach standard
// error.

#include "base/logging.h"

#include <QtGlobal>

namespace
{

QtMessageHandler g_qt_handler = nullptr;

void dropQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_qt_handler)
        g_qt_handler(type, context, message);
}

[[maybe_unused]] const bool kQuiet = []()
{
    setMinLogLevel(LOG_LS_FATAL);
    g_qt_handler = qInstallMessageHandler(dropQtMessage);
    return true;
}();

}  // namespace
