#ifndef TESTS_SUPPORT_SERVER_GRAB_H
#define TESTS_SUPPORT_SERVER_GRAB_H

#include <QPixmap>

class QWidget;

namespace test
{

// What the X server shows of |window|, taken once the server shows what the window paints.
//
// After a state or theme change the server can lag behind the widget on a loaded machine: part
// of the window still shows the old painting, or nothing, for a while. Each try paints the window,
// grabs it from the server and compares the two pictures' lightness cell by cell; the first grab
// that matches is returned. When none matches within |timeout_ms|, the last grab is returned and
// the caller's checks judge it, so a window that really draws wrong still fails its test.
QPixmap grabFromServer(QWidget* window, int timeout_ms = 10000);

}  // namespace test

#endif  // TESTS_SUPPORT_SERVER_GRAB_H
