#include "common/sys_info/sys_info_widget_cpu.h"

#include "common/sys_info/sys_info_group_item.h"
#include "common/text/formatter.h"
#include "messages/system_info_constants.h"
#include "ui_sys_info_widget_cpu.h"

#include <QIcon>

#include <algorithm>

namespace
{

using Item = SysInfoGroupItem;

QTreeWidgetItem* mk(const QString& label, const QString& value)
{
    return SysInfoGroupItem::row(label, value);
}

}  // namespace

SysInfoWidgetCpu::SysInfoWidgetCpu(QWidget* parent)
    : SysInfoWidget(parent), ui(std::make_unique<Ui::SysInfoCpu>())
{
    ui->setupUi(this);

    connectParameterActions({ui->tree}, ui->action_copy_row, ui->action_copy_name,
                            ui->action_copy_value);
    connect(ui->tree, &QTreeWidget::customContextMenuRequested, this,
            &SysInfoWidgetCpu::onContextMenu);
}

SysInfoWidgetCpu::~SysInfoWidgetCpu() = default;

std::string SysInfoWidgetCpu::category() const
{
    return kSystemInfo_Processor;
}

void SysInfoWidgetCpu::setSystemInfo(const proto::system_info::SystemInfo& system_info)
{
    QTreeWidget* tree = ui->tree;
    tree->clear();
    if (!updateTreeEnabled(system_info))
        return;

    const proto::system_info::Processor& processor = system_info.processor();
    struct Group
    {
        const char* icon;
        QString title;
        QList<QTreeWidgetItem*> rows;
    };
    const Group groups[] = {
        {kMicrochipIcon, tr("Processor Properties"), identityParameters(processor)},
        {kProcessorIcon, tr("Caches"), cacheParameters(processor)},
        {kIntegratedCircuitIcon, tr("Instruction Set"), featureParameters(processor, 0)},
        {kLockIcon, tr("Security Features"), featureParameters(processor, 1)},
        {kElectricalIcon, tr("Power Management Features"), featureParameters(processor, 2)},
        {kVirtualMachineIcon, tr("Virtualization Features"), featureParameters(processor, 3)},
        {kFeatureIcon, tr("Other Features"), featureParameters(processor, 4)},
    };
    for (const Group& group : groups)
    {
        if (!group.rows.isEmpty())
            tree->addTopLevelItem(new Item(group.icon, group.title, group.rows));
    }

    for (int i = 0; i < std::min(2, tree->topLevelItemCount()); ++i)
        tree->topLevelItem(i)->setExpanded(true);
    fitColumns(tree->columnCount());
}

QTreeWidget* SysInfoWidgetCpu::treeWidget() const
{
    return ui->tree;
}

void SysInfoWidgetCpu::onContextMenu(const QPoint& point)
{
    runContextMenu(ui->tree, point,
                   {ui->action_copy_row, ui->action_copy_name, ui->action_copy_value});
}

// static
QList<QTreeWidgetItem*> SysInfoWidgetCpu::identityParameters(
    const proto::system_info::Processor& processor)
{
    QList<QTreeWidgetItem*> rows;
    for (const auto& identity : processor.identity())
    {
        rows.append(
            mk(QString::fromStdString(identity.name()), QString::fromStdString(identity.value())));
    }
    if (processor.packages())
        rows.append(mk(tr("Packages"), QString::number(processor.packages())));
    if (processor.cores())
        rows.append(mk(tr("Physical Cores"), QString::number(processor.cores())));
    if (processor.threads())
        rows.append(mk(tr("Logical Cores"), QString::number(processor.threads())));
    if (processor.temperature())
    {
        rows.append(SysInfoGroupItem::row(
            kTemperatureIcon, tr("Temperature"),
            tr("%1 C").arg(QString::number(processor.temperature() / 10.0, 'f', 1))));
    }
    return rows;
}

// static
QList<QTreeWidgetItem*> SysInfoWidgetCpu::cacheParameters(
    const proto::system_info::Processor& processor)
{
    QList<QTreeWidgetItem*> items;
    for (const auto& cache : processor.cache())
    {
        QString title;
        switch (cache.type())
        {
            case proto::system_info::Processor_Cache_Type_TYPE_DATA:
                title = tr("L%1 Data Cache");
                break;
            case proto::system_info::Processor_Cache_Type_TYPE_INSTRUCTION:
                title = tr("L%1 Instruction Cache");
                break;
            default:
                title = tr("L%1 Cache");
                break;
        }

        auto* item = new QTreeWidgetItem();
        item->setText(0, title.arg(cache.level()));
        if (cache.size())
            item->addChild(mk(tr("Size"), Formatter::sizeToString(cache.size())));
        if (cache.fully_associative())
            item->addChild(mk(tr("Associativity"), tr("Fully associative")));
        else if (cache.ways())
            item->addChild(mk(tr("Associativity"), tr("%1-way").arg(cache.ways())));
        if (cache.line_size())
            item->addChild(mk(tr("Line Size"), tr("%1 bytes").arg(cache.line_size())));
        if (cache.sets())
            item->addChild(mk(tr("Sets"), QString::number(cache.sets())));
        if (cache.threads())
            item->addChild(mk(tr("Shared By"), tr("%1 threads").arg(cache.threads())));
        items.append(item);
    }
    return items;
}

// static
QList<QTreeWidgetItem*> SysInfoWidgetCpu::featureParameters(
    const proto::system_info::Processor& processor, int index)
{
    const auto& features = index == 0   ? processor.instruction_set()
                           : index == 1 ? processor.security()
                           : index == 2 ? processor.power_management()
                           : index == 3 ? processor.virtualization()
                                        : processor.other();
    QList<QTreeWidgetItem*> rows;
    for (const auto& feature : features)
    {
        rows.append(SysInfoGroupItem::row(feature.supported() ? kCheckIcon : kCancelIcon,
                                          QString::fromStdString(feature.name()),
                                          feature.supported() ? tr("Yes") : tr("No")));
    }
    return rows;
}
