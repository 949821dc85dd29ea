/*
 * Shows a provisioning URI as a QR code next to a key for typing, and collects the code the user
 * enters. The constructor does this in one pass: it groups the URI's secret, draws the image, and
 * wires the code field to the button box. The static helpers touch no widget, so they work without
 * a dialog. A failed drawing only hides the picture; the key and the code field stay usable.
 */
#include "common/ui/two_factor_enroll_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "common/ui/two_factor_code_dialog.h"
#include "ui_two_factor_enroll_dialog.h"

#include <qrcodegen/qrcodegen.hpp>

#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace
{

constexpr int kQuietZone = 4;
constexpr int kQrArea = 220;

}  // namespace

TwoFactorEnrollDialog::TwoFactorEnrollDialog(const QString& provisioning_uri, bool retry,
                                             QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_TwoFactorEnrollDialog>())
{
    ui->setupUi(this);
    if (retry)
    {
        ui->label_intro->setText(tr("The previous code was not accepted.") + QLatin1Char(' ') +
                                 ui->label_intro->text());
    }

    ui->edit_secret->setText(setupKey(provisioning_uri));

    QString error;
    const QImage image = qrImage(provisioning_uri, &error);
    if (image.isNull())
    {
        // The user can still type the setup key.
        LOG(LS_ERROR) << "Failed to render enrollment QR code:" << error;
        ui->label_qr->hide();
    }
    else
    {
        ui->label_qr->setPixmap(QPixmap::fromImage(image));
    }

    TwoFactorCodeDialog::setUpCodeEntry(ui->edit_code, ui->buttonbox);
    connect(ui->buttonbox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonbox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs from the event loop, after the constructor has returned; the call is dropped if the
    // dialog is destroyed first.
    QTimer::singleShot(0, this, [this]() { setFixedSize(sizeHint()); });
}

// Defined here because unique_ptr needs the complete Ui_TwoFactorEnrollDialog to delete it, and
// the header only declares that type.
TwoFactorEnrollDialog::~TwoFactorEnrollDialog() = default;

QString TwoFactorEnrollDialog::code() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return ui->edit_code->text().trimmed();
}

// static
QString TwoFactorEnrollDialog::setupKey(const QString& provisioning_uri)
{
    const QUrl url(provisioning_uri, QUrl::TolerantMode);
    const QString secret = QUrlQuery(url).queryItemValue(QStringLiteral("secret"));

    QString grouped;
    grouped.reserve(secret.size() + secret.size() / 4);
    for (qsizetype i = 0; i < secret.size(); ++i)
    {
        // The space goes in before a character and not before the first, so none leads or trails:
        // ABCDEFGHIJ becomes ABCD EFGH IJ.
        if (i > 0 && i % 4 == 0)
            grouped += QLatin1Char(' ');
        grouped += secret.at(i);
    }
    return grouped;
}

// static
int TwoFactorEnrollDialog::qrScale(int modules)
{
    // Integer division rounds down so that the code fits the square: 45 modules give 220 / 53 = 4,
    // a side of 212 pixels. The largest QR version, 177 modules, gives 220 / 185 = 1.
    return std::max(1, kQrArea / (modules + 2 * kQuietZone));
}

// static
QImage TwoFactorEnrollDialog::qrImage(const QString& provisioning_uri, QString* error)
{
    const QByteArray utf8 = provisioning_uri.toUtf8();
    std::unique_ptr<qrcodegen::QrCode> qr;
    try
    {
        // The library reports a text too long for any version by throwing; nothing else here
        // throws.
        qr = std::make_unique<qrcodegen::QrCode>(
            qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM));
    }
    catch (const qrcodegen::data_too_long& e)
    {
        if (error)
            *error = QString::fromUtf8(e.what());
        return QImage();
    }

    const int modules = qr->getSize();
    const int scale = qrScale(modules);
    const int side = (modules + 2 * kQuietZone) * scale;

    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With a pen, drawRect would add an outline that reaches one pixel past the module on the
    // right and at the bottom.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < modules; ++y)
    {
        for (int x = 0; x < modules; ++x)
        {
            if (qr->getModule(x, y))
                painter.drawRect((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale);
        }
    }
    painter.end();
    return image;
}
