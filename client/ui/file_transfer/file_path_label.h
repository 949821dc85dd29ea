#ifndef CLIENT_UI_FILE_TRANSFER_FILE_PATH_LABEL_H
#define CLIENT_UI_FILE_TRANSFER_FILE_PATH_LABEL_H

#include <QFontMetrics>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QLabel;

// Shows the path of a running copy or removal step in a label, shortened in the middle to the
// label's width. A task may pass thousands of steps a second, each path tens of thousands of
// characters long: the label takes the latest path at most once every kInterval, and only the
// two ends of a path that can fit the label are laid out.
//
// GUI thread only; a child of its label.
class FilePathLabel final : public QObject
{
public:
    static constexpr std::chrono::milliseconds kInterval{250};

    explicit FilePathLabel(QLabel* label);

    // Shown at once when no path was shown during the last kInterval, else when it ends.
    void setPath(const QString& path);
    // Shown at once; a path still waiting is dropped.
    void setText(const QString& text);

    // |path| shortened in the middle with an ellipsis to |width| pixels of |metrics|.
    static QString elide(const QFontMetrics& metrics, const QString& path, int width);

private:
    void showPending();

    QLabel* const label_;
    const QFontMetrics metrics_;
    QTimer timer_;
    QString pending_;
    bool has_pending_ = false;

    Q_DISABLE_COPY_MOVE(FilePathLabel)
};

#endif  // CLIENT_UI_FILE_TRANSFER_FILE_PATH_LABEL_H
