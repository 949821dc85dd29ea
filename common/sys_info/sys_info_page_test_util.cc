#include "common/sys_info/sys_info_page_test_util.h"

#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#ifndef FYREL_SYS_INFO_PAGE_CASES_JSON
#error "FYREL_SYS_INFO_PAGE_CASES_JSON names the encoded page cases"
#endif

namespace test
{

namespace
{

constexpr int kIconProbeSize = 12;

QByteArray renderIcon(const QIcon& icon)
{
    const QImage image = icon.pixmap(kIconProbeSize, kIconProbeSize)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()),
                      static_cast<qsizetype>(image.sizeInBytes()));
}

// Every resource icon by its rendering. Icons that render alike share one entry, named "a|b".
const QMap<QByteArray, QString>& iconRenderings()
{
    static const QMap<QByteArray, QString> renderings = []
    {
        QMap<QByteArray, QString> result;
        const QDir dir(QStringLiteral(":/img"));
        for (const QString& file :
             dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        {
            const QByteArray key = renderIcon(QIcon(dir.filePath(file)));
            QString name = file.chopped(4);
            if (result.contains(key))
                name = result.value(key) + u'|' + name;
            result.insert(key, name);
        }
        return result;
    }();
    return renderings;
}

QString cellText(const QTreeWidgetItem* item, int column)
{
    QString text = item->data(column, Qt::DisplayRole).toString();
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    if (const QIcon icon = item->icon(column); !icon.isNull())
        text = u'[' + iconName(icon) + u']' + (text.isEmpty() ? QString() : u' ' + text);
    return text;
}

void dumpItem(const QTreeWidget* tree, const QTreeWidgetItem* item, int depth, QStringList* lines)
{
    QStringList cells;
    for (int column = 0; column < item->columnCount(); ++column)
        cells.append(cellText(item, column));
    while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();

    QString marker = QStringLiteral(".");
    if (item->childCount() > 0)
        marker = item->isExpanded() ? QStringLiteral("v") : QStringLiteral(">");
    QString line = QString(depth * 2, u' ') + marker;
    if (!cells.isEmpty())
        line += u' ' + cells.join(QStringLiteral(" | "));
    if (tree->currentItem() == item)
        line += QStringLiteral("  <= current");
    lines->append(line);

    for (int i = 0; i < item->childCount(); ++i) dumpItem(tree, item->child(i), depth + 1, lines);
}

QString parseSteps(const QJsonArray& steps, std::vector<SysInfoPageStep>* out)
{
    for (const QJsonValue& value : steps)
    {
        const QJsonObject object = value.toObject();
        SysInfoPageStep step;
        if (object.contains(QStringLiteral("reply")))
        {
            const QByteArray bytes =
                QByteArray::fromHex(object.value(QStringLiteral("reply")).toString().toLatin1());
            step.is_reply = true;
            if (!step.reply.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
                return QStringLiteral("a reply does not parse");
        }
        else
        {
            step.current = object.value(QStringLiteral("current")).toString();
        }
        out->push_back(std::move(step));
    }
    return QString();
}

}  // namespace

std::vector<SysInfoPageCase> sysInfoPageCases(const QString& page)
{
    std::vector<SysInfoPageCase> cases;
    QFile file(QStringLiteral(FYREL_SYS_INFO_PAGE_CASES_JSON));
    if (!file.open(QFile::ReadOnly))
    {
        ADD_FAILURE() << "no encoded page cases at " << FYREL_SYS_INFO_PAGE_CASES_JSON;
        return cases;
    }
    const QJsonObject pages = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : pages.value(page).toArray())
    {
        const QJsonObject object = value.toObject();
        SysInfoPageCase one;
        one.name = object.value(QStringLiteral("name")).toString();
        one.expect = object.value(QStringLiteral("expect")).toString();
        one.has_report = object.contains(QStringLiteral("report"));
        one.report = object.value(QStringLiteral("report")).toString();
        const QString error =
            parseSteps(object.value(QStringLiteral("steps")).toArray(), &one.steps);
        if (!error.isEmpty())
            ADD_FAILURE() << page.toStdString() << "/" << one.name.toStdString() << ": "
                          << error.toStdString();
        cases.push_back(std::move(one));
    }
    if (cases.empty())
        ADD_FAILURE() << "no cases for the page " << page.toStdString();
    return cases;
}

void expectSysInfoPageCases(const QString& page,
                            const std::function<std::unique_ptr<SysInfoWidget>()>& make)
{
    QStringList actual_file;
    for (const SysInfoPageCase& one : sysInfoPageCases(page))
    {
        SCOPED_TRACE(one.name.toStdString());
        std::unique_ptr<SysInfoWidget> widget = make();
        for (const SysInfoPageStep& step : one.steps)
        {
            if (step.is_reply)
                widget->setSystemInfo(step.reply);
            else
                EXPECT_TRUE(setCurrentByPath(widget.get(), step.current))
                    << step.current.toStdString();
        }
        const QString dump = dumpPage(widget.get());
        EXPECT_EQ(dump.toStdString(), one.expect.toStdString());
        actual_file.append(QStringLiteral("=== ") + one.name + u'\n' + dump + u'\n');
        if (one.has_report)
        {
            SysInfoReport report;
            widget->buildReport(&report);
            const QString report_dump = dumpReport(report);
            EXPECT_EQ(report_dump.toStdString(), one.report.toStdString());
            actual_file.append(QStringLiteral("--- report\n") + report_dump + u'\n');
        }
    }

    const QString actual_dir = qEnvironmentVariable("FYREL_PAGE_CASES_ACTUAL");
    if (!actual_dir.isEmpty())
    {
        QFile out(actual_dir + u'/' + page + QStringLiteral(".txt"));
        if (out.open(QFile::WriteOnly | QFile::Truncate))
            out.write(actual_file.join(u'\n').toUtf8());
    }
}

QTreeWidgetItem* itemByPath(const QTreeWidget* tree, const QString& path)
{
    // A top-level text with slashes of its own ("/dev/sda") is found whole.
    const QList<QTreeWidgetItem*> whole = tree->findItems(path, Qt::MatchExactly, 0);
    if (!whole.isEmpty())
        return whole.first();

    QTreeWidgetItem* parent = tree->invisibleRootItem();
    QTreeWidgetItem* found = nullptr;
    for (const QString& part : path.split(u'/'))
    {
        found = nullptr;
        for (int i = 0; i < parent->childCount(); ++i)
        {
            if (parent->child(i)->text(0) == part)
            {
                found = parent->child(i);
                break;
            }
        }
        if (!found)
            return nullptr;
        parent = found;
    }
    return found;
}

bool setCurrentByPath(QWidget* page, const QString& path)
{
    const qsizetype colon = path.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return false;
    auto* tree = page->findChild<QTreeWidget*>(path.left(colon));
    if (!tree)
        return false;
    QTreeWidgetItem* item = itemByPath(tree, path.mid(colon + 2));
    if (!item)
        return false;
    tree->setCurrentItem(item);
    return true;
}

QString iconName(const QIcon& icon)
{
    if (icon.isNull())
        return QString();
    return iconRenderings().value(renderIcon(icon), QStringLiteral("?"));
}

QString dumpTree(const QTreeWidget* tree)
{
    QStringList columns;
    const QTreeWidgetItem* header = tree->headerItem();
    for (int column = 0; column < tree->columnCount(); ++column)
    {
        QString text = header->text(column);
        if (tree->isColumnHidden(column))
            text += QStringLiteral(" (hidden)");
        columns.append(text);
    }
    QString first =
        tree->objectName() +
        (tree->isEnabled() ? QStringLiteral(": enabled") : QStringLiteral(": disabled")) +
        QStringLiteral("; columns: ") + columns.join(QStringLiteral(" | "));
    if (!tree->rootIsDecorated())
        first += QStringLiteral("; flat");
    if (tree->isSortingEnabled())
    {
        first += QStringLiteral("; sorted by %1 %2")
                     .arg(tree->header()->sortIndicatorSection())
                     .arg(tree->header()->sortIndicatorOrder() == Qt::AscendingOrder
                              ? QStringLiteral("ascending")
                              : QStringLiteral("descending"));
    }

    QStringList lines{first};
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        dumpItem(tree, tree->topLevelItem(i), 0, &lines);
    return lines.join(u'\n');
}

QString dumpPage(const QWidget* page)
{
    QList<QTreeWidget*> trees = page->findChildren<QTreeWidget*>();
    std::sort(trees.begin(), trees.end(),
              [](const QTreeWidget* a, const QTreeWidget* b)
              { return a->objectName() < b->objectName(); });
    QStringList parts;
    for (const QTreeWidget* tree : trees) parts.append(dumpTree(tree));

    QStringList controls;
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
    {
        if (button->objectName().isEmpty())
            continue;
        QString line =
            QStringLiteral("button ") + button->objectName() +
            (button->isEnabled() ? QStringLiteral(": enabled") : QStringLiteral(": disabled"));
        if (button->isCheckable() && button->isChecked())
            line += QStringLiteral(", checked");
        controls.append(line);
    }
    for (const QComboBox* combo : page->findChildren<QComboBox*>())
    {
        controls.append(
            QStringLiteral("combo ") + combo->objectName() + QStringLiteral(": ") +
            combo->currentText() +
            (combo->isEnabled() ? QStringLiteral(", enabled") : QStringLiteral(", disabled")));
    }
    if (!controls.isEmpty())
        parts.append(controls.join(u'\n'));
    return parts.join(QStringLiteral("\n\n"));
}

QString dumpReport(const SysInfoReport& report)
{
    QStringList tables;
    for (const SysInfoReport::Table& table : report.tables())
    {
        QStringList lines{QStringLiteral("## ") +
                          (table.title.isEmpty() ? QStringLiteral("(no title)") : table.title)};
        if (!table.columns.isEmpty())
            lines.append(QStringLiteral("columns: ") + table.columns.join(QStringLiteral(" | ")));
        for (const SysInfoReport::Row& row : table.rows)
        {
            QStringList values = row.values;
            while (!values.isEmpty() && values.last().isEmpty()) values.removeLast();
            for (QString& value : values) value.replace(u'\n', QStringLiteral("\\n"));
            QString line = QString(row.level * 2, u' ') + u'.';
            if (!values.isEmpty())
                line += u' ' + values.join(QStringLiteral(" | "));
            lines.append(line);
        }
        tables.append(lines.join(u'\n'));
    }
    return tables.join(QStringLiteral("\n\n"));
}

QStringList contextMenuAt(QTreeWidget* tree, const QPoint& pos, const QString& trigger)
{
    QStringList texts;
    bool seen = false;
    // The menu runs modally: a timer finds it, reads it and closes it.
    QTimer poll;
    int tries = 0;
    QObject::connect(
        &poll, &QTimer::timeout, tree,
        [&]
        {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
            {
                if (++tries > 50)
                    poll.stop();
                return;
            }
            poll.stop();
            seen = true;
            for (QAction* action : menu->actions())
            {
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
                if (!trigger.isEmpty() && action->text() == trigger)
                    action->trigger();
            }
            menu->close();
        });
    poll.start(10);
    Q_EMIT tree->customContextMenuRequested(pos);
    // No menu: give the timer its chance to see that none opened.
    while (poll.isActive() && !seen && tries <= 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    poll.stop();
    return texts;
}

QStringList contextMenuAt(QTreeWidgetItem* item, const QString& trigger)
{
    QTreeWidget* tree = item->treeWidget();
    return contextMenuAt(tree, tree->visualItemRect(item).center(), trigger);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

UrlCatcher::UrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "onUrl");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void UrlCatcher::onUrl(const QUrl& url)
{
    urls.append(url);
}

void pinTimeZoneAndLocale()
{
    qputenv("TZ", "UTC");
    ::tzset();
    qputenv("LC_ALL", "C");
    QLocale::setDefault(QLocale::c());
}

namespace
{

// Qt reads the system locale from the environment once, when it is first used: a test executable
// that links the harness has it set before main() runs.
const bool kPinnedAtStart = []
{
    pinTimeZoneAndLocale();
    return true;
}();

}  // namespace

}  // namespace test
