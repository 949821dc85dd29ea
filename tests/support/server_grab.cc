#include "tests/support/server_grab.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace test
{

namespace
{

constexpr int kCells = 8;

// A match leaves room for what can differ between the two renderings on its own, such as a
// blinking text cursor.
constexpr double kMatch = 24.0;

// How far apart two pictures are: the largest difference in average lightness (0-255) between
// the cells of an 8x8 grid laid over both. Pictures of different sizes are compared as scaled.
double lightnessDistance(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return 255.0;
    const QSize size(kCells * 16, kCells * 16);
    const QImage left = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    const QImage right = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const int cell = size.width() / kCells;
    double worst = 0.0;
    for (int cy = 0; cy < kCells; ++cy)
    {
        for (int cx = 0; cx < kCells; ++cx)
        {
            double sum_left = 0.0;
            double sum_right = 0.0;
            for (int y = cy * cell; y < (cy + 1) * cell; ++y)
            {
                const auto* row_left = reinterpret_cast<const QRgb*>(left.constScanLine(y));
                const auto* row_right = reinterpret_cast<const QRgb*>(right.constScanLine(y));
                for (int x = cx * cell; x < (cx + 1) * cell; ++x)
                {
                    sum_left += qGray(row_left[x]);
                    sum_right += qGray(row_right[x]);
                }
            }
            worst = std::max(worst, std::abs(sum_left - sum_right) / (cell * cell));
        }
    }
    return worst;
}

}  // namespace

QPixmap grabFromServer(QWidget* window, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    QPixmap shot;
    for (;;)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Painting now puts the picture on the connection ahead of the grab, which the server
        // answers in order.
        window->repaint();
        const QImage own = window->grab().toImage();
        shot = window->screen()->grabWindow(window->winId());
        if (lightnessDistance(own, shot.toImage()) <= kMatch || timer.elapsed() >= timeout_ms)
            return shot;
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

}  // namespace test
