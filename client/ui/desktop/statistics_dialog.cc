#include "client/ui/desktop/statistics_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/ui/desktop/statistics_texts.h"
#include "ui_statistics_dialog.h"

#include <QHeaderView>
#include <QStyle>
#include <QTimer>

#include <algorithm>

StatisticsDialog::StatisticsDialog(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::StatisticsDialog>()),
      update_timer_(new QTimer(this))
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);
    ui_->tree->resizeColumnToContents(0);
    fitWidestValues();

    connect(update_timer_, &QTimer::timeout, this, &StatisticsDialog::sig_metricsRequired);
    update_timer_->start(kRefreshInterval);
}

StatisticsDialog::~StatisticsDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void StatisticsDialog::fitWidestValues()
{
    QTreeWidget* tree = ui_->tree;
    // Each row's widest candidate in this language's units and the view's font, with the margins
    // the item views leave on both sides of a cell's text.
    const QFontMetrics metrics = tree->fontMetrics();
    const int text_margin =
        tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    int values = tree->header()->sectionSizeHint(1);
    for (const auto& candidate : StatisticsTexts::widest())
        values = std::max(values, metrics.horizontalAdvance(candidate.second) + 2 * text_margin);

    // The value column stretches over what the label column leaves; the window opens wide
    // enough for it, with room for a vertical scroll bar should the rows not fit its height.
    const QMargins margins = layout()->contentsMargins();
    const int needed = margins.left() + margins.right() + 2 * tree->frameWidth() +
                       tree->columnWidth(0) + values +
                       tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    if (width() < needed)
        resize(needed, height());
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
