#ifndef COMMON_UI_UI_TEST_UTIL_H
#define COMMON_UI_UI_TEST_UTIL_H

#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QString>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <deque>
#include <functional>
#include <memory>

class QDialog;
class QMenu;

namespace test
{

// Calls |inspect| with the modal window that |run| opens, once it is shown, and returns what
// |run| returned. |inspect| ends the window (clicks a button, closes its parent, ...). A window
// that never appears fails the calling test after a few seconds and is rejected.
int withModal(const std::function<int()>& run, const std::function<void(QWidget*)>& inspect);

// Runs |action| and answers every message box it opens, nested ones included, with the next of
// |answers| (Ok once they are used up); gives the boxes' texts in the order they appeared.
QStringList answerMessageBoxes(const std::function<void()>& action,
                               std::deque<QMessageBox::StandardButton> answers = {});

// The same, and every other modal dialog that opens goes to |dialog|, once, called from the event
// loop so that the boxes the dialog opens in turn are answered too.
QStringList playModals(const std::function<void()>& action,
                       std::deque<QMessageBox::StandardButton> answers,
                       const std::function<void(QDialog*)>& dialog);

// How many message boxes answerMessageBoxes and playModals have answered in this process so far:
// an action can wait for a box that a late reply opens.
int answeredMessageBoxes();

// Runs |inspect| on the pop-up menu that |open| shows, while it is open, and closes the menu if
// |inspect| left it open; false when no menu opened. After |open| the event loop runs for
// |settle_ms| more, for a menu that opens late. What looks for the menu ends with the call, so
// on a slow run it never fires into a later one.
bool inspectMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& inspect,
                 int settle_ms = 100);

// The entries of the pop-up menu that |open| shows ("-" for a separator), read while it is open,
// then closed; "<no menu>" alone when none opened.
QStringList menuTexts(const std::function<void()>& open);

// The mean lightness (0 to 255) of a sample of |image|'s pixels: tells a light picture from a
// dark one.
double averageLightness(const QImage& image);

// How well what is drawn in |area| of |image| stands out: the contrast ratio (1 to 21) between
// the area's most common colour, its background, and the pixel that differs most from it.
// 1 for an area of one colour or outside the image.
double contrastInArea(const QImage& image, const QRect& area);

// A translator installed for the life of the object, made from the given messages, each
// written as context, source, translation.
class ScopedTranslation
{
public:
    explicit ScopedTranslation(const QList<std::array<QString, 3>>& messages);
    ~ScopedTranslation();

    bool isLoaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace test

#endif  // COMMON_UI_UI_TEST_UTIL_H
