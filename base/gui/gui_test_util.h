#ifndef BASE_GUI_GUI_TEST_UTIL_H
#define BASE_GUI_GUI_TEST_UTIL_H

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace test
{

// The helper program of the GUI tests (gui_application_test_child).
QString guiChildPath();

// One run of the helper program, with its log on standard error. Killed (by its own pid, via
// QProcess) when the object goes.
class GuiChild
{
public:
    GuiChild(const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& program = guiChildPath());
    ~GuiChild();

    // Waits until the child printed a line starting with |prefix|; returns that line, or an
    // empty string after |timeout_ms|.
    QString waitForLine(const QString& prefix, int timeout_ms = 5000);
    // Waits for the exit; -1 on a crash or time-out.
    int waitForExit(int timeout_ms = 10000);
    void writeLine(const QByteArray& line);
    void closeInput();
    void kill();

    QStringList lines() const { return lines_; }
    // What the child reported in its "RESULT <name> <value>" lines, by name; a later line of a
    // name replaces an earlier one.
    QMap<QString, QString> results() const;
    // Everything the child wrote to standard error so far.
    QString errors();
    bool waitForError(const QString& text, int timeout_ms = 5000);

    QProcess& process() { return *process_; }

private:
    void readLines();

    std::unique_ptr<QProcess> process_;
    QByteArray pending_;
    QStringList lines_;
    QString errors_;
};

// openbox on the display of |environment|, replacing a window manager that may still be on its
// way out (a new one that found it there would give up). The constructor waits, up to
// |timeout_ms|, until openbox runs its start-up command, which it does once it manages windows:
// a window shown before that may be taken over half-way. Ended by its own pid when the object
// goes.
class WindowManager
{
public:
    explicit WindowManager(const QProcessEnvironment& environment, int timeout_ms = 60000);
    ~WindowManager();

    bool isReady() const { return ready_; }

private:
    QTemporaryDir dir_;
    QProcess process_;
    bool ready_ = false;
};

// The environment for a child: the given temporary directory, logging to standard error only.
QProcessEnvironment guiChildEnvironment(const QString& temp_dir);

}  // namespace test

#endif  // BASE_GUI_GUI_TEST_UTIL_H
