#include "client/ui/desktop/statistics_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/statistics_texts.h"
#include "ui_statistics_dialog.h"

#include <QTimer>

StatisticsDialog::StatisticsDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::StatisticsDialog>()),
      update_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    ui_->tree->resizeColumnToContents(0);

    connect(update_timer_, &QTimer::timeout, this, &StatisticsDialog::sig_metricsRequired);
    update_timer_->start(kRefreshInterval);
}

StatisticsDialog::~StatisticsDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void StatisticsDialog::setDuration(qint64 seconds)
{
    setValue(StatisticsTexts::ROW_DURATION,
             StatisticsTexts::duration(std::chrono::seconds(seconds)));
}

void StatisticsDialog::setMouseMetrics(int sent, int dropped)
{
    setValue(StatisticsTexts::ROW_MOUSE, StatisticsTexts::mouse(sent, dropped));
}

void StatisticsDialog::setKeyMetrics(int sent)
{
    setValue(StatisticsTexts::ROW_KEYS, QString::number(sent));
}

void StatisticsDialog::setTextMetrics(int sent)
{
    setValue(StatisticsTexts::ROW_TEXT, QString::number(sent));
}

void StatisticsDialog::setClipboardMetrics(int read, int sent)
{
    setValue(StatisticsTexts::ROW_CLIPBOARD, StatisticsTexts::clipboard(read, sent));
}

void StatisticsDialog::setValue(int row, const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (QTreeWidgetItem* item = ui_->tree->topLevelItem(row))
        item->setText(1, text);
}

QString StatisticsDialog::value(int row) const
{
    const QTreeWidgetItem* item = ui_->tree->topLevelItem(row);
    return item ? item->text(1) : QString();
}

void StatisticsDialog::onNetworkMetrics(const NetworkWorker::Metrics& metrics)
{
    for (const auto& [row, text] : StatisticsTexts::network(metrics)) setValue(row, text);
}

void StatisticsDialog::onVideoMetrics(const VideoWorker::Metrics& metrics)
{
    for (const auto& [row, text] : StatisticsTexts::video(metrics)) setValue(row, text);
}

void StatisticsDialog::onAudioMetrics(const AudioWorker::Metrics& metrics)
{
    for (const auto& [row, text] : StatisticsTexts::audio(metrics)) setValue(row, text);
}
