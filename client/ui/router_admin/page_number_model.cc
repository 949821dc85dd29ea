#include "client/ui/router_admin/page_number_model.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>

PageNumberModel::PageNumberModel(QObject* parent) : QAbstractListModel(parent) {}

PageNumberModel::~PageNumberModel() = default;

void PageNumberModel::setPageCount(qint64 page_count)
{
    const int count =
        static_cast<int>(std::clamp<qint64>(page_count, 0, std::numeric_limits<int>::max() - 1));
    if (count == page_count_)
        return;
    beginResetModel();
    page_count_ = count;
    endResetModel();
}

// static
int PageNumberModel::widestNumberWidth(const QFontMetrics& metrics, qint64 page_count)
{
    const qsizetype digits = QString::number(std::max<qint64>(page_count, 1)).size();
    int widest_digit = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest_digit = std::max(widest_digit, metrics.horizontalAdvance(QChar(digit)));
    // Kerning may make a real number a little wider than its digits one by one.
    return std::max(static_cast<int>(digits) * widest_digit,
                    metrics.horizontalAdvance(QString::number(page_count)));
}

// static
void PageNumberModel::fitCombo(QComboBox* combo, qint64 page_count)
{
    const qsizetype digits = QString::number(std::max<qint64>(page_count, 1)).size();
    // What the combo asks for in a layout that has room.
    combo->setMinimumContentsLength(static_cast<int>(digits));

    // The combo's own minimum is worked out once and kept, for the count it had then; a layout
    // short of room would shrink it to that and cut the number. Its label is drawn a pixel in
    // from each side of the edit field.
    const int text_width = widestNumberWidth(combo->fontMetrics(), page_count) + 2;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    QStyle* style = combo->style();
    const QSize size = style->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(text_width, combo->fontMetrics().height()), combo);
    option.rect = QRect(QPoint(0, 0), size);
    const int field =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    combo->setMinimumWidth(size.width() + std::max(0, text_width - field));
}

int PageNumberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : page_count_;
}

QVariant PageNumberModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= page_count_ || index.column() != 0)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::number(index.row() + 1);
    return QVariant();
}
